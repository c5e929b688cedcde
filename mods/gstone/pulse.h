#pragma once

#include <set>

#include "mods/gstone/gstone.h"

namespace hollowdeep::gstone {

// Ends the signal of a node that gives one for a moment. If the end is lost to a stop or an unload, it comes when the
// node's block is next active.
class Pulse {
 public:
  using End = std::function<void(NodePos pos)>;

  // `end` runs only while the cell still holds `active_node`.
  Pulse(Engine& engine, std::string_view active_node, End end);

  void end_after(double seconds, NodePos pos) const;

 private:
  struct State {
    End end;
    std::multiset<NodePos> running;
  };

  Engine& engine_;
  ContentId active_;
  std::shared_ptr<State> state_;
};

}  // namespace hollowdeep::gstone
