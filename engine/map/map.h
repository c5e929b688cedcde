#pragma once

#include <memory>

#include "engine/base/clock.h"
#include "engine/content/items.h"
#include "engine/map/node_meta.h"

namespace hollowdeep {

class Database;
class Log;
class Map;

inline constexpr int kBlockSize = 16;
// Blocks are addressed like nodes, one step to a block.
using BlockPos = NodePos;
constexpr BlockPos block_of(NodePos p) { return {p.x >> 4, p.y >> 4, p.z >> 4}; }
constexpr Area blocks_of(const Area& area) { return {block_of(area.min), block_of(area.max)}; }
constexpr Area area_of(BlockPos block) { return {block.times(16), block.times(16) + NodePos{15, 15, 15}}; }

// The most nodes that one call may load or buffer. Larger requests throw std::length_error and change nothing.
inline constexpr std::int64_t kMaxAreaVolume = 64'000'000;

// A periodic node callback: each matching node of the active blocks is visited once per interval, at a chance.
struct NodeRule {
  std::vector<std::string> nodes;       // ids and "group:" patterns
  std::vector<std::string> neighbours;  // when given, one of the 26 neighbours must match; tested after the chance
  double interval = 1;
  int chance = 1;  // one in so many
  std::function<void(NodePos pos, Node node)> action;
};

struct TimerState {
  double timeout = 0, elapsed = 0;
};

// Fills blocks that were never stored.
class BlockSource {
 public:
  virtual ~BlockSource() = default;
  // Must hand each of `wanted` (listed bottom-up) to Map::insert_generated, and may hand over more.
  virtual void generate(Map& map, std::span<const BlockPos> wanted) = 0;
};

// The nodes of the world with their meta and timers. Unloaded land reads as "ignore" and takes no writes; only the
// calls under "Loading" and voxel buffers bring land in.
class Map {
 public:
  Map(const Items& items, Database& database, const Clock& clock, Random& random, const Log& log);
  ~Map();

  const Items& items() const { return items_; }

  // Nodes

  Node get(NodePos pos) const;
  const NodeDef& def(NodePos pos) const { return items_.def(get(pos)); }
  const std::string& name(NodePos pos) const { return def(pos).name; }
  bool is(NodePos pos, std::string_view node) const;  // aliases resolved
  bool is_loaded(NodePos pos) const;

  // Runs the old node's destruct action, clears meta and timer, writes, then runs the post-removal and construct
  // actions. False, with nothing done, where the land is not loaded or the node is "ignore".
  // To remove a node use Actions::remove_node, which the game may have replaced.
  bool set(NodePos pos, Node node);
  bool set(NodePos pos, std::string_view node, int param2 = 0) { return set(pos, items_.node(node, param2)); }
  // Keeps meta and timer and runs nothing.
  bool swap(NodePos pos, Node node);
  bool swap(NodePos pos, std::string_view node) { return swap(pos, items_.node(node, get(pos).param2)); }  // and param2

  // Meta. The references stay valid to the end of the step, but one whose node was replaced no longer reaches the map.

  NodeMeta& meta(NodePos pos);  // for writing; in unloaded land the writes go nowhere
  const NodeMeta& read_meta(NodePos pos) const;
  Inventory& inventory(NodePos pos) { return meta(pos).inventory(); }
  void erase_meta(NodePos pos);
  // Writes one value as meta(pos).set would, but hands out no reference, so the node may go on sharing its record
  // with the nodes of its block that hold equal meta. Many nodes given one value cost a few bytes each.
  void set_meta_text(NodePos pos, std::string_view key, std::string_view value);
  // Replaces the node's meta by one that other nodes may hold too. Where a node of its block holds equal meta
  // already, the node shares that record instead, so that like meta written one node at a time is kept once.
  void share_meta(NodePos pos, const SharedMeta& meta);
  // The node's meta as it is now, to give to other nodes; nothing where it has none or it is empty.
  std::optional<SharedMeta> meta_to_share(NodePos pos) const;

  // Timers. They count only while their block is active.

  void start_timer(NodePos pos, double timeout, double elapsed = 0);
  void stop_timer(NodePos pos);
  std::optional<TimerState> timer(NodePos pos) const;
  void erase_meta_and_timers(const Area& area, const std::function<bool(NodePos)>& which);

  void register_rule(NodeRule rule);
  // Runs for each such node when its block becomes active, before its timers and rules do.
  void on_activation(std::vector<std::string> nodes, std::function<void(NodePos pos, Node node)> action);
  // The same, but only the first time after the block was loaded: what the game held in memory for its nodes may
  // have been lost since it was last active, at an unload or a stop, and never while it stayed loaded.
  void on_first_activation(NodeSet nodes, std::function<void(NodePos pos, Node node)> action);

  // Searches

  // Nearest first in the cube around `centre`, which is itself left out.
  std::optional<NodePos> find_near(NodePos centre, int radius, const NodeSet& nodes) const;
  std::vector<NodePos> find_in(const Area& area, const NodeSet& nodes) const;  // in Area's order
  // The first node that is not air, sampling every `step` from one point to the other. Nothing means a clear line.
  std::optional<NodePos> sight_blocker(Vec3 from, Vec3 to, double step = 1) const;
  bool line_of_sight(Vec3 from, Vec3 to, double step = 1) const { return !sight_blocker(from, to, step); }

  // 0 to 15, at the given time of day or else now. Nothing where the land is not loaded.
  std::optional<int> light(NodePos pos, std::optional<double> time_of_day = {}) const;
  void recompute_light(const Area& area);

  // Loading

  void load(const Area& area);  // loads or generates; the land then stays for at least 30 s
  void load(NodePos pos) { load(Area{pos, pos}); }
  // Keeps a node's block active until it is released as often as it was held, also across a restart.
  void force_load(NodePos pos);
  void release_force_load(NodePos pos);
  // Forgets the blocks that cover the area, their entities too, so that they are generated anew.
  void delete_area(const Area& area);
  bool is_active(NodePos pos) const;

  // For the server, the generator and the objects

  void set_source(BlockSource* source);
  bool is_generated(BlockPos block) const;  // loaded or stored
  // `cells` is 16³ nodes in Area's order, or one node for a block full of it. Wakes no liquid.
  void insert_generated(BlockPos block, std::span<const Node> cells);

  struct BlockListener {
    std::function<void(BlockPos)> activated, deactivated, deleted;
    std::function<void(const Area&)> changed;  // after nodes there were written, however that came about
  };
  void set_listener(BlockListener listener);

  void run_timers(Millis step);
  void run_rules(Millis step);
  void run_liquids(Millis step);
  // Makes active the blocks around each of `players`, those of the `kept` areas and the force-loaded ones, loads those
  // a little further out, and unloads what has gone unwanted for long enough, or all of it with `unload_now`.
  void update_blocks(std::span<const BlockPos> players, std::span<const Area> kept, bool unload_now = false);
  void end_step();  // frees the meta that was let go of after a reference to it was handed out
  void save();      // hands every changed block to the database
  std::size_t loaded_blocks() const;
  std::size_t active_blocks() const;
  // Running totals of the blocks that have come into memory, from the database or new, and roughly of what they take
  // there: for callers that pay for the land that they make the map load.
  struct Intake {
    std::uint64_t blocks = 0, bytes = 0;
  };
  Intake intake() const;

 private:
  friend class VoxelBuffer;
  struct State;

  const Items& items_;
  std::unique_ptr<State> state_;
};

}  // namespace hollowdeep
