/*
 * Reads a screen's text back into what a player can see or act on: labels, images, slots, buttons,
 * tooltips and inputs. read_form cuts the text at closing brackets, Arguments cuts each element at
 * semicolons, and some arguments are cut again at commas. Escapes survive these cuts and are
 * removed only when a piece is taken out as text, since an earlier removal would turn escaped
 * marks into separators. Reader gathers the results in its form. Elements of an unknown kind or
 * with too few arguments are passed over, and the rest are still read.
 */
#include "engine/client/form_reader.h"

#include <algorithm>

namespace hollowdeep {
namespace {

using Input = FormContents::Input;

// The parts keep their escapes.
std::vector<std::string_view> split_unescaped(std::string_view text, char separator) {
  // These are views into the text, which must outlive them.
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\') {
      // Steps over the escaped character, so it never separates: "a\;b;c" gives "a\;b" and "c".
      ++i;
    } else if (text[i] == separator) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  // Added even when empty, so there is always at least one part; read_form relies on this when it
  // drops the last.
  parts.push_back(text.substr(start));
  return parts;
}

// The arguments of one element. Those past the end read as empty.
class Arguments {
 public:
  explicit Arguments(std::string_view text) : parts_(split_unescaped(text, ';')) {}

  std::size_t size() const { return parts_.size(); }
  std::string text(std::size_t i) const { return unescape_form_text(raw(i)); }
  std::optional<int> whole(std::size_t i) const { return parse_int(raw(i)); }

  std::optional<Vec2> pair(std::size_t i) const {
    const std::vector<std::string_view> numbers = split_unescaped(raw(i), ',');
    // Exactly two numbers, or nothing: "1,2,3" is no pair.
    if (numbers.size() != 2) return std::nullopt;
    const std::optional<double> x = parse_number(numbers[0]), y = parse_number(numbers[1]);
    return x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
  }

  std::vector<std::string> entries(std::size_t i) const {
    std::vector<std::string> texts;
    // Splitting an empty argument would give one empty entry, where a list without entries is
    // meant. Empty entries between commas are kept, as a selection counts rows.
    if (!raw(i).empty())
      for (const std::string_view entry : split_unescaped(raw(i), ',')) texts.push_back(unescape_form_text(entry));
    return texts;
  }

 private:
  std::string_view raw(std::size_t i) const { return i < parts_.size() ? parts_[i] : std::string_view(); }

  std::vector<std::string_view> parts_;
};

std::optional<InventoryLocation> read_location(std::string_view text, std::optional<NodePos> node) {
  using Kind = InventoryLocation::Kind;
  if (text == kOwnInventory) return InventoryLocation{};
  // These names mean the node that the screen belongs to, so they lead nowhere when none was
  // given.
  if (text == kThisNode || text == "context")
    return node ? std::optional(InventoryLocation{Kind::node, *node}) : std::nullopt;

  // The kind includes its colon. Without a colon, npos + 1 wraps to 0, so the kind is empty and
  // matches nothing below.
  const std::string_view kind = text.substr(0, text.find(':') + 1), rest = text.substr(kind.size());
  if (kind == "detached:") return InventoryLocation{.kind = Kind::detached, .name = std::string(rest)};
  const std::optional<Vec3> pos = kind == "nodemeta:" ? parse_pos(rest) : std::nullopt;
  return pos ? std::optional(InventoryLocation{Kind::node, node_at(*pos)}) : std::nullopt;
}

class Reader {
 public:
  explicit Reader(std::optional<NodePos> node) : node_(node) {}

  void read(std::string_view kind, const Arguments& args) {
    const std::size_t count = args.size();
    if (kind == "label" && count >= 2) label(args, args.text(1));
    if (kind == "image" && count >= 3) image(args);
    if (kind == "item_image" && count >= 3) form.item_images.push_back(args.text(2));
    if (kind == "tooltip" && count >= 2) form.tooltips[args.text(0)] = args.text(1);
    if (kind == "list" && count >= 4) slots(args);

    // Tells the buttons that also close the screen from the plain ones.
    const bool exits = kind.ends_with("_exit");
    if ((kind == "button" || kind == "button_exit") && count >= 4)
      form.buttons.push_back({args.text(2), args.text(3), "", exits});
    if ((kind == "image_button" || kind == "image_button_exit") && count >= 5)
      form.buttons.push_back({args.text(3), args.text(4), args.text(2), exits});
    if (kind == "item_image_button" && count >= 5)
      form.buttons.push_back({args.text(3), args.text(4), args.text(2), false, args.pair(0)});

    // A field of three arguments starts with its name; the longer shape has position and size
    // first, which puts the name at 2.
    if (kind == "field" && count == 3) text_input(Input::Kind::field, args, 0);
    if (kind == "field" && count >= 5) text_input(Input::Kind::field, args, 2);
    if (kind == "textarea" && count >= 5) text_input(Input::Kind::textarea, args, 2);
    if (kind == "checkbox" && count >= 3) checkbox(args);
    if (kind == "dropdown" && count >= 4) choice(Input::Kind::dropdown, args);
    if (kind == "textlist" && count >= 4) choice(Input::Kind::textlist, args);
  }

