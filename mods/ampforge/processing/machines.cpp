/*
 * Registers the electric processing machines from a table of rows. Each row yields an idle and an
 * active node, and a single rule drives both by passing their positions to production_abm. The
 * row's cooking method links a machine to its recipes, both in the record on the node and in the
 * filter on its tube intake.
 */
#include "mods/ampforge/components/wrapper.h"
#include "mods/ampforge/framework/tubes.h"
#include "mods/ampforge/processing/processing.h"
#include "mods/ampforge/processing/production.h"

namespace hollowdeep::ampforge {
namespace {

struct MachineRow {
  std::string_view name;  // in the id and the images
  std::string_view description, cooking_method;
  // Without a value, the default speed of Electrics stays in force.
  std::optional<double> speed;
  int cracky;
  std::string_view first_bar;  // the images of the progress bar until the first run; "" for no bar
  std::string_view summary;
};

constexpr MachineRow kMachines[] = {
    {"electric_furnace", "Electric furnace", "cooking", std::nullopt, 15000, "",
     "An electric version of the furnace. No coal required! Just electricity."},
    {"macerator", "Macerator", "grinding", 5, 15000, "duvra_macerator_progress",
     "Machine that uses grinding to craft other items.\n"
     "Much more efficient to place ores in this machine first before cooking the ores."},
    {"extractor", "Extractor", "extracting", std::nullopt, 15000, "duvra_extractor_progress",
     "Machine that uses extraction to craft other items.\n"
     "Much more effective at making rubber than a furnace is."},
    {"compressor", "compressor", "compressing", std::nullopt, 20000, "duvra_compressor_progress",
     "Machine that uses compression to craft other items."},
    {"recycler", "recycler", "recycle", 2, 15000, "textures_arrow",
     "Machine that pulverizes items by using electricity.\n"
     "Occassionally, it produces scrap from the items it pulverizes."},
};

// The macerator's "front" becomes "duvra_macerator_front.png", so the image files must follow the
// row's name.
std::string image(const MachineRow& row, std::string_view face) { return cat("duvra_", row.name, '_', face, ".png"); }

void construct(Ampforge& a, NodePos pos, const MachineRow& row) {
  // One slot takes the input and four hold products. The names "src" and "dst" must match those
  // given to connect_tubes.
  a.map.inventory(pos).set_size("src", 1);
  a.map.inventory(pos).set_size("dst", 4);
  consumers::on_construct(a.map, pos);

  Form screen = production_screen(a, pos);
  if (!row.first_bar.empty())
    screen.append(get_progressbar(0, 1, {cat(row.first_bar, "_bg.png"), cat(row.first_bar, "_fg.png")}));
  set_screen(a.map, pos, screen);
}

NodeDef idle_machine(Ampforge& a, const MachineRow& row) {
  constexpr GroupList kGroups{{"energy_consumer", 1}, {"tubedevice", 1}, {"tubedevice_receiver", 1}};
  NodeDef def =
      machine_from(a, {cat("ampforge:", row.name), row.description, {}, cracky(row.cracky + iron_id), 0, kGroups},
                   row.summary, node_sound_stone_defaults());
  def.tiles = front_tiles(image(row, "side"), image(row, "front"));
  face_placer(def);
  // The callbacks keep a reference to the row, so rows must live as long as the nodes; those of
  // kMachines are constants.
  def.on_construct = [&a, &row](NodePos pos) { construct(a, pos, row); };

  // A packet larger than max_psize blasts the machine and its neighbours: 32 is taken, 33 is not.
  Electrics electrics{.max_energy = 12, .max_psize = 32, .max_tier = 1, .max_stress = kMaxStress, .energy_cost = 2};
  if (row.speed) electrics.speed = always(*row.speed);
  def.extras.set(std::move(electrics));
  def.extras.set(CookingMethod{row.cooking_method});
  // Tubes may deliver just what this machine's method can turn into something, which keeps the
  // single input slot from being blocked by other items. For the recycler this look-up makes a
  // random draw of its own, apart from the one that decides a product.
  connect_tubes(a, def, {.intake = "src", .products = "dst"}, [&a, &row](const ItemStack& stack) {
    return !a.recipes.get_craft_result(row.cooking_method, stack).item.empty();
  });
  return def;
}

}  // namespace

void register_processing_machines(Ampforge& a) {
  NodeRule run;
  for (const MachineRow& row : kMachines) {
    const NodeDef idle = idle_machine(a, row);
    // The active form is derived from the finished idle one, so a change to idle_machine reaches
    // both.
    for (const NodeDef& def : {idle, active_form(idle, image(row, "front_active"))}) {
      register_node(a.engine, def);
      // Both names go into the rule. Were the active form left out, a machine would no longer be
      // processed once it had switched to it.
      run.nodes.push_back(def.name);
    }
  }
  run.action = [&a](NodePos pos, Node) { production_abm(a, pos); };
  // Handed over after the loop, when the list of nodes is complete; `run` is moved from and must
  // not be used afterwards.
  components::register_abm(a, std::move(run));
}

}  // namespace hollowdeep::ampforge
