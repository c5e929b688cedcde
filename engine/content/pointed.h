#pragma once

#include <cstdint>

#include "engine/base/vec.h"

namespace hollowdeep {

// Names an object for longer than the current call. Ids are never used twice in a run, so the id of a removed entity,
// or of a player who has left, resolves to nothing.
struct ObjectId {
  std::uint32_t value = 0;

  explicit operator bool() const { return value != 0; }
  friend auto operator<=>(ObjectId, ObjectId) = default;
};

// What a player aims at.
struct Pointed {
  enum class Kind { nothing, node, object };

  Kind kind = Kind::nothing;
  NodePos under{};  // the node aimed at
  NodePos above{};  // its neighbour on the face aimed at
  ObjectId object{};

  static Pointed at_node(NodePos under, NodePos face = {0, 1, 0}) { return {Kind::node, under, under + face}; }
  static Pointed at_object(ObjectId id) { return {Kind::object, {}, {}, id}; }
  bool is_node() const { return kind == Kind::node; }
  bool is_object() const { return kind == Kind::object; }
};

}  // namespace hollowdeep
