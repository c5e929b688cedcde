/*
 * Turns the text of the region commands into calls of the operations on the selected region and
 * tells the player the outcome. A command gives safe_region a callback that does the edit, with a
 * node count in front where the region's own volume would not describe the work. The callbacks
 * hold copies of what they need, not references to the command's arguments. Operations that return
 * a new region go through follow(), which moves the selection to it.
 */
#include "engine/base/letters.h"
#include "mods/terramold/commands/commands.h"
#include "mods/terramold/core/hiding.h"
#include "mods/terramold/core/operations.h"
#include "mods/terramold/core/words.h"

namespace hollowdeep::terramold {
namespace {

void deleteblocks(Editor& editor, const std::string&) {
  editor.safe_region([](Editor& e) {
    try {
      e.map.delete_area(e.region());
      e.notify("Area deleted.");
    } catch (const std::length_error&) {
      e.notify("There was an error during deletion of the area.");
    }
  });
}

ContentId node_for_mix(const Editor& editor, std::string_view name) {
  const NodeDef* def = normalize_nodename(editor.engine.items, name);
  if (!def) {
    editor.notify(cat("invalid node name: ", name));
    // Leaves fill_with before set() is called, so one bad name in a mix means that no node is
    // changed.
    throw Refusal(cat("Could not identify node \"", name, "\""));
  }
  return def->id;
}

// A word that is not an exact id costs a search of every node, and a mix may repeat one thousands of times.
void fill_with(Editor& editor, const std::vector<std::string_view>& names) {
  std::map<std::string_view, ContentId, std::less<>> found;
  std::vector<ContentId> mix;
  for (const std::string_view name : names) {
    auto known = found.find(name);
    // A failed lookup throws out of node_for_mix, so found holds only names that were identified.
    // "stone stone dirt" costs two lookups, but mix still gets three ids, which keeps the repeat.
    if (known == found.end()) known = found.emplace(name, node_for_mix(editor, name)).first;
    mix.push_back(known->second);
  }
  editor.report(set(editor.engine, editor.region(), mix), "nodes set");
}

void set_command(Editor& editor, const std::string& param) {
  editor.safe_region([param](Editor& e) { fill_with(e, {param}); });
}

void mix(Editor& editor, const std::string& param) {
  editor.safe_region([param](Editor& e) { fill_with(e, words_of(param)); });
}

// The flag is the only difference between /replace and /replaceinverse; as a template argument it
// gives each its own plain function for the table.
template <bool kInverse>
void replace_command(Editor& editor, const std::string& param) {
  Parameters read(param);
  const std::string_view search_word = read.word(), replacement_text = read.rest();
  // Both names are resolved before safe_region is called, so the callback holds two ids and no
  // view into param.
  const ContentId search = editor.node(search_word, "invalid search node name: ");
  const ContentId replacement = editor.node(replacement_text, "invalid replace node name: ");
  editor.safe_region(
      [=](Editor& e) { e.report(replace(e.map, e.region(), search, replacement, kInverse), "nodes replaced"); });
}

struct AxisAndNumber {
  explicit AxisAndNumber(const std::string& param) {
    Parameters read(param);
    axis = read.axis();
    number = read.signed_number();
    read.end();
  }

  Vec3 offset(const Editor& editor) const {
    // The signs of the heading and the number multiply: a heading of -1 with -5 gives +5 along the
    // axis.
    return along(editor.heading(axis).axis, editor.heading(axis).sign * number);
  }

