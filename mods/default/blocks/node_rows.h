#pragma once

#include "engine/content/node_def.h"
#include "mods/default/constants.h"
#include "mods/default/crafting/item_rows.h"
#include "mods/default/functions/sounds.h"

// Nodes as rows of constexpr tables, for every unit.
namespace hollowdeep {

// Dig ratings: a base, of which 10000 take 1.5 s, plus the tier id of the tool that is needed, if any.
constexpr GroupRating cracky(int rating) { return {"cracky", rating}; }
constexpr GroupRating crumbly(int rating) { return {"crumbly", rating}; }
constexpr GroupRating choppy(int rating) { return {"choppy", rating}; }
constexpr GroupRating cutty(int rating) { return {"cutty", rating}; }
constexpr GroupRating diggy(int rating) { return {"diggy", rating}; }

inline constexpr std::string_view kNoDrop = "";

// {"default:rock", "Rock", {"blocks_rocks_common.png"}, cracky(16000 + iron_id), 60, {{"stone", 2}}}
struct NodeRow {
  std::string_view id, description;
  ShortList<std::string_view, 6> tiles{};  // top, bottom, right, left, back, front; the last one given fills the rest
  GroupRating dig{};                       // unset: nothing can dig it
  int blast_resist = 0;
  GroupList groups{};
  std::optional<std::string_view> drop{};  // an item string; unset: the node itself
};

// Marks a definition as one whose nodes could hold a mineral in maps of the oldest format.
struct LegacyMineral {};

// Registers a table of plain cubes.
void register_nodes(Engine& engine, std::span<const NodeRow> rows, const NodeSounds& sounds);

// For a node that needs more than its row says: change the definition, then register it.
NodeDef node_from(const NodeRow& row, const NodeSounds& sounds = {});
// Not a cube: bodies and light pass through it, and the item shows its first tile.
NodeDef plant_from(const NodeRow& row, const NodeSounds& sounds = {}, Drawtype drawtype = Drawtype::plantlike);
void register_node(Engine& engine, const NodeDef& def);  // under the id of its row

// Hangs the node on the face that it is placed against.
void mount_on_wall(NodeDef& def);

// One of `item` for each rarity, at a chance of one in so many.
DropList chance_drops(std::string_view item, std::initializer_list<int> rarities);

// A box that stands in the middle of the node's floor. Both sizes are in nodes.
NodeShape standing_box(double width, double height);
// Boxes that are given in 1/`parts` of a node.
NodeShape boxes_in(int parts, std::span<const Box> boxes);

}  // namespace hollowdeep
