#pragma once

#include "engine/objects/player.h"

namespace hollowdeep {

// A form as it came back. Everything but the player is the client's word, the form name included.
struct Submission {
  Player& player;
  std::string_view form;  // "" for the inventory screen
  const Fields& fields;
  std::optional<NodePos> pos{};  // only from the handler of a screen kept in node meta

  bool has(std::string_view field) const { return fields.contains(field); }
  const std::string* find(std::string_view field) const { return find_in(fields, field); }
};

// The branches of sort_inv that belong to a node. The node's own file fills its branch as it registers the node, and
// sort_inv decides when each runs; an unfilled one does nothing.
struct FormBranches {
  using Branch = std::function<void(const Submission&)>;
  using NodeBranch = std::function<void(const Submission&, NodePos)>;  // runs only when there is a position

  // Each of these screens is handled by its branch alone.
  Branch teleport_pad;
  NodeBranch event_node, spawner, beacon;

  // A chest's screen was closed.
  NodeBranch close_chest;

  // These follow the general handling (sorting, closing), for every submission of their screen.
  NodeBranch locked_chest, shared_chest, reincarnator;
};

}  // namespace hollowdeep
