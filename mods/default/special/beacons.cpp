/*
 * Provides beacons that a curator names and that punching turns on and off, each named one giving
 * a waypoint on the puncher's screen. The name lives in the node's `infotext`; the player's
 * `warps` holds the HUD id and `warps_data` the waypoint itself. Switching on reads the name and
 * shows the marker, while switching off hides the marker but keeps both entries. At a later join
 * restore_waypoints compares the entries with the map and either shows them again or forgets them,
 * which frees the name.
 */
#include "mods/default/blocks/node_rows.h"
#include "mods/default/forms/node_screen.h"
#include "mods/default/forms/pieces.h"
#include "mods/default/functions/on_moved.h"
#include "mods/default/player/language.h"
#include "mods/default/special/curator.h"
#include "mods/default/special/special.h"

namespace hollowdeep {
namespace {

constexpr std::string_view kOff = "default:beacon_off", kOn = "default:beacon_on";

// clang-format off
constexpr NodeRow kOffRow{kOff, "Beacon", {"blocks_beacon_off_top.png", "blocks_iron.png", "blocks_beacon_off.png"},
                          cracky(20000)};
constexpr NodeRow kOnRow{kOn, "Beacon", {"blocks_beacon_on_top.png", "blocks_iron.png", "blocks_beacon_on.png"},
                         cracky(20000), 0, {{"not_in_creative_inventory", 1}}, kOff};
// clang-format on

constexpr Box kSixteenths[] = {
    {{-8, -8, -8}, {8, -7, 8}},
    {{-6, -7, -6}, {6, -6, 6}},
    {{-4, -6, -4}, {4, -5, 4}},
    {{-3, -5, -3}, {3, 8, 3}},
};

// One player's entries in `warps` and `warps_data`, and the markers on their screen.
class Waypoints {
 public:
  // Indexing creates the player's entries if they are missing. The object keeps references into
  // the tables and the HUD, so it is meant to live no longer than one call.
  Waypoints(Default& d, Player& player) : hud_(player.hud), ids_(d.warps[player]), data_(d.warps_data[player]) {}

  // Returns copies, so that callers can forget waypoints while they go through the list.
  std::vector<std::string> names() const {
    std::vector<std::string> names;
    for (const auto& [name, id] : ids_) names.push_back(name);
    return names;
  }
  const Waypoint* find(std::string_view name) const { return find_in(data_, name); }

  // Overwrites the stored id without removing its element, so a marker still on the screen must be
  // hidden first, or its id is lost.
  void show(const Waypoint& waypoint) {
    ids_[waypoint.name] = hud_.add(waypoint.hud_element());
    data_[waypoint.name] = waypoint;
  }

  // The ids are saved but the HUD is not, so one from an earlier visit may by now stand for something else.
  bool is_shown(const std::string& name) const {
    const int* id = find_in(ids_, name);
    const HudElement* element = id ? hud_.find(*id) : nullptr;
    const Waypoint* waypoint = find(name);
    return element && waypoint && element->kind == HudElement::Kind::waypoint &&
           element->name == waypoint->hud_element().name && element->world_pos == waypoint->world_pos.centre();
  }

  // Checks first that the id still stands for this waypoint, since a stale one could remove some
  // other HUD element.
  void hide(const std::string& name) {
    if (is_shown(name)) hud_.remove(ids_[name]);
  }

  // The marker goes first, because hide needs both entries to recognise it.
  void forget(const std::string& name) {
    hide(name);
    ids_.erase(name);
    data_.erase(name);
  }

