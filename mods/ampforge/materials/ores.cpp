/*
 * Defines this mod's ore nodes with the items that belong to them, and tells the map generator
 * where to scatter uranium and alunra. The ids are shared constants, so a node, its drop and its
 * scatter rows name the same thing. register_ores runs the steps and then copies the ore values
 * into the mod's shared registered_ores. counts_as_ore reads the constant table instead, so its
 * answer does not depend on that step.
 */
#include "engine/mapgen/mapgen.h"
#include "mods/ampforge/devices/devices.h"
#include "mods/ampforge/materials/materials.h"
#include "mods/default/blocks/node_rows.h"

namespace hollowdeep::ampforge {
namespace {

constexpr const char* kUraniumOre = "ampforge:stone_with_uranium";
constexpr const char* kAlunraOre = "ampforge:sand_with_alunra";
constexpr const char* kAlunraGem = "ampforge:alunra_gem";

constexpr ItemRow kItems[] = {
    {kUraniumLump, "Uranium lump", "items_lumps_uranium.png"},
    {"ampforge:ignis_gem", "Ignis gem", "ampforge_ignis_gem.png"},
    {"ampforge:ignis_dust", "Ignis dust", "ampforge_ignis_gem_dust.png"},
};

using OreValue = std::pair<std::string_view, int>;
// The rows are pairs so that counts_as_ore can search by name through `first`, and register_ores
// can insert them as they stand.
constexpr OreValue kOreValues[] = {
    {"default:stone_with_coal", 1},    {"default:iron", 2},  {"default:stone_with_uys", 5},
    {"default:mythril", 10},           {"default:gold", 4},  {"default:silver", 4},
    {"default:stone_with_diamond", 5}, {"default:uys", 216}, {"default:stone_with_copper", 3},
    {"default:stone_with_tin", 2},     {kUraniumOre, 4},     {kAlunraOre, 3},
};

// It falls, sounds and melts as its host does.
NodeDef ore_in(const Items& items, std::string_view host, std::string_view id, std::string_view description) {
  // The definition is copied, so a caller's changes do not reach the host. The host must already
  // be registered, since the look-up is dereferenced here.
  NodeDef def = *items.find_node(host);
  def.name = id;
  def.description = description;
  return def;
}

void register_ore_nodes(Engine& engine) {
  const NodeDef uranium = node_from({kUraniumOre,
                                     "Uranium Ore",
                                     {"blocks_stones_common.png^textures_mineral_uranium.png"},
                                     cracky(300000 + gold_id),
                                     0,
                                     {},
                                     kUraniumLump},
                                    node_sound_stone_defaults());
  register_node(engine, uranium);

  NodeDef alunra = ore_in(engine.items, "default:sand", kAlunraOre, "Alunra ore");
  // The copy brought sand's groups and drop along; this rating and the drop below take their
  // place.
  alunra.groups.set("crumbly", 6000);
  alunra.drop = DropList(1, {{{kAlunraGem}, 20, {}}, {{"default:sand"}, 1, {}}});
  register_node(engine, alunra);

  NodeDef ignis = ore_in(engine.items, "default:ice", "ampforge:ice_with_ignis", "Ice with Ignis");
  // Apart from its name, description and tiles, the node keeps what it copied from ice, its drop
  // included.
  ignis.tiles = {"blocks_ice.png^ampforge_ignis_gem_ore.png"};
  register_node(engine, ignis);
}

void register_alunra_gem(Engine& engine) {
  // Registered apart from kItems because it also needs a wield image and a single-use record.
  ItemDef gem = item_from({kAlunraGem, "Alunra gem", "ampforge_alunra_gem.png"});
  gem.wield_image = "ampforge_alunra_gem_wield.png";
  gem.extras.set(single_use_record(60));
  register_item(engine, gem);
}

void scatter_ores(Mapgen& mapgen) {
  // Rows of one ore add up where their ranges overlap: 0 lies in both {-9, 13} and {-14, 40}.
  const OreDef scatters[] = {
      {kUraniumOre, "default:stone", 9 * 9 * 9, 1, 1, {-5000, -2000}, true},
      {kUraniumOre, "default:stone", 4 * 4 * 4, 1, 1, {-32000, -8000}, true},
      {kAlunraOre, "default:sand", 8 * 8 * 8, 1, 1, {-32, -10}},
      {kAlunraOre, "default:sand", 8 * 4 * 8, 2, 3, {-9, 13}},
      {kAlunraOre, "default:sand", 49 * 1 * 7, 3, 5, {-14, 40}},
  };
  for (const OreDef& ore : scatters) mapgen.register_ore(ore);
}

}  // namespace

bool counts_as_ore(const NodeDef& def) {
  return std::ranges::find(kOreValues, def.name, &OreValue::first) != std::end(kOreValues);
}

void register_ores(Ampforge& a) {
  // Nodes come first, so that the ids in the scatter rows exist when scatter_ores hands them on.
  register_ore_nodes(a.engine);
  register_items(a.engine, kItems);
  register_alunra_gem(a.engine);
  scatter_ores(a.engine.mapgen);
  a.registered_ores.insert(std::begin(kOreValues), std::end(kOreValues));
}

}  // namespace hollowdeep::ampforge