  char axis;
  int number;
};

void copy_command(Editor& editor, const std::string& param) {
  // A region of 100 nodes is put to safe_region as 200. The parameter is parsed inside the
  // callback, so a malformed one is refused only when that runs.
  editor.safe_region(2 * editor.volume(), [param](Editor& e) {
    e.report(copy(e.map, e.region(), AxisAndNumber(param).offset(e)), "nodes copied");
  });
}

void move_command(Editor& editor, const std::string& param) {
  editor.safe_region([param](Editor& e) {
    const Vec3 offset = AxisAndNumber(param).offset(e);
    const Count moved = move(e.engine, e.region(), offset);
    // Both corners shift by the same offset, so the selection follows the nodes. This has to wait
    // until move() has been given the old region.
    for (const int number : {1, 2}) e.select(number, e.terramold.corner(number).get(e.player) + node_at(offset));
    e.report(moved, "nodes moved");
  });
}

void stack_command(Editor& editor, const std::string& param) {
  const AxisAndNumber typed(param);
  // Counts the original along with the copies: 100 nodes with a count of -3 give (3 + 1) * 100 =
  // 400. For this the number must be parsed outside the callback, unlike in copy_command.
  editor.safe_region((std::abs(typed.number) + 1) * editor.volume(), [typed](Editor& e) {
    const Heading heading = e.heading(typed.axis);
    e.report(stack(e.engine, e.region(), heading.axis, heading.sign * typed.number), "nodes stacked");
  });
}

// The first three numbers that stand with one space between them.
std::optional<Vec3> find_increments(std::string_view text) {
  // Tries each start in turn. A number without a space behind it empties rest, so the ones after
  // it come out empty and the next start is tried. "5 6" never fills the third number and ends in
  // nullopt.
  for (; !text.empty(); text.remove_prefix(1)) {
    std::string_view rest = text, numbers[3];
    for (std::string_view& number : numbers) {
      number = leading_number(rest);
      rest = rest.substr(number.size()).starts_with(' ') && !number.empty() ? rest.substr(number.size() + 1) : "";
    }
    if (!numbers[2].empty())
      return NodePos{modest_number(numbers[0]), modest_number(numbers[1]), modest_number(numbers[2])};
  }
  return std::nullopt;
}

void stack2_command(Editor& editor, const std::string& param) {
  if (!editor.has_region()) throw Refusal("Select a position first!");
  const std::string_view from_count(std::ranges::find_if(param, is_digit), param.end());
  // The last character is held back so that the count cannot use up the whole text: "3 5 0 0"
  // gives 3, while "12" gives 1 and leaves "2", which then fails as increments. Without any digit,
  // size() - 1 wraps round, substr cuts it to an empty view, and the count is refused.
  const std::string_view digits = leading_number(from_count.substr(0, from_count.size() - 1));
  if (digits.empty()) throw Refusal("invalid count: " + param);
  const auto offset = find_increments(from_count.substr(digits.size()));
  if (!offset) throw Refusal("invalid increments: " + param);

  const int count = modest_number(digits);
  const double total = editor.volume() * count;
  // The region is fixed here, before safe_region is called, while the other callbacks ask for it
  // when they run.
  editor.safe_region(total, [=, region = editor.region()](Editor& e) {
    // The copies go on after this callback has returned, so the final message holds the Terramold
    // and the player's name instead of the Editor.
    stack2(e.engine, region, *offset, count, [&terramold = e.terramold, name = e.player.name(), total] {
      terramold.player_notify(name, whole_number(total) + " nodes stacked");
    });
  });
}

// Selects the region that the operation returned, since stretching, transposing or rotating can
// change its extent.
void follow(Editor& editor, const Reshaped& result, std::string_view what) {
  editor.select(result.region);
  editor.report(result.count, what);
}

void stretch_command(Editor& editor, const std::string& param) {
  Parameters read(param);
  // Braces evaluate the three reads from left to right; as arguments in parentheses their order
  // would be unspecified.
  const NodePos factors{read.digits(), read.digits(), read.digits()};
  read.end();
  // Worked out in double because three factors of 1,000,000 make 10^18, too much for a 32-bit int.
  // digits() lets no minus through, so the product is zero exactly when a factor is.
  const double growth = double(factors.x) * factors.y * factors.z;
  if (growth == 0) throw Refusal("invalid scaling factors: " + param);
  editor.safe_region(growth * editor.volume(),
                     [=](Editor& e) { follow(e, stretch(e.map, e.region(), factors), "nodes stretched"); });
}

void transpose_command(Editor& editor, const std::string& param) {
  Parameters read(param);
  const char first = read.axis(), second = read.axis();
  read.end();
  if (first == second) throw Refusal("invalid usage: axes must be different");
  editor.safe_region([=](Editor& e) {
    follow(e, transpose(e.map, e.region(), e.heading(first).axis, e.heading(second).axis), "nodes transposed");
  });
}

void flip_command(Editor& editor, const std::string& param) {
  Parameters read(param);
  const char axis = read.axis();
  read.end();
  editor.safe_region([=](Editor& e) { e.report(flip(e.map, e.region(), e.heading(axis).axis), "nodes flipped"); });
}

void check_angle(int degrees) {
  // 0 and negative multiples such as -90 pass, as their remainder is 0.
  if (degrees % 90 != 0) throw Refusal("invalid usage: angle must be multiple of 90");
}

void rotate_command(Editor& editor, const std::string& param) {
  const AxisAndNumber typed(param);
  check_angle(typed.number);
  editor.safe_region([=](Editor& e) {
    // Only the axis of the heading is used and its sign is dropped, so the direction of the turn
    // comes from the angle alone, even for "?".
    follow(e, rotate(e.map, e.region(), e.heading(typed.axis).axis, typed.number), "nodes rotated");
  });
}

void orient_command(Editor& editor, const std::string& param) {
  Parameters read(param);
  const int degrees = read.signed_number();
  read.end();
  check_angle(degrees);
  editor.safe_region([=](Editor& e) { e.report(orient(e.map, e.region(), degrees), "nodes oriented"); });
}

void fixlight_command(Editor& editor, const std::string&) {
  editor.safe_region([](Editor& e) { e.report(fixlight(e.map, e.region()), "nodes updated"); });
}

void hide_command(Editor& editor, const std::string&) {
  editor.safe_region([](Editor& e) { e.report(hide(e.map, e.region()), "nodes hidden"); });
}

void suppress_command(Editor& editor, const std::string& param) {
  // The node name is looked up inside the callback, not before it as in replace_command.
  editor.safe_region([param](Editor& e) { e.report(suppress(e.map, e.region(), e.node(param)), "nodes suppressed"); });
}

void highlight_command(Editor& editor, const std::string& param) {
  editor.safe_region(
      [param](Editor& e) { e.report(highlight(e.map, e.region(), e.node(param)), "nodes highlighted"); });
}

void restore_command(Editor& editor, const std::string&) {
  editor.safe_region([](Editor& e) { e.report(restore(e.map, e.region()), "nodes restored"); });
}

void clearobjects(Editor& editor, const std::string&) {
  editor.safe_region([](Editor& e) { e.report(clear_objects(e.engine, e.region()), "objects cleared"); });
}

constexpr Command kCommands[] = {
    {"/deleteblocks", "", "remove all MapBlocks (16x16x16) containing the selected area from the map", deleteblocks},
    {"/set", "<node>", "Set the current Terramold region to <node>", set_command},
    {"/mix", "<node1> ...", "Fill the current Terramold region with a random mix of <node1>, ...", mix},
    {"/replace", "<search node> <replace node>",
     "Replace all instances of <search node> with <replace node> in the current Terramold region",
     replace_command<false>},
    {"/replaceinverse", "<search node> <replace node>",
     "Replace all nodes other than <search node> with <replace node> in the current Terramold region",
     replace_command<true>},
    {"/copy", "x/y/z/? <amount>", "Copy the current Terramold region along the x/y/z/? axis by <amount> nodes",
     copy_command},
    {"/move", "x/y/z/? <amount>", "Move the current Terramold region along the x/y/z/? axis by <amount> nodes",
     move_command},
    {"/stack", "x/y/z/? <count>", "Stack the current Terramold region along the x/y/z/? axis <count> times",
     stack_command},
    {"/stack2", "<count> <x> <y> <z>", "Stack the current Terramold region <count> times by offset <x>, <y>, <z>",
     stack2_command},
    {"/stretch", "<stretchx> <stretchy> <stretchz>",
     "Scale the current Terramold positions and region by a factor of <stretchx>, <stretchy>, <stretchz> along the X, "
     "Y, and Z axes, repectively, with position 1 as the origin",
     stretch_command},
    {"/transpose", "x/y/z/? x/y/z/?", "Transpose the current Terramold region along the x/y/z/? and x/y/z/? axes",
     transpose_command},
    {"/flip", "x/y/z/?", "Flip the current Terramold region along the x/y/z/? axis", flip_command},
    {"/rotate", "<axis> <angle>",
     "Rotate the current Terramold region around the axis <axis> by angle <angle> (90 degree increment)",
     rotate_command},
    {"/orient", "<angle>",
     "Rotate oriented nodes in the current Terramold region around the Y axis by angle <angle> (90 degree increment)",
     orient_command},
    {"/fixlight", "", "Fix the lighting in the current Terramold region", fixlight_command},
    {"/hide", "", "Hide all nodes in the current Terramold region non-destructively", hide_command},
    {"/suppress", "<node>", "Suppress all <node> in the current Terramold region non-destructively", suppress_command},
    {"/highlight", "<node>",
     "Highlight <node> in the current Terramold region by hiding everything else non-destructively", highlight_command},
    {"/restore", "", "Restores nodes hidden with Terramold in the current Terramold region", restore_command},
    {"/clearobjects", "", "Clears all objects within the Terramold region", clearobjects},
};

}  // namespace

void register_region_commands(Terramold& terramold) { register_commands(terramold, kCommands); }

}  // namespace hollowdeep::terramold