 private:
  Hud& hud_;
  NameMap<int>& ids_;
  NameMap<Waypoint>& data_;
};

void switch_on(Default& d, NodePos pos, Player& puncher) {
  d.engine.map.swap(pos, kOn);
  const std::string name = d.engine.map.read_meta(pos).get("infotext");
  // A beacon without a name lights up but gives no waypoint.
  if (name.empty()) return;

  Waypoints waypoints(d, puncher);
  // Drops whatever this player had for the same position. If a beacon was lit as A and has since
  // been renamed B, A is forgotten here and only B remains.
  for (const std::string& old_name : waypoints.names())
    if (const Waypoint* old = waypoints.find(old_name); old && old->world_pos == pos) waypoints.forget(old_name);
  waypoints.show({.name = name, .text = "\n" + format_pos(pos), .world_pos = pos});
}

// The name stays taken until a join finds the beacon dark.
void switch_off(Default& d, NodePos pos, Player& puncher) {
  d.engine.map.swap(pos, kOff);
  Waypoints(d, puncher).hide(d.engine.map.read_meta(pos).get("infotext"));
}

// The field's name, "warp_name", is what answer_naming_screen looks for in the submission.
Form naming_screen(const Default& d, NodePos pos, const Player& curator) {
  return Frame(7, 2)
      .form()
      .field({1.5, 0.5, 5, 1}, "warp_name", text_for(d, curator, {.en = "Beacon name:", .ru = "Название маяка:"}),
             format_pos(pos))
      .button_exit({2, speaks_russian(d, curator) ? 1.1 : 1, 3, 1}, "proceed", text_for(d, curator, kApply));
}

Form refusal_screen(const Default& d, const Player& curator) {
  constexpr Text kTaken{.en = "     This name is taken already!", .ru = "Маяк с таким названием уже существует!"};
  return Form(7, 2)
      .label({speaks_russian(d, curator) ? 0 : 0.5, 0}, text_for(d, curator, kTaken))
      .button_exit({2, 1, 3, 1}, "proceed", text_for(d, curator, {.en = "Got it", .ru = "Ясно, понятно"}));
}

// Checks the node and its curator again, because the beacon may have been dug or replaced while
// the screen was open. A name counts as taken only among the submitter's own waypoints, so two
// players may use the same one.
void answer_naming_screen(Default& d, const Submission& submission, NodePos pos) {
  Map& map = d.engine.map;
  const std::string* typed = submission.find("warp_name");
  if (!typed || !(map.is(pos, kOff) || map.is(pos, kOn)) || !is_curator(map, pos, submission.player)) return;
  const std::optional<std::string> name = name_to_keep(d, submission.player, *typed);
  if (!name) return;

  const bool taken = d.warps[submission.player].contains(*name);
  // A taken name leaves the beacon without any, so that switching it on cannot overwrite the
  // waypoint that already has that name.
  map.meta(pos).set("infotext", taken ? "" : *name);
  // Put off until this submission has been dealt with, as the naming screen is closed by the same
  // button.
  if (taken)
    d.engine.after(0, submission.player,
                   [&d](Player& curator) { curator.show_form("name_in_use", refusal_screen(d, curator)); });
}

NodeDef beacon_from(const NodeRow& row) {
  NodeDef def = node_from(row);
  def.drawtype = Drawtype::nodebox;
  // The boxes are given in sixteenths of a node, so -8 to 8 spans it from -0.5 to 0.5.
  def.node_box = boxes_in(16, kSixteenths);
  def.light_passes = true;
  // Only its curator digs it, and so does her miner, in her name: a piston could bring it under that.
  def.extras.set(StaysPut{});
  return def;
}

}  // namespace

// Keeps a waypoint whose beacon is lit or not loaded, and forgets it when the beacon is dark, gone
// or has no stored waypoint.
void restore_waypoints(Default& d, Player& player) {
  Map& map = d.engine.map;
  Waypoints waypoints(d, player);
  for (const std::string& name : waypoints.names()) {
    const Waypoint* waypoint = waypoints.find(name);
    // A beacon in land that is not loaded is given the benefit of the doubt.
    if (waypoint && (!map.is_loaded(waypoint->world_pos) || map.is(waypoint->world_pos, kOn))) {
      // Showing a marker that is already there would put a second one on the screen and lose the
      // first one's id.
      if (!waypoints.is_shown(name)) waypoints.show(*waypoint);
      continue;
    }
    // The name is being freed, so the dark beacon must not keep it: it has to be named again
    // before it gives another waypoint.
    if (waypoint && map.is(waypoint->world_pos, kOff)) map.meta(waypoint->world_pos).set("infotext", "");
    waypoints.forget(name);
  }
}

// Registers the dark and the lit node, which swap into each other when punched. Only the dark one
// opens the naming screen, and only for its curator, who is set when it is placed.
void register_beacons(Default& d) {
  Map& map = d.engine.map;
  NodeDef off = beacon_from(kOffRow);
  off.after_place_node = [&map](NodePos pos, Player& placer, ItemStack&, const Pointed&) {
    set_curator(map, pos, placer);
  };
  off.on_punch = [&d](NodePos pos, Node, Player& puncher) { switch_on(d, pos, puncher); };
  off.on_rightclick = [&d, &map](NodePos pos, Node, Player& clicker, ItemStack&) {
    if (is_curator(map, pos, clicker)) clicker.show_form(node_form_name("beacon", pos), naming_screen(d, pos, clicker));
  };
  register_node(d.engine, off);

  NodeDef on = beacon_from(kOnRow);
  on.light_source = max_light_level;
  // Its curator's waypoint is where it stands, too.
  on.on_punch = [&d](NodePos pos, Node, Player& puncher) { switch_off(d, pos, puncher); };
  register_node(d.engine, on);

  // Receives the answers to the naming screen, whose form name carries the beacon's position.
  d.form_branches.beacon = std::bind_front(answer_naming_screen, std::ref(d));
}

}  // namespace hollowdeep
