/*
 * Registers a dye and a wool for each colour and the recipes that link them. Ids, image names and
 * groups are all built from the colour's name, so the tables of colours and mixes hold plain names
 * only. The constructor goes through the colours first and then the mixes, by which time both the
 * ingredients and the results have been registered.
 */
#include "mods/zuwool/zuwool.h"

#include "mods/default/blocks/node_rows.h"
#include "mods/default/functions/id_key.h"

namespace hollowdeep::zuwool {
namespace {

// Two dyes that go in and the one that comes out, named as in `colours`. A name missing there
// would still give an id, but of a dye that is not registered here.
struct Mix {
  std::string_view dye, with, makes;
};

// Each pair stands once, its names in alphabetical order, since a shapeless recipe does not care
// how the two are laid out. Black, White and Yellow are never a result, so mixing alone cannot
// yield them.
constexpr Mix mixes[] = {
    {"Black", "Green", "Dark Green"},
    {"Black", "Grey", "Dark Grey"},
    {"Black", "Orange", "Brown"},
    {"Black", "Pink", "Red"},
    {"Black", "Red", "Brown"},
    {"Black", "Teal", "Dark Grey"},
    {"Black", "White", "Grey"},
    {"Black", "Yellow", "Brown"},
    {"Blue", "Green", "Teal"},
    {"Blue", "Magenta", "Purple"},
    {"Blue", "Red", "Purple"},
    {"Blue", "Yellow", "Green"},
    {"Brown", "White", "Orange"},
    {"Dark Green", "Pink", "Brown"},
    {"Dark Green", "White", "Teal"},
    {"Dark Green", "Yellow", "Green"},
    {"Dark Grey", "Green", "Dark Green"},
    {"Dark Grey", "Grey", "Teal"},
    {"Dark Grey", "Orange", "Brown"},
    {"Dark Grey", "White", "Grey"},
    {"Dark Grey", "Yellow", "Brown"},
    {"Green", "Red", "Brown"},
    {"Green", "White", "Teal"},
    {"Grey", "Orange", "Brown"},
    {"Grey", "Pink", "Red"},
    {"Grey", "Teal", "Blue"},
    {"Magenta", "Orange", "Red"},
    {"Magenta", "Teal", "Purple"},
    {"Magenta", "White", "Pink"},
    {"Magenta", "Yellow", "Orange"},
    {"Orange", "Purple", "Magenta"},
    {"Orange", "Teal", "Green"},
    {"Purple", "Teal", "Dark Green"},
    {"Purple", "Yellow", "Magenta"},
    {"Red", "White", "Pink"},
    {"Red", "Yellow", "Orange"},
};

void register_colour(Engine& engine, std::string_view colour) {
  const std::string key = id_key(colour), dye = dye_id(colour), wool = wool_id(colour);

  ItemDef dye_def = item_from({dye, cat(colour, " Dye"), cat("items_dyes_", key, ".png")});
  // The first group is shared by all dyes and the second is the colour's own, so a recipe can ask
  // for either.
  dye_def.groups = {{"dye", 1}, {cat(key, "_dye"), 1}};
  register_item(engine, dye_def);

  NodeDef wool_def = node_from({wool, cat(colour, " Wool"), {cat("blocks_wools_", key, ".png")}, cutty(8000)});
  // Added to the groups that `node_from` has set, where the dye's groups are assigned outright.
  wool_def.groups = wool_def.groups.with({{"flammable", 3}, {"wool", 1}, {cat(key, "_wool"), 1}});
  register_node(engine, wool_def);

  // White wool is the base for every colour, its own included, so coloured wool cannot be dyed
  // again by this recipe.
  engine.recipes.shapeless(wool, {dye, wool_id("White")});
}

}  // namespace

std::string dye_id(std::string_view colour) { return cat("zuwool:", id_key(colour), "_dye"); }
std::string wool_id(std::string_view colour) { return cat("zuwool:", id_key(colour), "_wool"); }

Zuwool::Zuwool(Engine& engine, Default&) {
  for (const std::string_view colour : colours) register_colour(engine, colour);
  // Two dyes go in and two come out, so mixing loses none: one Blue and one Yellow give two Green.
  for (const Mix& mix : mixes)
    engine.recipes.shapeless(cat(dye_id(mix.makes), " 2"), {dye_id(mix.dye), dye_id(mix.with)});
  engine.log.print("[OK] zuwool loaded");
}

}  // namespace hollowdeep::zuwool
