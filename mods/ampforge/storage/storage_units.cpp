/*
 * Registers the three storage units from one table and does their work. In each run a unit first
 * charges the item in it from its store, then sends electricity out through its front, and last
 * draws on an item to refill and redraws its screen. All three share this code and differ only in
 * their rows.
 */
#include "mods/ampforge/components/wrapper.h"
#include "mods/ampforge/framework/bases.h"
#include "mods/ampforge/storage/storage.h"

namespace hollowdeep::ampforge {
namespace {

struct UnitRow {
  std::string_view id, description;
  GroupRating dig;
  int max_energy, max_psize, max_tier;
  // `images` is the common beginning of two file names, completed by "_side.png" and
  // "_output.png".
  std::string_view images, summary;
};

constexpr UnitRow kUnits[] = {
    {"ampforge:batbox", "BatBox", choppy(15000 + wood_id), 3000, 32, 1, "blocks_batbox",
     "Low voltage energy storage for later use."},
    {"ampforge:mfe_unit", "MFE Unit", cracky(20000 + iron_id), 24000, 128, 2, "duvra_mfe",
     "Medium voltage energy storage for later use."},
    {"ampforge:mfs_unit", "MFS Unit", cracky(20000 + iron_id), 240000, 512, 3, "duvra_mfsu",
     "High voltage energy storage for later use."},
};

void run_unit(Ampforge& a, NodePos pos, Node node, const UnitRow& row) {
  // What charge_item() returns replaces the stored energy, so this has to be written before the
  // unit sends from its store.
  a.map.meta(pos).set_int("energy", charge_item(a.map, pos, stored_energy(a.map, pos)));
  // On false the run ends here, and the node is neither refilled nor redrawn.
  if (!storage::send(a, pos, row.max_psize, param22dir(node.param2))) return;
  discharge_item(a.map, pos);
  set_screen(a.map, pos, storage::get_formspec(a, pos));
}

void register_unit(Ampforge& a, const UnitRow& row) {
  constexpr GroupList kGroups{{"energy_consumer", 1}, {"energy_storage", 1}};
  // The row's list of images stays empty because the tiles are set just below.
  NodeDef def = machine_from(a, {row.id, row.description, {}, row.dig, 0, kGroups}, row.summary);
  def.tiles = output_tiles(cat(row.images, "_side.png"), cat(row.images, "_output.png"));
  face_placer(def);
  def.extras.set(Electrics{.max_energy = row.max_energy,
                           .max_psize = row.max_psize,
                           .max_tier = row.max_tier,
                           .max_stress = kMaxStress,
                           .active = true});
  // Draws the screen at once, so that a new unit has one before its first run.
  def.on_construct = [&a](NodePos pos) {
    storage::on_construct(a.map, pos);
    set_screen(a.map, pos, storage::get_formspec(a, pos));
  };
  register_node(a.engine, def);

  // Holding the row by reference is sound because kUnits lasts as long as the program. A row from
  // a local table would dangle here.
  const auto run = [&a, &row](NodePos pos, Node node) { run_unit(a, pos, node, row); };
  components::register_abm(a, {.nodes = {def.name}, .action = run});
}

}  // namespace

std::vector<Tile> output_tiles(std::string_view side, std::string_view output) {
  // Only the third of the six faces shows the output.
  return {side, side, output, side, side, side};
}

void register_storage_units(Ampforge& a) {
  for (const UnitRow& row : kUnits) register_unit(a, row);
}

}  // namespace hollowdeep::ampforge
