#pragma once

#include "engine/base/box.h"
#include "engine/content/inventory.h"
#include "engine/content/item_def.h"

namespace hollowdeep {

class NodeMeta;
class Object;

// What a submitted form holds: field name to value. A pressed button is present; so is "quit" when the form closed.
using Fields = NameMap<std::string>;

enum class Drawtype {
  normal,
  airlike,
  liquid,
  flowingliquid,
  glasslike,
  glasslike_framed,
  allfaces,
  allfaces_optional,
  torchlike,
  torchlike_3d,
  signlike,
  plantlike,
  plantlike_displaced,
  firelike,
  fencelike,
  raillike,
  wirelike,
  nodebox,
  mesh,
};

enum class Param2 { none, facedir, wallmounted, flowingliquid };

struct Tile {
  // A vertical strip of frames, played over `seconds`.
  struct Animation {
    int frame_width, frame_height;
    double seconds;
  };

  Tile(const char* image) : image(image) {}
  Tile(std::string_view image) : image(image) {}
  Tile(std::string image, std::optional<Animation> animation = {}, bool backface_culling = true)
      : image(std::move(image)), animation(animation), backface_culling(backface_culling) {}

  std::string image;
  std::optional<Animation> animation;
  bool backface_culling = true;
};

// Fixed boxes turn with a node's facing. With none, and not wall-mounted, the shape is a full cube.
struct NodeShape {
  std::vector<Box> fixed;
  bool wallmounted = false;
  std::optional<Box> wall_top, wall_bottom, wall_side;
};

struct NodeSound {
  std::string name;  // "" for none
  double gain = 1;
};

struct NodeSounds {
  NodeSound footstep, dig, dug, place;
};

struct Liquid {
  enum class Type { none, source, flowing };

  Type type = Type::none;
  std::string source, flowing;  // the two nodes of this liquid
  int viscosity = 0;
  int range = 8;
  bool renewable = true;
};

struct Colour {
  int a = 0, r = 0, g = 0, b = 0;

  bool operator==(const Colour&) const = default;
};

// The entries are tried in order until `max_items` of them have dropped.
struct DropList {
  struct Entry {
    std::vector<std::string> items;
    int rarity = 1;                  // one in so many; 0 always drops
    std::vector<std::string> tools;  // any tool when empty; "~pick" stands for every id that contains "pick"
  };

  DropList() = default;  // drops nothing
  DropList(const char* item) : DropList(std::string(item)) {}
  DropList(std::string item);  // one item string; "" is one empty drop, which spawns nothing
  DropList(std::optional<int> max_items, std::vector<Entry> entries);

  std::optional<int> max_items;
  std::vector<Entry> entries;
};

// The engine acts on the groups `falling_node` and `attached_node`.
struct NodeDef : ItemDef {
  NodeDef();
  NodeDef(const NodeDef&);
  NodeDef(NodeDef&&) noexcept;
  NodeDef& operator=(const NodeDef&);
  NodeDef& operator=(NodeDef&&) noexcept;
  ~NodeDef();

  ContentId id = kIgnore;   // set by the registry
  bool registered = false;  // false for the stand-in of a name that nobody registered

  Drawtype drawtype = Drawtype::normal;
  std::vector<Tile> tiles, special_tiles;
  std::string mesh;
  double visual_scale = 1;
  int alpha = 255;
  bool use_texture_alpha = false;
  bool waving = false;
  Colour post_effect_color;
  NodeShape node_box;  // also what bodies collide with, when the drawtype is nodebox
  NodeShape selection_box;
  Param2 param2 = Param2::none;
  bool legacy_facedir_simple = false, legacy_wallmounted = false;

  bool light_passes = false;
  bool sunlight_propagates = false;  // sunlight falls through without fading
  int light_source = 0;

  bool walkable = true;
  bool pointable = true;
  bool diggable = true;
  bool climbable = false;
  bool buildable_to = false;
  bool floodable = false;
  bool is_ground_content = true;  // caves may carve it
  int drowning = 0;
  int damage_per_second = 0;
  Liquid liquid;
  NodeSounds sounds;
  std::optional<DropList> drop;    // unset: the node itself
  bool withstands_blasts = false;  // whatever it holds; see withstands_blast()

  std::function<void(NodePos pos)> on_construct;
  std::function<void(NodePos pos)> on_destruct;
  std::function<void(NodePos pos, Node old)> after_destruct;
  // `stack` still holds the item that was placed.
  std::function<void(NodePos pos, Player& placer, ItemStack& stack, const Pointed& pointed)> after_place_node;
  std::function<bool(NodePos pos, Player& digger)> can_dig;
  std::function<void(NodePos pos, Node node, Object* digger)> on_dig;  // unset: Actions::dig_node
  std::function<void(NodePos pos, Node old, const NodeMeta& old_meta, Object* digger)> after_dig_node;
  std::function<void(NodePos pos, Node node, Player& puncher)> on_punch;
  std::function<void(NodePos pos, Node node, Player& clicker, ItemStack& wielded)> on_rightclick;
  std::function<bool(NodePos pos, double elapsed)> on_timer;  // true runs the timer again
  // For the screen kept in the meta "formspec".
  std::function<void(NodePos pos, const Fields& fields, Player& sender)> on_receive_fields;
  InventoryRules inventory;
};

}  // namespace hollowdeep
