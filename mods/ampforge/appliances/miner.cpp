#include "mods/ampforge/appliances/appliances.h"
#include "mods/ampforge/appliances/shaft.h"
#include "mods/ampforge/components/wrapper.h"
#include "mods/ampforge/devices/devices.h"
#include "mods/ampforge/framework/bases.h"
#include "mods/ampforge/framework/slots.h"
#include "mods/default/functions/on_moved.h"

namespace hollowdeep::ampforge {
namespace {

constexpr std::string_view kMiner = "ampforge:miner";

// The miner powers both, so their own charge does not matter.
struct Drill {
  std::string_view id;
  int optime = 0;  // runs that pass between two digs
  int cost = 0;    // of a dig
};

struct Scanner {
  std::string_view id;
  int radius = 0;
  int cost = 0;  // of every run
};

constexpr Drill kDrills[] = {{"zutools:drill", 4, 40},
                             {"zutools:drill_discharged", 4, 40},
                             {"zutools:diamond_drill", 1, 60},
                             {"zutools:diamond_drill_discharged", 1, 60}};
constexpr Scanner kScanners[] = {{kOdScanner, 2, 40}, {kOvScanner, 4, 60}};

// A blank row for any other item.
template <class Row, std::size_t Count>
Row row_for(const Row (&rows)[Count], const ItemStack& stack) {
  const Row* row = std::ranges::find(rows, stack.name, &Row::id);
  return row == std::end(rows) ? Row{} : *row;
}

ItemStack fitted(const Map& map, NodePos pos, std::string_view list) {
  return map.read_meta(pos).inventory().get(list, 1);
}

void show_screen(Ampforge& a, NodePos pos) {
  set_screen(a.map, pos,
             consumers::get_formspec(a, pos)
                 .list(kThisNode, "pipe", {4, 1})
                 .list(kThisNode, "drill", {4, 2})
                 .list(kThisNode, "scanner", {4, 3}));
}

// A dig that lacks energy or loaded ground costs nothing, and is tried again in the next run.
void mine(Ampforge& a, NodePos pos) {
  const Drill drill = row_for(kDrills, fitted(a.map, pos, "drill"));
  if (drill.id.empty()) return Shaft(a, pos).pull_pipes();
  if (fitted(a.map, pos, "pipe").empty()) return;

  const Scanner scanner = row_for(kScanners, fitted(a.map, pos, "scanner"));
  const int waited = a.map.read_meta(pos).get_int("stime");
  const bool digs = waited >= drill.optime;
  const int cost = scanner.cost + (digs ? drill.cost : 0);
  if (digs && (stored_energy(a.map, pos) < cost || !Shaft(a, pos).advance(scanner.radius))) return;
  if (!a.map.is(pos, kMiner)) return;

  a.map.meta(pos).set_int("stime", digs ? 0 : waited + 1);
  use_stored_energy(a.map, pos, cost);
}

// Pipes laid over the miner can lead a shaft back to it, or to another miner.
void run_miner(Ampforge& a, NodePos pos) {
  discharge_item(a.map, pos);
  mine(a, pos);
  if (a.map.is(pos, kMiner)) show_screen(a, pos);
}

NodeDef miner(Ampforge& a) {
  NodeDef def =
      machine_from(a, {kMiner, "Miner", {}, cracky(15000 + iron_id), 0, {{"energy_consumer", 1}}},
                   "Machine that does mining up to a certain distance.\n"
                   "Requires mining pipes, a drill, and electricity to function. Also recommended is a scanner.\n"
                   "The better the drill and the better the scanner, the better this machine gets\n"
                   "However, a better miner uses more electricity.",
                   node_sound_stone_defaults());
  def.tiles = front_tiles("duvra_electric_furnace_side.png", "duvra_electric_furnace_front.png");
  def.param2 = Param2::facedir;
  // It digs in its placer's stead along the pipes below it: moved, it would dig for that player wherever the mover
  // took it, and leave its shaft behind.
  def.extras.set(StaysPut{});
  const auto optime = [&a](NodePos pos) { return row_for(kDrills, fitted(a.map, pos, "drill")).optime; };
  def.extras.set(Electrics{
      .max_energy = 240, .max_psize = 128, .max_tier = 2, .max_stress = kMaxStress, .active = true, .optime = optime});
  def.on_construct = [&a](NodePos pos) {
    a.map.meta(pos).set_int("stime", 0);
    for (const char* list : {"pipe", "drill", "scanner"}) a.map.inventory(pos).set_size(list, 1);
    consumers::on_construct(a.map, pos);
    show_screen(a, pos);
  };
  return def;
}

NodeDef mining_pipe() {
  NodeDef def = node_from({kMiningPipe, "Mining pipe", {"duvra_mining_pipe.png"}, cracky(15000 + iron_id)});
  def.drawtype = Drawtype::nodebox;
  def.node_box = standing_box(4.0 / 16, 1);
  def.light_passes = true;
  // A shaft is made of the pipes that a miner or its placer laid where they lie: moved, a pipe would lead it aside.
  def.extras.set(StaysPut{});
  return def;
}

}  // namespace

void register_miner(Ampforge& a) {
  register_node(a.engine, miner(a));
  register_node(a.engine, mining_pipe());

  a.metadata_check["pipe"] = whole_stack_if([](const ItemStack& stack) { return stack.name == kMiningPipe; });
  a.metadata_check["drill"] =
      whole_stack_if([](const ItemStack& stack) { return !row_for(kDrills, stack).id.empty(); });
  a.metadata_check["scanner"] =
      whole_stack_if([](const ItemStack& stack) { return !row_for(kScanners, stack).id.empty(); });

  const auto run = [&a](NodePos pos, Node) { run_miner(a, pos); };
  components::register_abm(a, {.nodes = {std::string(kMiner)}, .action = run});
}

}  // namespace hollowdeep::ampforge
