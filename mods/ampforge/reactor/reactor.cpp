/*
 * Registers the reactor node, its privilege, the filters for its slots and the work it does in
 * each cycle. Placing a reactor sizes its lists and writes its first values. After that, each
 * cycle loads a ReactorCore from the node, sends out the electricity, vents and stores the core,
 * hurts those nearby and redraws the screen. The fixed part of the screen is built once at
 * registration, and the bars are added to a copy of it each time.
 */
#include "mods/ampforge/reactor/reactor.h"

#include "mods/ampforge/components/wrapper.h"
#include "mods/ampforge/framework/bases.h"
#include "mods/ampforge/framework/slots.h"
#include "mods/ampforge/framework/tubes.h"
#include "mods/ampforge/materials/materials.h"
#include "mods/ampforge/reactor/core.h"
#include "mods/default/forms/pieces.h"

namespace hollowdeep::ampforge {
namespace {

constexpr std::string_view kPrivilege = "nuclear";
constexpr int kComponentSlots = 6;
constexpr int kLargestPacket = 2048;
constexpr double kHarmlessShare = 0.25;  // of the highest radiation level
// The reach at full radiation, which shrinks in proportion to the level.
constexpr double kWidestHarm = 9;
constexpr BarImages kRadiationBar{kEmptyBar, "ampforge_rads_bar.png"};

constexpr NodeRow kReactor{"ampforge:nuclear_reactor",
                           "Nuclear Reactor",
                           {"blocks_nuclear_reactor.png"},
                           cracky(30000 + iron_id),
                           0,
                           {{"tubedevice", 1}, {"tubedevice_receiver", 1}}};
constexpr std::string_view kSummary =
    "A complicated DANGEROUS generator.\n"
    "It requires a Reaction Chamber and uranium to start generating internal electricity, radiation, and blow up.\n"
    "Sending out electricity from the machine also requires internal wiring in the design\n"
    "Only electricity that reaches the bottom middle of the design will reach the outside\n"
    "Read up on the individual nuclear parts to better understand managing and optimizing your nuclear reactor.";

// At most 1.
double radiation_share(const Map& map, NodePos pos) {
  // The cast keeps this from being a whole-number division, which would give 0 for every level
  // below 100.
  return std::min(double(map.read_meta(pos).get_int("rads")) / ReactorCore::kMaxRadiation, 1.0);
}

Form fixed_screen() {
  return Frame(10, 10.5)
      .form()
      .append(sort_buttons({10.2, 0}))
      .list(kThisNode, "components", {0, 0, 2, 3})
      .list(kThisNode, ReactorCore::kFuel, {2, 1})
      .list(kThisNode, ReactorCore::kGrid, {3, 0, ReactorCore::kWidth, ReactorCore::kHeight})
      .append(armour_lists({0, 6.5}))
      .append(player_lists({1, 6.5}));
}

// The form is taken by value, so the bars are appended to a copy and do not pile up on the shared
// one.
void show_screen(Map& map, NodePos pos, Form screen) {
  screen.append(picture({0, 3.5}, filled(kRadiationBar, radiation_share(map, pos) * 100)))
      .append(picture({1, 3.5}, filled(kStressBar, stress_percent(map, pos))))
      .append(picture({2, 3.5}, filled(kChargeBar, get_percent(map, pos))));
  set_screen(map, pos, screen);
}

void construct(Map& map, NodePos pos) {
  on_construct(map, pos);
  map.meta(pos).set_int("rads", 0);
  Inventory& inventory = map.inventory(pos);
  inventory.set_size("components", kComponentSlots);
  inventory.set_size(ReactorCore::kFuel, 1);
  inventory.set_size(ReactorCore::kGrid, ReactorCore::kWidth * ReactorCore::kHeight);
  inventory.set_width(ReactorCore::kGrid, ReactorCore::kWidth);
  // This must come after the lists have their sizes, since each automaton takes its length from
  // the grid. With a size of 0 no slot's value would be written.
  ReactorCore(map, pos).store();
}

// False when a packet blew the reactor away.
bool send_out(Ampforge& a, NodePos pos, int energy) {
  // Splits the electricity into packets: 5000 goes out as 2048, 2048 and 904. The first packet
  // that fails ends it, and the rest is dropped.
  for (; energy > 0; energy -= kLargestPacket)
    if (!generators::produce(a, pos, std::min(energy, kLargestPacket))) return false;
  return true;
}

void harm_bystanders(Ampforge& a, NodePos pos) {
  const double share = radiation_share(a.map, pos);
  // A level of 25 or less hurts nobody. At 50 the share is 0.5 and the reach ceil(4.5) = 5, and
  // each object within it loses 1 hp however near it is.
  if (share <= kHarmlessShare) return;
  for (Object* object : a.engine.objects.within(pos, std::ceil(kWidestHarm * share)))
    if (!object->is_gone()) object->set_hp(object->hp() - 1, {.cause = "radiation", .by = a.map.name(pos)});
}

void run_cycle(Ampforge& a, NodePos pos, const Form& screen) {
  ReactorCore core(a.map, pos);
  // The core refers to the meta of a node that is gone once this fails, so nothing below may run
  // then.
  if (!send_out(a, pos, core.react())) return;
  core.vent();
  core.store();

  // Comes after vent(), which has just written the level that is read here.
  harm_bystanders(a, pos);
  // Without fuel the level falls by 1 a cycle. Raising it to at least 1 first makes it stop at 0.
  if (!core.has_fuel()) a.map.meta(pos).set_int("rads", std::max(a.map.read_meta(pos).get_int("rads"), 1) - 1);
  show_screen(a.map, pos, screen);
}

template <class Change>
void require_privilege(const Access& access, std::function<int(const Change&)>& allow) {
  // The earlier handler is copied into the new one before `allow` is overwritten, so its own
  // limits still hold for players who have the privilege. `access` is kept by reference and must
  // outlive the node's definition.
  allow = [&access, otherwise = allow](const Change& change) {
    // An answer of 0 lets no item through.
    if (!access.has(change.player, kPrivilege)) return 0;
    // Where there was no earlier handler, the whole stack may pass.
    return otherwise ? otherwise(change) : change.stack.count;
  };
}

// Asked once, while the node is being registered, so a later change of the setting has no effect
// on reactors until the next start.
Clearing chosen_clearing(Engine& engine) {
  if (!engine.settings.is_on("use_old_ampforge_blasts")) return Clearing::at_once;
  engine.log.print("Using old ampforge blast for nuclear reactor!");
  return Clearing::node_by_node;
}

NodeDef reactor(Ampforge& a, const Form& screen) {
  NodeDef def = machine_from(a, kReactor, kSummary);
  def.param2 = Param2::facedir;
  // burn_fuel() adds 0.1 to `stime` a call, so with a fueltime of 10 a lump lasts about 100 calls,
  // and a chamber with more wires gets through it sooner.
  def.extras.set(Electrics{
      .max_energy = 12288, .max_tier = 2, .max_stress = kMaxStress, .optime = always(1.0), .fueltime = always(10.0)});
  // A blast that meets this node calls the action instead of clearing the node, so one reactor
  // sets off the next. The intensity is ignored, and the new blast has the full radius.
  def.extras.set(BlastAction{
      [&a, clearing = chosen_clearing(a.engine)](NodePos pos, int) { nuclear_blast(a.engine, pos, clearing); }});
  // The screen is captured by value, because the caller's form is gone by the time a reactor is
  // placed.
  def.on_construct = [&a, screen](NodePos pos) {
    construct(a.map, pos);
    show_screen(a.map, pos, screen);
  };
  // These wrap the handlers that the definition already has, so they must follow machine_from().
  // Putting, moving and taking have separate handlers, and each needs its own check.
  require_privilege(a.engine.access, def.inventory.allow_put);
  require_privilege(a.engine.access, def.inventory.allow_move);
  require_privilege(a.engine.access, def.inventory.allow_take);
  def.inventory.guarded = true;
  connect_tubes(a, def, {.intake = std::string(ReactorCore::kFuel)});
  return def;
}

}  // namespace

void register_reactor(Ampforge& a) {
  a.engine.access.register_privilege(kPrivilege, {"allows one to build and use ampforge:nuclear_reactor", true});
  const Form screen = fixed_screen();
  register_node(a.engine, reactor(a, screen));
  register_reactor_parts(a.engine);

  a.metadata_check.emplace(ReactorCore::kFuel,
                           whole_stack_if([](const ItemStack& stack) { return stack.name == kUraniumLump; }));
  // Looks for the traits that register_reactor_parts() puts on every part. An unknown item is
  // refused.
  a.metadata_check.emplace(ReactorCore::kGrid, whole_stack_if([&a](const ItemStack& stack) {
                             const ItemDef* def = a.items.find(stack.name);
                             return def && def->extras.find<NuclearPart>();
                           }));

  const auto run = [&a, screen](NodePos pos, Node) { run_cycle(a, pos, screen); };
  components::register_abm(a, {.nodes = {std::string(kReactor.id)}, .action = run});
}

}  // namespace hollowdeep::ampforge
