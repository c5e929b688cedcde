#pragma once

#include "mods/default/default.h"

namespace hollowdeep::tnt {

inline constexpr std::string_view kTnt = "tnt:tnt";  // the node, and the entity that it becomes when lit
inline constexpr std::string_view kSwayer = "tnt:swayer";

struct Blast {
  Vec3 centre;
  Object* effector;
  double power;

  double reach() const { return 2 * power; }
};

void strike_objects(Default& default_, const Blast& blast);
void break_nodes(Engine& engine, const Blast& blast);

// Turns the node into a burning fuse. Only its owner's fuse can be put out again.
void light(Engine& engine, NodePos pos, Object& lighter);

void register_fuse(Default& default_);
void register_swayer(Engine& engine);

}  // namespace hollowdeep::tnt
