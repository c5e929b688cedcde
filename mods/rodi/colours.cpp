/*
 * Turns colour names and dyes into colour indexes, an index into its wool, and a mob's colour into
 * the textures of its coat. Both show functions end in show_coat, which reads *mob.colour
 * unchecked, so each makes sure first that a colour is set. A name or index that is not listed
 * comes out as white.
 */
#include "mods/rodi/colours.h"

namespace hollowdeep::rodi {
namespace {

// Dyes and wool call two of the colours by other names.
std::string_view wool_name(std::string_view colour) {
  return colour == "cyan" ? "teal" : colour == "violet" ? "purple" : colour;
}

void show_coat(Mob& mob, std::string_view body_prefix, std::string_view overlay_prefix) {
  const std::string body = cat(body_prefix, replace_all(mob.name(), ":", "_"));
  mob.appearance.textures = {
      cat(body, ".png^", overlay_prefix, "colour_overlay_", *mob.colour, ".png^", body, "_undyed.png")};
  mob.appearance.mesh = mob.kind.mesh;
}

}  // namespace

int colour_by_name(std::string_view name) {
  const auto found = std::ranges::find(colours, name);
  return found == std::end(colours) ? kWhite : int(found - colours);
}

int colour_of_dye(std::string_view item) {
  const std::string name = replace_all(kind_name(item), "_dye", "");
  // Searches by wool name first, so "teal_dye" gives cyan, 3. "cyan_dye" matches no wool name and
  // is then found under its own, also 3.
  const auto renamed = std::ranges::find(colours, std::string_view(name), wool_name);
  return colour_by_name(renamed == std::end(colours) ? std::string_view(name) : *renamed);
}

std::string wool_of_colour(int colour) {
  const bool listed = colour >= 0 && colour < std::ssize(colours);
  return cat("zuwool:", wool_name(colours[listed ? colour : kWhite]), "_wool");
}

void show_new_colour(Mob& mob) {
  if (!mob.kind.colouring || !mob.colour || mob.colour == mob.oldcolour) return;
  // Remembered so that the coat is rebuilt only after the next change.
  mob.oldcolour = mob.colour;
  show_coat(mob, "mobs_", "textures_");
}

void show_regrown_coat(Mob& mob) {
  if (mob.colour) show_coat(mob, "", "");
}

}  // namespace hollowdeep::rodi
