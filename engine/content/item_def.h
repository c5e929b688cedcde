#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/text.h"
#include "engine/content/groups.h"
#include "engine/content/item_stack.h"
#include "engine/content/node.h"
#include "engine/content/pointed.h"

namespace hollowdeep {

class Player;

// Records that units attach to a definition, one of each type. Copies of the definition share them.
class Extras {
 public:
  template <class Record>
  void set(Record record) {
    put(typeid(Record), std::make_shared<const Record>(std::move(record)));
  }
  template <class Record>
  const Record* find() const {
    return static_cast<const Record*>(get(typeid(Record)));
  }
  template <class Record>
  void erase() {
    put(typeid(Record), nullptr);
  }

 private:
  void put(std::type_index type, std::shared_ptr<const void> record);
  const void* get(std::type_index type) const;

  std::vector<std::pair<std::type_index, std::shared_ptr<const void>>> records_;
};

struct DigCapability {
  std::map<int, double> times;  // a node's rating in the group, to seconds
  int uses = 0;                 // digs that the engine's own dig action lets the tool last; 0 for no wear
  int max_level = 1;
};

struct ToolCapabilities {
  double full_punch_interval = 1;
  int max_drop_level = 0;
  NameMap<DigCapability> groups;
  Groups damage_groups;
};

// Changes `stack` in place; the engine then puts it back in the hand. Left unchanged, it is not written back, so an
// action may edit the player's inventory directly instead.
using ItemAction = std::function<void(ItemStack& stack, Player& user, const Pointed& pointed)>;

enum class ItemType { none, node, craft, tool };

struct ItemDef {
  // Out of line, so that each file that builds a definition does not compile them again.
  ItemDef();
  ItemDef(const ItemDef&);
  ItemDef(ItemDef&&) noexcept;
  ItemDef& operator=(const ItemDef&);
  ItemDef& operator=(ItemDef&&) noexcept;
  ~ItemDef();

  std::string name;                // set by the registry
  ItemType type = ItemType::none;  // set by the registry

  std::string description;
  std::string inventory_image;
  std::string wield_image;
  Vec3 wield_scale{1, 1, 1};
  int wield_light = 0;
  Groups groups;
  int stack_max = 0;  // 0 is replaced by the default: 1 for tools, else 99
  bool liquids_pointable = false;
  std::optional<double> range;
  std::optional<ToolCapabilities> tool_capabilities;

  ItemAction on_use;
  ItemAction on_place;                                                       // unset: Actions::place_item
  std::function<void(ItemStack& stack, Player& dropper, Vec3 pos)> on_drop;  // unset: the stack is spawned
  std::function<void(ItemStack& stack, Player& user, Node dug)> after_use;   // takes the place of dig wear

  Extras extras;
};

// The picture of a cube with these faces, for an inventory image.
std::string inventory_cube(std::string_view top, std::string_view left = {}, std::string_view right = {});

}  // namespace hollowdeep
