#pragma once

namespace hollowdeep {
class Engine;
struct Default;
}  // namespace hollowdeep

namespace hollowdeep::compatibility {

// Lets the ids in worlds of older versions stand for today's items, and names the map generator's base nodes.
// Some of its aliases are worked out from the items that are registered before it.
class Compatibility {
 public:
  Compatibility(Engine& engine, Default& default_);
};

}  // namespace hollowdeep::compatibility
