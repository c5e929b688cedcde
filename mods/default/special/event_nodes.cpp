/*
 * Registers a visible and an invisible node that share one group, one editor and one greeting
 * rule. A right click opens the editor, whose answer writes both notes into the node's meta. The
 * rule measures how far each player is from the node and shows the note in the reader's language.
 * What a player has been shown is kept in `d.event_nodes`, by the node's serialized position.
 */
#include "mods/default/blocks/node_rows.h"
#include "mods/default/forms/node_screen.h"
#include "mods/default/forms/pieces.h"
#include "mods/default/player/language.h"
#include "mods/default/special/special.h"

// An event node shows its note to each player who comes close, once for each approach. Anyone may rewrite it.
namespace hollowdeep {
namespace {

// Between the two distances nothing changes, so a reader who shifts about near the node is not
// shown the note again: shown at 1.2, still remembered at 3, forgotten at 4.5, shown anew at the
// next 1.2.
constexpr double kShownWithin = 1.5;
constexpr double kForgottenBeyond = 4;

constexpr std::string_view kIcon = "textures_help_icon.png", kRim = "textures_help_icon_side.png";

// The meta keeps a note escaped for the form language.
struct Note {
  std::string_view key, field;

  std::string read(const NodeMeta& meta) const { return unescape_form_text(meta.get(key)); }
};

constexpr Note kRussian{"event_note_rus", "event_message_rus"}, kEnglish{"event_note_eng", "event_message_eng"};

// An upright badge with rounded corners.
NodeShape badge() {
  struct Band {
    double width, height;  // in 32nds
  };
  // The heights add up to 32, so the stack runs from 40 down to 8 without a gap. The first band
  // becomes a box from (-11, 39, -2) to (11, 40, 2).
  constexpr Band kBands[] = {{22, 1}, {26, 1}, {28, 1}, {30, 2}, {32, 22}, {30, 2}, {28, 1}, {26, 1}, {22, 1}};

  std::vector<Box> boxes;
  double top = 40;
  for (const auto [width, height] : kBands) {
    boxes.push_back({{-width / 2, top - height, -2}, {width / 2, top, 2}});
    top -= height;
  }
  return boxes_in(32, boxes);
}

Form editor_screen(const NodeMeta& meta) {
  return Form(12, 9)
      .button_exit({4.5, 8.6, 3, 0.5}, "confirm", "Сохранить")
      .textarea({0.2, 0.4, 12.2, 4}, kRussian.field, "Сообщение события", kRussian.read(meta))
      .textarea({0.2, 4.8, 12.2, 4}, kEnglish.field, "Event message", kEnglish.read(meta));
}

void answer_editor(Map& map, const Submission& submission, NodePos pos) {
  // The node may have been replaced while the editor was open, so its group is looked up again
  // before the meta is written. A field that is missing leaves its note as it was.
  if (!submission.has("confirm") || map.def(pos).groups["event_node"] == 0) return;
  for (const Note& note : {kRussian, kEnglish})
    if (const std::string* text = submission.find(note.field)) map.meta(pos).set(note.key, escape_form_text(*text));
}

Form note_screen(const Default& d, NodePos pos, const Player& reader) {
  const std::string note = (speaks_russian(d, reader) ? kRussian : kEnglish).read(d.engine.map.read_meta(pos));
  return Frame(12, 5)
      .form()
      .read_only_text({0.2, 0.4, 12.2, 4}, kRussian.field, replace_all(note, "#username#", reader.name()), 16,
                      "#ffffff")
      .button_exit({4.5, 4.1, 3, 1}, "noname", text_for(d, reader, {.en = "Proceed", .ru = "Продолжить"}));
}

void greet_newcomers(Default& d, NodePos pos) {
  const std::string key = notation::serialize(pos);
  for (Player* player : d.engine.objects.players()) {
    NameMap<int>& shown = d.event_nodes[*player];
    const double away = distance(player->pos(), pos);
    if (away > kForgottenBeyond)
      shown.erase(key);
    else if (away < kShownWithin && shown.emplace(key, 1).second)
      player->show_form(node_form_name("eventtriggered", pos), note_screen(d, pos, *player));
  }
}

}  // namespace

void register_event_nodes(Default& d) {
  Map& map = d.engine.map;
  NodeDef def =
      node_from({"default:event_node", "Event Node", {kRim, kRim, kRim, kRim, kIcon}, cracky(3000), kBlastProof});
  def.groups.set("event_node", 1);
  def.inventory_image = kIcon;
  def.drawtype = Drawtype::nodebox;
  def.node_box = badge();
  def.selection_box.fixed = {{{-0.5, 0.25, -1.0 / 16}, {0.5, 0.75, 1.0 / 16}}};
  def.param2 = Param2::facedir;
  def.use_texture_alpha = def.light_passes = def.sunlight_propagates = def.buildable_to = true;
  def.walkable = false;
  def.on_rightclick = [&map](NodePos pos, Node, Player& clicker, ItemStack&) {
    clicker.show_form(node_form_name("eventnode", pos), editor_screen(map.read_meta(pos)));
  };
  register_node(d.engine, def);

  // `def` is used again, so group, click handler and boxes carry over; thanks to the group the
  // rule below and the check in `answer_editor` cover this node too.
  def.name = "default:event_node_inv";
  def.description = "Event Node (Invisible)";
  def.drawtype = Drawtype::airlike;
  register_node(d.engine, def);

  map.register_rule(
      {.nodes = {"group:event_node"}, .interval = 2, .action = [&d](NodePos pos, Node) { greet_newcomers(d, pos); }});
  d.form_branches.event_node = std::bind_front(answer_editor, std::ref(map));
}

}  // namespace hollowdeep
