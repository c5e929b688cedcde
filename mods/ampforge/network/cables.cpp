/*
 * Registers the cable families and keeps their visible shapes in step with the world. A Family
 * gathers what sets one kind apart, and register_cable turns it into one node per shape, with the
 * Electrics record that packet transport reads. Cables re-route through their own place and dig
 * callbacks, machines through engine hooks. Detectors add a map rule that reads the current
 * metered by passing packets, and splitters supply their own choice of directions.
 */
#include "mods/ampforge/network/cables.h"

#include "mods/ampforge/network/cable_shapes.h"
#include "mods/ampforge/network/transport.h"
#include "mods/default/blocks/node_rows.h"

namespace hollowdeep::ampforge {
namespace {

struct Gauge {
  double current_loss;
  int sixteenths;  // its width
};

// A metal's gauges go by the level of insulation.
struct Metal {
  // The name serves both as part of the id and as the picture's name, so changing it changes both.
  std::string_view name, description;
  int max_current;
  ShortList<Gauge, 4> gauges;
};

constexpr Metal kMetals[] = {
    {"copper_cable", "copper cable", 32, {{0.3, 4}, {0.2, 6}}},
    {"gold_cable", "gold cable", 128, {{0.5, 4}, {0.45, 5}, {0.4, 6}}},
    {"tin_cable", "tin cable", 5, {{0.025, 5}}},
    {"hv_cable", "HV cable", 2048, {{1, 6}, {0.95, 8}, {0.9, 10}, {0.8, 12}}},
};

constexpr int kSpecialCurrent = 512;
constexpr Gauge kGlassGauge{0.025, 4}, kDeviceGauge{0.5, 12};
constexpr std::string_view kDetectorOff = "ampforge:detector_cable_off", kDetectorOn = "ampforge:detector_cable_on";

struct Family {
  std::string id, description;
  std::string_view picture;
  int max_current;
  Gauge gauge;
  std::string picture_suffix{};
  // Left empty, it lets a packet go on in all directions but the one it came from.
  decltype(Electrics::can_go) can_go{};
};

// Takes its own copy of the definition, so what is erased or added for one shape does not show up
// in the next.
NodeDef shape_of(const Family& family, int shape, NodeDef def) {
  def.name = cable_id(family.id, shape);
  def.description = family.description;
  def.node_box = def.selection_box = cable_boxes(shape, family.gauge.sixteenths / 16.0);
  if (shape == kUnconnected) {
    def.inventory_image = def.wield_image = cat("duvra_", family.picture, "_inv", family.picture_suffix, ".png");
    def.wield_scale = {1, 1, 0.01};
    // A detector that nothing touches has nothing to meter.
    def.groups.erase("detector_cable");
  } else {
    def.description += cat(" (", shape_code(shape), ")... You hacker, you.");
    def.groups.set("not_in_creative_inventory", 1);
  }
  return def;
}

// `def` holds what is special about the family.
void register_cable(Ampforge& a, const Family& family, NodeDef def = {}) {
  def.drawtype = Drawtype::nodebox;
  def.tiles = {cat("duvra_", family.picture, family.picture_suffix, ".png")};
  def.light_passes = true;
  def.sounds = node_sound_wood_defaults();
  def.groups = def.groups.with({{"cutty", 2000}, {"energy_conductor", 1}});
  // Whatever its shape, a dug cable becomes the unconnected item. The detector sets its drop
  // beforehand, so that its "on" form gives back the "off" item.
  if (!def.drop) def.drop = cable_id(family.id, kUnconnected);
  def.extras.set(Cable{family.id});
  def.extras.set(
      Electrics{.max_current = family.max_current, .current_loss = family.gauge.current_loss, .can_go = family.can_go});

  // The trailing parameters swallow whatever else the two callbacks pass, so one lambda serves
  // both.
  const auto reroute = [&a](NodePos pos, auto&&...) { cable_scanforobjects(a.map, pos); };
  def.after_place_node = reroute;
  def.after_dig_node = reroute;

  // All 64 shapes must exist, because routing builds the id from the neighbours it finds and looks
  // it up.
  for (int shape = 0; shape < kShapeCount; ++shape)
    a.items.register_node(cable_id(family.id, shape), shape_of(family, shape, def));
}

std::string insulation(int level) {
  return level == 0 ? "Uninsulated " : level == 1 ? "Insulated " : cat(level, "xIns. ");
}

void register_metal(Ampforge& a, const Metal& metal) {
  // The level is the gauge's place in the list. Copper's second gauge has level 1: its unconnected
  // node is "ampforge:copper_cable1_000000", its picture "duvra_copper_cable_1.png" and its prefix
  // "Insulated ".
  for (int level = 0; const Gauge& gauge : metal.gauges) {
    register_cable(a, {cat("ampforge:", metal.name, level), cat(insulation(level), metal.description), metal.name,
                       metal.max_current, gauge, cat('_', level)});
    ++level;
  }
}

void start_metering(NodeMeta& meta) {
  // Transport adds to "current" only while "get_current" is above 0.
  meta.set_int("get_current", 1);
  meta.set_int("current", 0);
}

// For the next second, a detector shows whether it passed energy on in the last one.
void switch_detector(Ampforge& a, NodePos pos) {
  // Read before start_metering sets the count back to 0. If 5 units were metered, the cable turns
  // on; if nothing follows, the next run finds 0 and turns it off.
  const bool live = a.map.read_meta(pos).get_int("current") > 0;
  a.map.swap(pos, cable_id(live ? kDetectorOn : kDetectorOff, kUnconnected));
  start_metering(a.map.meta(pos));
  // The signal goes out on each run, not just when the state changes, and is skipped if no
  // receiver is set.
  if (const auto& signal = live ? a.receptor_on : a.receptor_off) signal(pos);
  // The swap above left the cable in its unconnected form, so its stubs have to be worked out
  // again.
  cable_scanforobjects(a.map, pos);
}

void register_detector(Ampforge& a) {
  const auto family = [](std::string_view id, std::string description) {
    return Family{std::string(id), std::move(description), "detector_cable", kSpecialCurrent, kDeviceGauge};
  };
  NodeDef def;
  def.groups = {{"detector_cable", 1}};
  def.drop = cable_id(kDetectorOff, kUnconnected);
  def.on_construct = [&a](NodePos pos) { start_metering(a.map.meta(pos)); };
  register_cable(a, family(kDetectorOff, "Detector cable"), def);

  // register_cable took its own copy, so `def` still holds just the detector's settings. The "on"
  // family inherits the drop, the metering and the group by which the rule below finds both
  // families.
  def.groups = def.groups.with({{"not_in_creative_inventory", 1}, {"pulsewire", 2}});
  register_cable(a, family(kDetectorOn, "Detector cable on, you hacker you"), def);

  a.map.register_rule(
      {.nodes = {"group:detector_cable"}, .action = [&a](NodePos pos, Node) { switch_detector(a, pos); }});
}

// It offers a packet every way, the way back included, unless its meta "c" is 0.
void register_splitter(Ampforge& a) {
  Family family{"ampforge:splitter_cable", "Splitter cable", "splitter_cable", kSpecialCurrent, kDeviceGauge};
  family.can_go = [&a](NodePos pos, NodePos) {
    // With no directions to offer, a packet that enters ends here. With all of them, one sent back
    // stops at the node it has already visited.
    return a.map.read_meta(pos).get_int("c") == 0 ? Directions{} : adjlist;
  };
  NodeDef def;
  def.on_construct = [&a](NodePos pos) { a.map.meta(pos).set_int("c", 1); };
  register_cable(a, family, std::move(def));
}

}  // namespace

void register_cables(Ampforge& a) {
  for (const Metal& metal : kMetals) register_metal(a, metal);
  register_cable(
      a, {"ampforge:glass_fiber_cable", "Glass fiber cable", "glass_fiber_cable", kSpecialCurrent, kGlassGauge});
  register_detector(a);
  register_splitter(a);

  const auto reroute_around_machine = [&a](NodePos pos, Node node, auto&&...) {
    // Judged by the node that the hook hands over, since a dug machine no longer stands at its
    // position.
    if (a.items.def(node).groups["energy"] > 0) cable_scanforobjects(a.map, pos);
  };
  a.engine.hooks.node_placed.add([=](const Placement& placed) { reroute_around_machine(placed.pos, placed.node); });
  a.engine.hooks.node_dug.add(reroute_around_machine);
}

}  // namespace hollowdeep::ampforge
