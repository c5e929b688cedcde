/*
 * Composes the furnace screens from a part they share: the idle text is made once in advance, the
 * active text anew for each pair of percentages.
 */
#include "mods/default/containers/furnace.h"
#include "mods/default/forms/pieces.h"

namespace hollowdeep {
namespace {

constexpr Rect kFire{2, 1.5};

Form common_part() {
  Frame frame(9, 8.2);
  frame.tint = "^[colorize:#4a4a4a:150";
  return frame.form().append(armour_lists()).append(sort_buttons()).append(player_lists({0, 4.2}));
}

}  // namespace

// The idle text is built from common_, which therefore has to stay declared first. Form(common_)
// works on a copy.
FurnaceScreens::FurnaceScreens()
    : common_(common_part()),
      furnace_inactive_formspec_(Form(common_)
                                     .image(kFire, "textures_fire_b.png")
                                     .image({3, 1.5, 2, 1}, "textures_arrow_bg.png^[transformR270")
                                     .text()) {}

// A burnt_percent of 25 gives a lowpart of 75, so the overlaid fire shrinks as fuel is used. The
// cycle passes cooked_percent as 1 to 100, which becomes 0 to 99.
std::string FurnaceScreens::active(int burnt_percent, int cooked_percent) const {
  return Form(common_)
      .image(kFire, cat("textures_fire_b.png^[lowpart:", 100 - burnt_percent, ":textures_fire_a.png"))
      .image({3.2, 1.5, 1.8, 1},
             cat("textures_arrow_bg.png^[lowpart:", cooked_percent - 1, ":textures_arrow_fg.png^[transformR270"))
      .text();
}

Form furnace_lists(NodePos pos, const FurnaceTrack& track) {
  const std::string furnace = node_inventory(pos);
  return Form()
      .list(furnace, track.fuel, {2, 2.5})
      .list(furnace, track.src, {2, 0.5})
      .list(furnace, track.dst, {5, 1, 2, 2});
}

}  // namespace hollowdeep
