/*
 * Writes a screen as one string of elements such as label[1,2;Hello], appended in the order of the
 * calls. The builder methods lay out their arguments and hand them to element, which adds the kind
 * and the brackets but escapes nothing. Free texts therefore pass through escape_form_text first,
 * mostly by way of then. Each builder method returns the form itself, so calls can be chained.
 */
#include "engine/client/form.h"

namespace hollowdeep {
namespace {

std::string position(Vec2 at) { return cat(at.x, ',', at.y); }
// Two arguments, position and size: {0.5, 1, 8, 4} becomes "0.5,1;8,4".
std::string place(Rect rect) { return cat(rect.x, ',', rect.y, ';', rect.w, ',', rect.h); }
std::string_view flag(bool value) { return value ? "true" : "false"; }

// Each text as one more argument.
template <class... Texts>
std::string then(const Texts&... texts) {
  // Every text brings its own leading semicolon, so the result goes straight after a first
  // argument: "a" and "b;c" give ";a;b\;c". An empty text still leaves its semicolon, which keeps
  // later arguments in their places. The fold needs at least one text to compile.
  return (cat(';', escape_form_text(texts)) + ...);
}

template <class Texts>
std::string escaped_list(const Texts& texts, std::string_view separator) {
  std::vector<std::string> escaped;
  // Escaping comes before joining, so a comma inside an entry stays distinct from the commas
  // between entries.
  for (const auto& text : texts) escaped.push_back(escape_form_text(text));
  return join(escaped, separator);
}

std::string look_arguments(const std::optional<Form::ButtonLook>& look) {
  if (!look) return {};
  const std::string flags = then(flag(look->noclip), flag(look->border));
  // The pressed image is the last argument, so it can be left out without shifting another.
  return look->pressed_image.empty() ? flags : flags + then(look->pressed_image);
}

}  // namespace

std::string escape_form_text(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char letter : clean_text(text, Lines::several)) {
    // Testing single bytes is enough: in UTF-8 the bytes of longer letters are all 0x80 or above
    // and never equal one of these marks.
    if (letter == '\\' || letter == '[' || letter == ']' || letter == ';' || letter == ',') escaped += '\\';
    escaped += letter;
  }
  return escaped;
}

std::string unescape_form_text(std::string_view text) {
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Skips the backslash and takes the next character as it is, so "\;" gives ";" and a doubled
    // backslash gives one. A lone backslash at the very end has nothing to escape and is kept.
    if (text[i] == '\\' && i + 1 < text.size()) ++i;
    plain += text[i];
  }
  return plain;
}

std::string node_inventory(NodePos pos) { return cat("nodemeta:", pos.x, ',', pos.y, ',', pos.z); }

// The name is escaped here because Form::list writes its location as given.
std::string detached_inventory(std::string_view name) { return cat("detached:", escape_form_text(name)); }

Form::Form(double width, double height, bool fixed_size) {
  // Gives "size[8,9]", or "size[8,9,true]" for a fixed size.
  element("size", cat(width, ',', height, fixed_size ? ",true" : ""));
}

Form& Form::element(std::string_view kind, std::string_view arguments) {
  // A bare "]" in the arguments would end the element early, so callers must have escaped their
  // texts by now.
  text_.append(kind).append("[").append(arguments).append("]");
  return *this;
}

Form& Form::raw(std::string_view form_text) {
  text_ += form_text;
  return *this;
}

Form& Form::bgcolor(std::string_view colour, bool fullscreen) {
  return element("bgcolor", escape_form_text(colour) + then(flag(fullscreen)));
}

Form& Form::listcolors(const std::vector<std::string_view>& colours) {
  // Joined by semicolons, so each colour is an argument of its own, unlike the entries of a
  // dropdown.
  return element("listcolors", escaped_list(colours, ";"));
}

Form& Form::background(Rect rect, std::string_view image) { return element("background", place(rect) + then(image)); }

Form& Form::image(Rect rect, std::string_view image) { return element("image", place(rect) + then(image)); }

Form& Form::item_image(Rect rect, std::string_view item) { return element("item_image", place(rect) + then(item)); }

Form& Form::box(Rect rect, std::string_view colour) { return element("box", place(rect) + then(colour)); }

Form& Form::label(Vec2 at, std::string_view text, std::string_view colour) {
  return element("label", position(at) + then(text) + (colour.empty() ? "" : then(colour)));
}

Form& Form::tooltip(std::string_view field, std::string_view text, std::string_view background,
                    std::string_view colour) {
  // Arguments count by position, so both colours are written if either is given; a missing
  // background leaves an empty argument before the text colour.
  const bool coloured = !background.empty() || !colour.empty();
  return element("tooltip", cat(escape_form_text(field), then(text), coloured ? then(background, colour) : ""));
}

Form& Form::list(std::string_view location, std::string_view list, Rect rect, std::optional<int> start) {
  // The last semicolon stays without a start: "list[current_player;main;0,5;8,4;]".
  return element("list", cat(location, then(list), ';', place(rect), ';', start ? cat(*start) : ""));
}

Form& Form::button(Rect rect, std::string_view name, std::string_view label) {
  return element("button", place(rect) + then(name, label));
}

Form& Form::button_exit(Rect rect, std::string_view name, std::string_view label) {
  return element("button_exit", place(rect) + then(name, label));
}

Form& Form::image_button(Rect rect, std::string_view image, std::string_view name, std::string_view label,
                         const std::optional<ButtonLook>& look) {
  return element("image_button", cat(place(rect), then(image, name, label), look_arguments(look)));
}

Form& Form::item_image_button(Rect rect, std::string_view item, std::string_view name, std::string_view label) {
  return element("item_image_button", place(rect) + then(item, name, label));
}

Form& Form::field(Rect rect, std::string_view name, std::string_view label, std::string_view value) {
  return element("field", place(rect) + then(name, label, value));
}

Form& Form::field(std::string_view name, std::string_view label, std::string_view value) {
  // Without a rectangle the name comes first, and read_form tells this shape by its three
  // arguments.
  return element("field", escape_form_text(name) + then(label, value));
}

Form& Form::textarea(Rect rect, std::string_view name, std::string_view label, std::string_view value) {
  return element("textarea", place(rect) + then(name, label, value));
}

Form& Form::read_only_text(Rect rect, std::string_view name, std::string_view text, int font_size,
                           std::string_view colour) {
  // The text goes in as the value, after an empty label. The closing "true" is the eighth
  // argument, by which read_form knows a text that cannot be edited.
  return element("textarea", place(rect) + then(name, "", text, cat(font_size), colour, flag(true)));
}

Form& Form::dropdown(Vec2 at, double width, std::string_view name, std::span<const std::string> entries, int selected) {
  return element("dropdown", cat(position(at), ';', width, then(name), ';', escaped_list(entries, ","), ';', selected));
}

Form& Form::textlist(Rect rect, std::string_view name, std::span<const std::string> entries,
                     std::optional<int> selected, bool transparent) {
  // The row comes before the transparency, so a transparent list with no selection writes row 0:
  // ";0;true".
  const std::string state = selected || transparent ? cat(';', selected.value_or(0), ';', flag(transparent)) : "";
  return element("textlist", cat(place(rect), then(name), ';', escaped_list(entries, ","), state));
}

}  // namespace hollowdeep
