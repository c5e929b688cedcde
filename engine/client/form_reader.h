#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/client/form.h"

namespace hollowdeep {

// Whose inventory a list belongs to.
struct InventoryLocation {
  enum class Kind { own, node, detached };

  Kind kind = Kind::own;
  NodePos pos{};
  std::string name{};

  bool operator==(const InventoryLocation&) const = default;
};

// What a client would make of a form's text, with escapes undone.
struct FormContents {
  struct Label {
    Vec2 at;
    std::string text;
  };
  struct Button {
    std::string name, label, picture;  // the picture is an image or an item
    bool exits = false;
    std::optional<Vec2> item_at{};  // where it stands, if its picture is an item
  };
  struct Input {
    enum class Kind { field, textarea, dropdown, textlist, checkbox };

    Kind kind = Kind::field;
    std::string name, label, value;  // a dropdown's value is its selected entry
    std::vector<std::string> entries;
  };
  struct Slots {
    InventoryLocation location;
    std::string list;
    int first = 1, columns = 0, rows = 0;
  };

  std::vector<Label> labels;  // nameless and read-only text areas among them
  std::vector<Label> images;  // those of the size of one slot, by name
  std::vector<Button> buttons;
  std::vector<Input> inputs;
  std::vector<Slots> slots;
  std::vector<std::string> item_images;
  NameMap<std::string> tooltips;

  bool shows(const InventoryLocation& location, std::string_view list, int slot) const;
};

// Malformed elements are skipped. `node` is where the screen is kept, if it is kept in node meta.
FormContents read_form(std::string_view text, std::optional<NodePos> node = {});

}  // namespace hollowdeep
