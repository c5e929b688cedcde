/*
 * Turns the Json replies of the query verbs into text for a person. Nearly all the wording goes
 * through plain(), which puts any Json value on one line, while lists of things become rows for
 * text_table(). Some functions go back to the Stage for what the reply lacks, so they must run
 * while the game is still as the verb left it.
 */
#include "host/readable.h"

#include "host/screens.h"
#include "host/text_table.h"

namespace hollowdeep {
namespace {

// A stack is known by its keys alone, so any object with both a count and a wear is worded as one.
// stack_from() then also needs its name and meta.
bool is_stack(const Json& value) { return value.is_object() && value.contains("count") && value.contains("wear"); }

ItemStack stack_from(const Json& stack) {
  // An empty slot may come as null and must still yield a stack, or the slots after it would move
  // up.
  if (stack.is_null()) return {};
  return {stack["name"].get<std::string>(), stack["count"], stack["wear"], stack["meta"].get<std::string>()};
}

// The order of the tests matters. Floats are rounded to three places, so 0.12345 reads 0.123.
// Null, an empty list, an empty object and an empty string all read "none"; the string needs its
// own test because empty() is false for every string. Past that line a list has at least one
// entry, which makes value[0] below valid.
std::string plain(const Json& value) {
  if (value.is_string() && value != "") return value;
  if (value.is_number_float()) return format_number(std::round(value.get<double>() * 1000) / 1000);
  if (value.empty() || value.is_string()) return "none";
  if (value.is_primitive()) return json_line(value);
  if (is_stack(value)) return readable_stack(stack_from(value));

  std::vector<std::string> parts;
  for (const auto& field : value.items())
    parts.push_back(value.is_array() ? plain(field.value()) : cat(field.key(), ' ', plain(field.value())));
  // Only the first entry decides: [1, 2.5, 3] reads "(1,2.5,3)" as a position would, ["a", "b"]
  // reads "a, b", and an object {"x": 1, "y": 2} reads "x 1, y 2".
  return value.is_array() && value[0].is_number() ? cat('(', join(parts, ","), ')') : join(parts, ", ");
}

std::string table_or(const TextRows& rows, std::string_view nothing) {
  return rows.empty() ? cat(nothing, '\n') : text_table(rows);
}

std::string recipe_lines(const Json& recipe) {
  std::string text = cat(plain(recipe["type"]), " recipe for ", plain(recipe["output"]));
  if (recipe.contains("seconds")) text += cat(", ", plain(recipe["seconds"]), " s");

  const Json& inputs = recipe["inputs"];
  // A recipe without a width is laid out in threes. A width of 0 is raised to 1, since the
  // remainder below would otherwise divide by zero.
  const std::size_t width = std::max(recipe.value("width", 3), 1);
  TextRows rows;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    // The first input always opens a row, so rows.back() exists. Five inputs at width 2 make rows
    // of 2, 2 and 1.
    if (i % width == 0) rows.emplace_back();
    // A dash holds the place of an empty cell, so the others keep their columns.
    rows.back().push_back(inputs[i] == "" ? "-" : plain(inputs[i]));
  }
  return cat(text, ":\n", text_table(rows));
}

}  // namespace

std::string show_fields(Stage&, const Json& reply) {
  std::string text;
  // Only the outermost keys lose their underscores: "mean_step_ms" becomes "mean step ms", while
  // keys nested in a value stay as they are.
  for (const auto& field : reply.items())
    text += cat(replace_all(field.key(), "_", " "), ": ", plain(field.value()), '\n');
  return text;
}

std::string show_text(Stage&, const Json& reply) { return reply["text"]; }

std::string show_node(Stage& stage, const Json& reply) {
  std::string text = cat(plain(reply["name"]), ", param2 ", plain(reply["param2"]), ", light ", plain(reply["light"]));
  if (reply["biome"] != "") text += cat(", in the biome ", plain(reply["biome"]));
  if (!reply["timer"].is_null()) text += cat(", timer due in ", plain(reply["timer"]), " s");
  text += '\n';

  for (const auto& field : reply["meta"].items()) {
    // The engine opens `formspec` by itself; chests, furnaces and the like keep their own screen in `formspect`.
    const bool is_screen = field.key() == "formspec" || field.key() == "formspect";
    text +=
        cat("  ", field.key(), is_screen ? ": right-click to see it" : cat(" = ", quote(plain(field.value()))), '\n');
  }
  // Rebuilt from the reply only so that readable_inventory() can word it; the node's own inventory
  // is not touched.
  Inventory inventory(stage.engine().items);
  for (const auto& list : reply["lists"].items()) {
    std::vector<ItemStack> stacks;
    for (const Json& stack : list.value()) stacks.push_back(stack_from(stack));
    inventory.set_slots(list.key(), std::move(stacks));
  }
  return text + readable_inventory(inventory);
}

std::string show_count(Stage&, const Json& reply) {
  TextRows rows;
  for (const auto& node : reply["nodes"].items()) rows.push_back({node.key(), plain(node.value())});
  return text_table(rows);
}

std::string show_inventory(Stage& stage, const Json& reply) {
  // The verb rejects a name it does not find, so the inventory is there as long as nothing removed
  // it in between.
  if (reply.contains("name"))
    return readable_inventory(*stage.engine().detached.find(reply["name"].get<std::string>()));
  const Player& player = stage.player();
  return cat(readable_inventory(player.inventory), "  wielding main:", player.wield_slot(), '\n');
}

std::string show_hud(Stage&, const Json& reply) {
  TextRows rows;
  for (const Json& element : reply["elements"]) {
    std::string shown = replace_all(element["text"].get<std::string>(), "\n", " / ");
    // A bar's number counts half pictures, so 17 reads "17 halves of" its picture. A waypoint
    // shows its position in place of its text, and an element left with no text is dropped.
    if (element["type"] == "statbar") shown = cat(plain(element["number"]), " halves of ", shown);
    if (element["type"] == "waypoint") shown = plain(element["world_pos"]);
    if (!shown.empty()) rows.push_back({plain(element["id"]), element["type"], element["name"], shown});
  }
  return table_or(rows, "Nothing is shown.");
}

std::string show_form(Stage& stage, const Json&) {
  return readable_form(stage.engine(), stage.player(), stage.actions().screen());
}

std::string show_objects(Stage&, const Json& reply) {
  TextRows rows;
  for (const char* kind : {"players", "objects"})
    for (const Json& object : reply[kind])
      rows.push_back({cat('#', plain(object["id"])), object["name"], plain(object["pos"]),
                      object.contains("item") ? plain(object["item"]) : cat(plain(object["hp"]), " HP")});
  return table_or(rows, "There are none.");
}

std::string show_item(Stage&, const Json& reply) {
  // The description skips plain(), so an empty one stays empty and does not read "none".
  std::string text = cat(plain(reply["name"]), " (", plain(reply["type"]),
                         "): ", reply["description"].get<std::string>(), "\ngroups: ", plain(reply["groups"]), '\n');
  for (const Json& recipe : reply["recipes"]) text += recipe_lines(recipe);
  return text;
}

std::string show_names(Stage&, const Json& reply) {
  return table_or(in_columns(reply["names"].get<std::vector<std::string>>()), "There are none.");
}

}  // namespace hollowdeep
