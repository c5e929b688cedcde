/*
 * Registers the wall sign and handles what players write on it. Construction gives the node a form
 * and an empty text; a submitted form goes to write_on_sign, which checks, cleans, logs and stores
 * the text.
 */
#include "mods/default/blocks/blocks.h"
#include "mods/default/blocks/node_rows.h"
#include "mods/default/default.h"
#include "mods/default/functions/reincarnator_guard.h"

namespace hollowdeep {
namespace {

constexpr NodeRow kSign{"default:sign_wall", "Sign", {"default_sign_wall.png"},
                        choppy(1000),        0,      {{"attached_node", 1}}};

std::string in_quotes(std::string_view text) { return cat('"', text, '"'); }

// Keeps both entries in step: the bare text refills the form, and the quoted one is shown when
// pointing at the sign.
void set_text(NodeMeta& meta, std::string_view text) {
  meta.set("text", text);
  meta.set("infotext", in_quotes(text));
}

void write_on_sign(Default& default_, NodePos pos, const Fields& fields, const Player& writer) {
  // Closing the screen submits no text.
  const std::string* typed = find_in(fields, "text");
  // Writing is refused wherever the writer would be forbidden to dig.
  if (!typed || reincarnator_forbids_digging(default_, writer.name(), pos)) return;

  // Cleaned before use, so that the log and the sign hold the same text.
  const std::string text = clean_text(*typed, Lines::several);
  default_.engine.log.print(cat(writer.name(), " wrote ", in_quotes(text), " to sign at ", format_pos(pos)));
  set_text(default_.engine.map.meta(pos), text);
}

}  // namespace

void register_sign(Default& default_) {
  NodeDef def = plant_from(kSign, node_sound_defaults(), Drawtype::signlike);
  // plant_from has already taken the inventory image from the first tile.
  def.wield_image = def.inventory_image;
  def.sunlight_propagates = true;
  mount_on_wall(def);
  def.on_construct = [&map = default_.engine.map](NodePos pos) {
    // The engine replaces ${text} with the metadata entry of that name, so the form opens with the
    // present text.
    map.meta(pos).set("formspec", Form().field("text", "", "${text}").text());
    set_text(map.meta(pos), "");
  };
  def.on_receive_fields = [&default_](NodePos pos, const Fields& fields, Player& sender) {
    write_on_sign(default_, pos, fields, sender);
  };
  register_node(default_.engine, def);
}

}  // namespace hollowdeep
