/*
 * Builds the armour items from two tables, one row per material and one per body part, crossed at
 * registration. An item carries its ratings as groups, and a `Piece` that points back to its
 * material row. `find_piece` reads that back from a stack, which is how the armour code tells
 * armour from other items. The rows are static, so the pointers stay valid, and comparing them is
 * enough to tell two materials apart.
 */
#include "mods/zuarmour/materials.h"

#include "mods/default/crafting/recipe_rows.h"

namespace hollowdeep::zuarmour {
namespace {

// Shares are rounded up, so Admin's pieces come to 125, which stops all damage.
// clang-format off
constexpr Material kMaterials[] = {
    // name        ingredient                   fleshy blast  use  ench.
    {"Admin",      "",                             123, 123, 65535,  0},
    {"Banana",     "default:banana",                10,   0,    40, 10},
    {"Boreal",     "default:woods_evergreen",       25,   5,   120, 15},
    {"Bronze",     "default:bronze_ingot",          70,  30,   350, 11},
    {"Cactus",     "default:cactus",                20,   0,    80,  8, {.flags = {&Buffs::spikes}}},
    {"Desert",     "default:desert_stone",          40,  25,   140,  6},
    {"Diamond",    "default:diamond",              100,  50,   600, 10},
    {"Glowing",    "nether:magnesium",              20,  80,   800, 15, {.flags = {&Buffs::no_spawn}}},
    {"Gold",       "default:gold_ingot",            50,  15,   130, 22,
     {.flags = {&Buffs::fireproof}, .lavaward = 6, .speed = 0.9}},
    {"Healing",    "default:golden_apple",          40,   0,   250, 20, {.flags = {&Buffs::recover}}},
    {"Ice",        "default:ice",                   25,   0,    80, 12, {.flags = {&Buffs::no_fire, &Buffs::life_saver}}},
    {"Iron",       "default:iron_ingot",            75,  30,   300, 14, {.speed = 0.95}},
    {"Junglewood", "default:junglewood",            25,   5,   120, 15, {.flags = {&Buffs::distant}}},
    {"Leather",    "default:leather",               35,   5,   100, 15, {.speed = 1.2}},
    {"Magic",      "default:enchantment_table",     60,   0,   400, 15, {.lavaward = 60}},
    {"Mail",       "ampforge:refined_iron_ingot",   60,  15,   400, 12},
    {"Mud",        "default:jungle_dirt",           30,   0,   120, 10, {.flags = {&Buffs::fireproof}}},
    {"Mythril",    "default:mythril_ingot",        110,  70,  1000, 24},
    {"Rainbow",    "default:glimmerpaw_rainbow",    80,  40,   700, 25,
     {.flags = {&Buffs::no_fd, &Buffs::fireproof}, .lavaward = 16, .shows_lavaward = true}},
    {"Rubber",     "ampforge:rubber",               20,   0,   800,  5, {.fda = 0}},
    {"Silver",     "default:silver_ingot",          60,  20,   250, 15},
    {"Spore",      "default:mushroom_pore",         20,  10,    80, 12, {.flags = {&Buffs::spikes2}}},
    {"Stone",      "default:cobble",                40,  25,   130,  5},
    {"Tropic",     "default:woods_tropical",        25,   5,   120, 15, {.flags = {&Buffs::nutrition}}},
    {"Wooden",     "default:wood",                  20,   5,   100, 15},
};
// clang-format on

struct Part {
  std::string_view list, word, pattern;
  int percent;  // its share of the set's ratings
  int least_rating;

  // Adding 99 before dividing rounds up: a fleshy rating of 70 gives the helmet (70 * 15 + 99) /
  // 100 = 11, and the whole set 11 + 28 + 21 + 11 = 71. A total of 0 still yields the part's least
  // rating, so the Cactus set has 1 + 1 + 1 + 0 = 3 for blast.
  int share_of(int total) const { return std::max((total * percent + 99) / 100, least_rating); }
};

// The percentages add up to 100. `list` is at once the inventory list's name, the start of the
// item's name and one of its groups.
constexpr Part kParts[] = {
    {"helmet", "Helmet", "III/I.I", 15, 1},
    {"armour", "Armour", "I.I/III/III", 40, 1},
    {"leggings", "Leggings", "III/I.I/I.I", 30, 1},
    {"boots", "Boots", "I.I/I.I", 15, 0},
};

// Just enough for the wear bar to show.
constexpr int kCraftedWear = 1;

void register_piece(Engine& engine, const Material& material, const Part& part) {
  const std::string name = cat(part.list, "_", lower_case(material.name)), id = cat("zuarmour:", name);
  ItemDef def;
  def.description = cat(material.name, " ", part.word);
  def.inventory_image = cat("zuarmour_", name, ".png");
  // The last group, named after the list, marks where the piece may be worn:
  // `Zuarmour::eject_misfits` clears a slot of a known item that lacks it.
  def.groups = {{"fleshy", part.share_of(material.fleshy)},
                {"blast", part.share_of(material.blast)},
                {"use", material.use},
                {part.list, 1}};
  def.extras.set(Piece{&material, cat("zuarmour_", name, "_skin.png")});
  engine.items.register_tool(id, std::move(def));
  // A material without an ingredient gets its items but no recipe.
  if (!material.ing.empty()) add_recipe(engine.recipes, {id, part.pattern, {{'I', material.ing}}});
}

}  // namespace

std::span<const Material> materials() { return kMaterials; }

// Null for an empty stack, an unknown item and an item that is no armour, so callers need a single
// check. The result points into the item's definition, which keeps ownership.
const Piece* find_piece(const Items& items, const ItemStack& stack) {
  const ItemDef* def = stack.empty() ? nullptr : items.find(stack.name);
  return def ? def->extras.find<Piece>() : nullptr;
}

void register_pieces(Engine& engine) {
  for (const Material& material : kMaterials)
    for (const Part& part : kParts) register_piece(engine, material, part);

  engine.hooks.craft_preview.add([&items = engine.items](ItemStack& output, Player&, std::span<const ItemStack>) {
    // `output` is a reference, so this changes the previewed stack itself; anything but armour
    // passes through unchanged.
    if (find_piece(items, output)) output.wear = kCraftedWear;
  });
}

}  // namespace hollowdeep::zuarmour
