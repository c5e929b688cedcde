#pragma once

#include <set>

#include "mods/gstone/gstone.h"

namespace hollowdeep::gstone {

inline constexpr int MAX_HEAT = 50;

// A torch's heat counts the updates that it received in the last half second. Each comes off by a delayed call, and a
// stop or an unload loses those calls, so the times at which the heat comes off are kept with the torch as well, for
// as long as some is left to come off. A torch picks up what was lost when its block next wakes, or when it is next
// updated, whichever comes first; heat that no kept time accounts for comes off as it wakes.
class TorchHeat {
 public:
  explicit TorchHeat(Engine& engine);  // once for the game: it registers the waking

  int heat_up(NodePos pos) const;  // the heat with this update, at most MAX_HEAT + 1

 private:
  void wake(NodePos pos) const;
  void cool_down_at(NodePos pos, Millis due) const;
  void come_off(NodePos pos, Millis due) const;
  void catch_up(NodePos pos) const;

  Engine& engine_;
  // The cool-downs that are on their way in this run, by torch and time.
  std::shared_ptr<std::multiset<std::pair<NodePos, Millis>>> on_their_way_;
};

}  // namespace hollowdeep::gstone
