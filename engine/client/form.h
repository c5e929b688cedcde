#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/text.h"

namespace hollowdeep {

// Puts a backslash before each of \ [ ] ; and , and leaves out what no screen shows (clean_text, of several lines), so
// that a text that a player wrote, or that an older world kept, reaches a screen only as letters and line breaks.
std::string escape_form_text(std::string_view text);
std::string unescape_form_text(std::string_view text);

// Where an element lies, in form units.
struct Rect {
  double x = 0, y = 0, w = 1, h = 1;
};

// Inventory locations for Form::list.
inline constexpr std::string_view kOwnInventory = "current_player";
inline constexpr std::string_view kThisNode = "current_name";  // in a screen kept in node meta
std::string node_inventory(NodePos pos);
std::string detached_inventory(std::string_view name);

// Builds a screen in the form language. Names, labels and texts are escaped here, so callers pass them as they are.
class Form {
 public:
  Form() = default;  // a piece to append to another form
  Form(double width, double height, bool fixed_size = false);

  Form& bgcolor(std::string_view colour, bool fullscreen = false);
  Form& listcolors(const std::vector<std::string_view>& colours);
  Form& background(Rect rect, std::string_view image);
  Form& image(Rect rect, std::string_view image);
  Form& item_image(Rect rect, std::string_view item);
  Form& box(Rect rect, std::string_view colour);
  Form& label(Vec2 at, std::string_view text, std::string_view colour = {});
  Form& tooltip(std::string_view field, std::string_view text, std::string_view background = {},
                std::string_view colour = {});

  // `rect` is in slots; `start` counts from 0 and is left out of the text when not given.
  Form& list(std::string_view location, std::string_view list, Rect rect, std::optional<int> start = {});

  struct ButtonLook {
    bool noclip = false;
    bool border = true;
    std::string pressed_image{};
  };
  Form& button(Rect rect, std::string_view name, std::string_view label);
  Form& button_exit(Rect rect, std::string_view name, std::string_view label);
  Form& image_button(Rect rect, std::string_view image, std::string_view name, std::string_view label = {},
                     const std::optional<ButtonLook>& look = {});
  Form& item_image_button(Rect rect, std::string_view item, std::string_view name, std::string_view label = {});

  Form& field(Rect rect, std::string_view name, std::string_view label, std::string_view value);
  Form& field(std::string_view name, std::string_view label, std::string_view value);  // laid out by the client
  Form& textarea(Rect rect, std::string_view name, std::string_view label, std::string_view value);
  Form& read_only_text(Rect rect, std::string_view name, std::string_view text, int font_size, std::string_view colour);
  // `selected` counts from 1. A dropdown submits the chosen entry; a text list submits "CHG:" or "DCL:" and the row.
  Form& dropdown(Vec2 at, double width, std::string_view name, std::span<const std::string> entries, int selected);
  Form& textlist(Rect rect, std::string_view name, std::span<const std::string> entries,
                 std::optional<int> selected = {}, bool transparent = false);

  Form& append(const Form& piece) { return raw(piece.text_); }
  Form& raw(std::string_view form_text);  // text that is in the form language already

  const std::string& text() const { return text_; }

 private:
  Form& element(std::string_view kind, std::string_view arguments);

  std::string text_;
};

}  // namespace hollowdeep
