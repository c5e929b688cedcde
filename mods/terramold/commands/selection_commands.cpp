/*
 * Sets, shows and clears the two positions of a region, by typed commands and by punched nodes.
 * by_punching only stores a mode for the player in terramold.set_pos; the punch hook later reads
 * it in select_punched, sets the corner, and moves the mode on or erases it. The same hook first
 * runs the inspector for players who turned it on. Typed and punched positions both go through
 * set_corner, which selects and then tells the player.
 */
#include "mods/terramold/commands/commands.h"
#include "mods/terramold/commands/markers.h"

namespace hollowdeep::terramold {
namespace {

std::string facing(const Player& player) {
  const Heading heading = player_axis(player);
  // 'x' + axis is an int, so the cast is needed to get a letter: axis 2 with sign -1 gives "z-".
  return cat(char('x' + heading.axis), heading.sign > 0 ? "+" : "-");
}

void set_corner(Editor& editor, int number, NodePos pos) {
  editor.select(number, pos);
  editor.notify(cat("position ", number, " set to ", format_pos(pos)));
}

void about(Editor& editor, const std::string&) {
  editor.notify(cat("Terramold ", version_string,
                    " is available on this server. Type /help to get a list of commands, or get more information at "
                    "docs/world_editing.md"));
}

void inspect(Editor& editor, const std::string& param) {
  if (NameSet{"on", "1", "true", "yes", "enable", ""}.contains(param)) {
    editor.terramold.inspect[editor.player] = true;
    return editor.notify(cat("inspector: inspection enabled for ", editor.player.name(), ", currently facing the ",
                             facing(editor.player), " axis"));
  }
  // refuse() throws, so the erase below is reached only for a word that means off. An empty
  // parameter was already taken as on.
  if (!NameSet{"off", "0", "false", "no", "disable"}.contains(param)) Parameters(param).refuse();
  editor.terramold.inspect.erase(editor.player);
  editor.notify("inspector: inspection disabled");
}

void reset(Editor& editor, const std::string&) {
  editor.terramold.pos1.erase(editor.player);
  editor.terramold.pos2.erase(editor.player);
  // Drops a punch mode that is still waiting, so that the next punch does not set a corner of the
  // region just cleared.
  editor.terramold.set_pos.erase(editor.player);
  unmark(editor.terramold, editor.player);
  editor.notify("region reset");
}

void show_markers(Editor& editor, const std::string&) {
  for (const int number : {1, 2}) mark_pos(editor.terramold, editor.player, number);
  editor.notify("region marked");
}

void hide_markers(Editor& editor, const std::string&) {
  unmark(editor.terramold, editor.player);
  editor.notify("region unmarked");
}

template <int kNumber>
void corner_here(Editor& editor, const std::string&) {
  set_corner(editor, kNumber, node_at(editor.player.pos()));
}

void tell_corners(Editor& editor) {
  for (const int number : {1, 2}) {
    const NodePos* pos = editor.terramold.corner(number).find(editor.player);
    editor.notify(cat("position ", number, pos ? ": " + format_pos(*pos) : " not set"));
  }
}

void by_punching(Editor& editor, const std::string& param) {
  constexpr struct {
    std::string_view word, mode, reply;
  } kModes[] = {{"set", "pos1", "select positions by punching two nodes"},
                {"set1", "pos1only", "select position 1 by punching a node"},
                {"set2", "pos2", "select position 2 by punching a node"}};

  if (param == "get") return tell_corners(editor);
  for (const auto& mode : kModes) {
    if (param != mode.word) continue;
    // "set" stores pos1, which starts a sequence of two punches, while "set1" stores pos1only,
    // which ends after one.
    editor.terramold.set_pos[editor.player] = mode.mode;
    return editor.notify(mode.reply);
  }
  throw Refusal("unknown subcommand: " + param);
}

void fixedpos(Editor& editor, const std::string& param) {
  Parameters read(param);
  const std::string_view which = read.word();
  if (which != "set1" && which != "set2") read.refuse();
  // The braces keep the three reads in the order x, y, z.
  const NodePos pos{read.signed_number(), read.signed_number(), read.signed_number()};
  read.end();
  // The check above leaves only set1 and set2, so the last character minus '0' is 1 or 2.
  set_corner(editor, which.back() - '0', pos);
}

void volume(Editor& editor, const std::string&) {
  const NodePos size = editor.region().size();
  editor.notify(cat("current region has a volume of ", whole_number(editor.volume()), " nodes (", size.x, "*", size.y,
                    "*", size.z, ")"));
}

constexpr Command kCommands[] = {
    {"/about", "", "Get information about the mod", about, ""},
    {"/inspect", "on/off/1/0/true/false/yes/no/enable/disable/<blank>", "Enable or disable node inspection", inspect},
    {"/reset", "", "Reset the region so that it is empty", reset},
    {"/mark", "", "Show markers at the region positions", show_markers},
    {"/unmark", "", "Hide markers if currently shown", hide_markers},
    {"/pos1", "", "Set Terramold region position 1 to the player's location", corner_here<1>},
    {"/pos2", "", "Set Terramold region position 2 to the player's location", corner_here<2>},
    {"/p", "set/set1/set2/get",
     "Set Terramold region, Terramold position 1, or Terramold position 2 by punching nodes, or display the current "
     "Terramold region",
     by_punching},
    {"/fixedpos", "set1/set2 x y z", "Set a Terramold region position to the position at (<x>, <y>, <z>)", fixedpos},
    {"/volume", "", "Display the volume of the current Terramold region", volume},
};

void describe_punched(Editor& editor, NodePos pos, Node node) {
  if (!editor.terramold.inspect.get(editor.player)) return;
  // Asked at each punch because the inspect flag stays set until it is erased, even if the player
  // loses the privilege meanwhile.
  if (!editor.engine.access.has(editor.player, "terramold"))
    return editor.notify("inspector: terramold privileges required");
  editor.notify(cat("inspector: ", editor.engine.items.name(node), " at ", format_pos(pos), " (param1=", node.param1,
                    ", param2=", node.param2, ") punched by ", editor.player.name(), " facing the ",
                    facing(editor.player), " axis"));
}

void select_punched(Editor& editor, NodePos pos) {
  Terramold& terramold = editor.terramold;
  // Must be a copy: the second branch changes the stored mode before it picks the corner, and
  // through a reference pos1 would already read as pos2 and set the wrong one.
  const std::string mode = terramold.set_pos.get(editor.player);
  if (mode == "prob") {
    terramold.prob_pos[editor.player] = pos;
    editor.player.show_form("prob_val_enter", Form().field("text", "", ""));
  } else if (!mode.empty()) {
    // pos1 becomes pos2 for the second punch, while pos1only and pos2 are used up. Two punches
    // after "set" therefore set corner 1, then corner 2, and a third sets nothing.
    mode == "pos1" ? void(terramold.set_pos[editor.player] = "pos2") : terramold.set_pos.erase(editor.player);
    set_corner(editor, mode == "pos2" ? 2 : 1, pos);
  }
}

}  // namespace

void register_selection_commands(Terramold& terramold) {
  register_commands(terramold, kCommands);
  // The hook keeps a reference to terramold, which must live as long as the hook can fire.
  terramold.engine.hooks.node_punched.add([&terramold](NodePos pos, Node node, Player& puncher) {
    run_for(terramold, puncher, [&](Editor& editor) {
      describe_punched(editor, pos, node);
      select_punched(editor, pos);
    });
  });
}

}  // namespace hollowdeep::terramold
