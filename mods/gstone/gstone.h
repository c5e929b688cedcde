#pragma once

#include <set>

#include "mods/default/default.h"
#include "mods/gstone/level_reader.h"

namespace hollowdeep::gstone {

inline constexpr int kFullLevel = 16;
inline constexpr int TICKS = 10;  // server steps between two runs of the tick queue

// A node joins the circuit by carrying this in its definition's extras.
struct Member {
  std::function<void(NodePos pos)> on_update;
  // When its block wakes, in place of on_update, for a part whose update does more than read its input.
  std::function<void(NodePos pos)> on_wake{};
};

// Signal circuits. Storing a level makes neighbours switch, and pistons among them move nodes, so a caller must read a
// cell again after set_level() or power().
class Gstone {
 public:
  Gstone(Engine& engine, Default& default_);

  // The level that a node receives from the cells at `rules`, 0 to 16.
  int get_level(NodePos pos, std::span<const NodePos> rules = default_rules) const { return reader_.level(pos, rules); }
  // Stores a level and wakes the neighbourhood, if the level differs or `force` is set.
  void set_level(NodePos pos, int level, bool force = false);
  // Adds a source's contribution to a full cube, or withdraws it when `amount` is negative.
  void power(NodePos from, NodePos to, int amount);
  void after_gstone_tick(std::function<void()> call) { tick_queue_.push_back(std::move(call)); }

  void update(NodePos pos) const;  // runs the node's `on_update`, if it has one
  // Turns a part into its other form, keeping param2 and meta. False when the part is no longer there.
  bool switch_form(NodePos pos, ContentId from, ContentId to) const;

  Engine& engine;

 private:
  void announce(NodePos pos);
  void place_update(NodePos pos);
  void dig_update(NodePos pos);
  void update_members_around(NodePos pos) const;
  void queue_fast_parts_around(NodePos pos);
  void update_if_fast(NodePos pos) const;
  void count_step();
  bool reads_loaded_land(NodePos pos) const;
  void wake(NodePos pos);
  void wake_those_left_asleep();

  LevelReader reader_{engine.map};
  const NodeSet members_;
  const NodeSet torches_ = engine.items.nodes({"gstone:torch_off", "gstone:torch_on"});
  const NodeSet wires_ = engine.items.nodes({"gstone:dust_off", "gstone:dust_on"});
  // These are never updated from within a level change, which is what lets a circuit loop back on itself.
  const NodeSet fast_ =
      engine.items.nodes({"gstone:torch_off", "gstone:torch_on", "gstone:dust_off", "gstone:dust_on"});

  std::vector<std::function<void()>> tick_queue_;
  std::set<NodePos> asleep_;  // parts whose block woke before the land beside it was loaded
  int steps_ = 0;
  int nesting_ = 0;
};

}  // namespace hollowdeep::gstone
