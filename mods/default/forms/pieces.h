#pragma once

#include "engine/client/form.h"

// The pieces that most screens share: Frame(9, 7.2).form().append(sort_buttons()).append(player_lists({0, 3.2})).
namespace hollowdeep {

inline constexpr std::string_view kScreenColour = "#333333";

// The background, edges and corners around a screen. A screen that fits them differently changes the measures first.
struct Frame {
  Frame(double width, double height, bool fixed_size = false);

  Form form() const;  // a new screen of this size, with the colours and the frame

  Vec2 size;
  bool fixed_size;
  std::string_view colour = kScreenColour;
  std::string_view tint;  // an image modifier for the background, the edges and the corners
  Vec2 background;
  bool background_is_image = false;  // an image like the edges, and measured as they are
  double edge_length;                // of the top and bottom edges
  double edge_thickness = 0.2;
  double bottom_edge_y;
  double side_length;
  double right_side_x;
  Vec2 top_corner{0.25, 0.25}, bottom_corner{0.25, 0.25};
  double right_corners_x;
  double bottom_corners_y;
};

// The background and list colours alone.
Form screen_colours(std::string_view background = kScreenColour);

// "=", "||" and "Z", which sort_inv handles.
Form sort_buttons(Vec2 first = {9.2, 0}, Vec2 step = {0, 1});

// The three pack rows at `at`, and the hotbar row `hotbar_offset` further down.
Form player_lists(Vec2 at, double hotbar_offset = 3.2);

// The four armour slots in a column.
Form armour_lists(Vec2 at = {});

}  // namespace hollowdeep
