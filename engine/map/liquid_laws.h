#pragma once

#include "engine/map/block_table.h"

namespace hollowdeep {

// What a node should become, given the liquid around it.
class LiquidLaws {
 public:
  enum class Role : std::uint8_t { barrier, floodable, source, flowing };

  struct Traits {
    Role role = Role::barrier;
    ContentId source = kIgnore, flowing = kIgnore;
    int lowest_level = 0;  // past the highest level for a liquid that does not spread
    bool renewable = false;
    Millis pace = 0;  // the time that it takes to move one node

    bool is_liquid() const { return role == Role::source || role == Role::flowing; }
    bool may_change() const { return role == Role::floodable || role == Role::flowing; }
  };

  LiquidLaws(const Items& items, const BlockTable& blocks) : items_(items), blocks_(blocks) {}

  void refresh();  // catches up with the registry; needed before the others are used
  const Traits& traits(ContentId id) const { return traits_[id]; }
  const Traits& traits_at(NodePos pos) const { return traits(blocks_.node(pos).id); }
  Node settled(NodePos pos) const;
  bool borders_unloaded(NodePos pos) const;

 private:
  // What one liquid brings to a node.
  struct Supply {
    int level = -1;
    int sources = 0;
  };

  Traits traits_of(const NodeDef& def) const;
  Supply supply(NodePos pos, const Traits& liquid) const;
  std::optional<Node> filled(NodePos pos, const Traits& liquid) const;

  const Items& items_;
  const BlockTable& blocks_;
  std::vector<Traits> traits_;
  std::uint32_t revision_ = 0;
};

}  // namespace hollowdeep
