/*
 * Builds the parts that screens are assembled from. Frame derives its measures from the screen's
 * size, and a caller may overwrite them until form() reads them and returns a new Form. The other
 * functions return small forms to append to it.
 */
#include "mods/default/forms/pieces.h"

#include "mods/default/constants.h"

namespace hollowdeep {

// Images are measured in slots without the gaps between them, so an edge must be longer than the side that it covers.
Frame::Frame(double width, double height, bool fixed_size)
    : size{width, height},
      fixed_size(fixed_size),
      background{width + 0.4, height + 0.6},
      edge_length(width * 11.4 / 9),
      bottom_edge_y(height + 0.2),
      side_length(height + 1.5),
      right_side_x(width),
      right_corners_x(width - 0.03),
      bottom_corners_y(height + 0.165) {}

Form Frame::form() const {
  const Rect backdrop{-0.2, -0.25, background.x, background.y};
  // The tint goes straight after the file name, so it must bring its own separator; an empty one
  // leaves the image as it is.
  const auto tinted = [&](std::string_view image) { return cat(image, tint); };
  const std::string backdrop_image = tinted("textures_background.png");
  return Form(size.x, size.y, fixed_size)
      .append(screen_colours(colour))
      .append(background_is_image ? Form().image(backdrop, backdrop_image)
                                  : Form().background(backdrop, backdrop_image))
      .image({-0.15, -0.4, edge_length, edge_thickness}, tinted("textures_horz_edge2.png"))
      .image({-0.15, bottom_edge_y, edge_length, edge_thickness}, tinted("textures_horz_edge.png"))
      .image({-0.3, -0.2, 0.2, side_length}, tinted("textures_vert_edge.png"))
      .image({right_side_x, -0.2, 0.2, side_length}, tinted("textures_vert_edge2.png"))
      .image({-0.3, -0.4, top_corner.x, top_corner.y}, tinted("textures_edge1.png"))
      .image({right_corners_x, -0.4, top_corner.x, top_corner.y}, tinted("textures_edge2.png"))
      .image({right_corners_x, bottom_corners_y, bottom_corner.x, bottom_corner.y}, tinted("textures_edge3.png"))
      .image({-0.3, bottom_corners_y, bottom_corner.x, bottom_corner.y}, tinted("textures_edge4.png"));
}

Form screen_colours(std::string_view background) {
  return Form().bgcolor(background).listcolors({"#777777", "#cccccc", "#333333", "#555555", "#dddddd"});
}

Form sort_buttons(Vec2 first, Vec2 step) {
  // With the default arguments the buttons stand at x 9.2 and y 0, 1 and 2.
  const auto place = [&](int index) { return Rect{first.x + step.x * index, first.y + step.y * index}; };
  return Form()
      .button(place(0), "sort_horz", "=")
      .button(place(1), "sort_vert", "||")
      .button(place(2), "sort_norm", "Z");
}

// The upper list starts at index kMainWidth and so skips the hotbar, which is the first row of
// "main". The default offset of 3.2 leaves a gap of 0.2 below the three rows.
Form player_lists(Vec2 at, double hotbar_offset) {
  return Form()
      .list(kOwnInventory, "main", {at.x, at.y, kMainWidth, 3}, kMainWidth)
      .list(kOwnInventory, "main", {at.x, at.y + hotbar_offset, kMainWidth, 1});
}

Form armour_lists(Vec2 at) {
  Form form;
  // `at` is a copy, so stepping it down one row per slot does not reach the caller.
  for (const char* list : kArmourLists) form.list(kOwnInventory, list, {at.x, at.y++});
  return form;
}

}  // namespace hollowdeep