  FormContents form;

 private:
  void label(const Arguments& args, std::string text) {
    if (const std::optional<Vec2> at = args.pair(0)) form.labels.push_back({*at, std::move(text)});
  }

  void image(const Arguments& args) {
    const std::optional<Vec2> at = args.pair(0), size = args.pair(1);
    if (at && size && size->x == 1 && size->y == 1) form.images.push_back({*at, args.text(2)});
  }

  void slots(const Arguments& args) {
    constexpr int kMostSlots = 10'000;  // a side; keeps every product and sum within an int
    const std::optional<InventoryLocation> location = read_location(args.text(0), node_);
    const std::optional<Vec2> size = args.pair(3);
    // A start that is absent, empty or not a whole number counts as 0.
    const int start = args.whole(4).value_or(0);
    // The bound on start is 100,000,000, as is the largest product of two sides, so first +
    // columns * rows stays near 200,000,000 and fits an int.
    if (!location || !size || start < 0 || start > kMostSlots * kMostSlots) return;
    const auto side = [&](double length) { return std::clamp(to_int(length), 0, kMostSlots); };
    // The text counts slots from 0, but `first` counts from 1: start 8 with size 8,1 covers slots
    // 9 to 16. A negative side becomes 0 and shows no slot.
    form.slots.push_back({*location, args.text(1), start + 1, side(size->x), side(size->y)});
  }

  void text_input(Input::Kind kind, const Arguments& args, std::size_t name_at) {
    Input input{kind, args.text(name_at), args.text(name_at + 1), args.text(name_at + 2)};
    const bool read_only = args.text(7) == "true";
    // Only an input with a name that can be edited is kept as an input. The three-argument shape
    // has no argument 7, which reads as empty, so it is not read-only.
    if (!input.name.empty() && !read_only) return form.inputs.push_back(std::move(input));
    // Otherwise its texts are kept as labels at the input's position. A three-argument field
    // without a name has no position, so label drops them.
    for (const std::string& text : {input.label, input.value})
      if (!text.empty()) label(args, text);
  }

  void checkbox(const Arguments& args) {
    form.inputs.push_back(
        {Input::Kind::checkbox, args.text(1), args.text(2), args.text(3) == "true" ? "true" : "false"});
  }

  void choice(Input::Kind kind, const Arguments& args) {
    Input input{.kind = kind, .name = args.text(2), .entries = args.entries(3)};
    const int selected = args.whole(4).value_or(0);
    // Rows count from 1, and the value is the entry's text: row 2 of "a,b,c" gives "b". A row out
    // of range sets no value.
    if (selected >= 1 && selected <= std::ssize(input.entries)) input.value = input.entries[selected - 1];
    form.inputs.push_back(std::move(input));
  }

  std::optional<NodePos> node_;
};

}  // namespace

bool FormContents::shows(const InventoryLocation& location, std::string_view list, int slot) const {
  // Each range is half open, so a list with no columns or no rows shows no slot. The product fits
  // an int because Reader limits both sides.
  return std::ranges::any_of(slots, [&](const Slots& shown) {
    return shown.location == location && shown.list == list && slot >= shown.first &&
           slot < shown.first + shown.columns * shown.rows;
  });
}

FormContents read_form(std::string_view text, std::optional<NodePos> node) {
  std::vector<std::string_view> elements = split_unescaped(text, ']');
  elements.pop_back();  // what follows the last bracket is unfinished

  Reader reader(node);
  for (const std::string_view element : elements)
    if (const std::size_t open = element.find('['); open != element.npos)
      reader.read(trimmed(element.substr(0, open)), Arguments(element.substr(open + 1)));
  // The form is a member of a local object, so without the move it would be copied.
  return std::move(reader.form);
}

}  // namespace hollowdeep
