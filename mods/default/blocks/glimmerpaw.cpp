/*
 * Registers the head and the rainbow tail of the glimmer paw, two solid cubes that share cat_part
 * for their facing and sounds.
 */
#include "mods/default/blocks/blocks.h"
#include "mods/default/blocks/node_rows.h"

namespace hollowdeep {
namespace {

constexpr std::string_view kFur = "blocks_gleam_side.png";
constexpr std::string_view kRainbow = "blocks_gleam_rainbow.png";
// The suffix is a texture modifier that turns the picture by 90 degrees.
constexpr std::string_view kTurnedRainbow = "blocks_gleam_rainbow.png^[transformR90";

// clang-format off
constexpr NodeRow kHead{
    "default:glimmerpaw", "Glimmer Paw", {kFur, kFur, kFur, kFur, "blocks_gleam_back.png", "blocks_gleam_front.png"},
    cracky(30000 + gold_id), 1000, {{"helmet", 1}}};
// Five tiles are given for six faces, so the last one covers both back and front.
constexpr NodeRow kTail{
    "default:glimmerpaw_rainbow", "Glimmer Paw Rainbow",
    {kTurnedRainbow, kTurnedRainbow, kRainbow, kRainbow, "blocks_gleam_rainbow2.png"}, cracky(30000 + diamond_id), 500};
// clang-format on

NodeDef cat_part(const NodeRow& row) {
  NodeDef def = node_from(row, node_sound_defaults());
  def.param2 = Param2::facedir;
  def.is_ground_content = false;
  return def;
}

}  // namespace

void register_glimmerpaw(Engine& engine) {
  NodeDef head = cat_part(kHead);
  // Set on the head alone, which is why it is registered from a local copy.
  head.legacy_facedir_simple = true;
  register_node(engine, head);
  register_node(engine, cat_part(kTail));
}

}  // namespace hollowdeep
