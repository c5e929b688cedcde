/*
 * Copies and moves regions node by node through carry(), and builds stacks as a chain of copies.
 * stack() turns a signed count into an offset for stack2(), whose Stacking object makes one copy
 * per call and schedules itself again, so later copies are still to come when stack2() returns its
 * total.
 */
#include "mods/terramold/core/operations.h"

namespace hollowdeep::terramold {
namespace {

Area shifted(const Area& region, Vec3 offset) {
  return within_limits(region.min.centre() + offset, region.max.centre() + offset);
}

// The walk goes against the offset, so where the two places overlap each node is read before it is overwritten.
template <class Vacate>
Count carry(Map& map, const Area& region, Vec3 offset, Vacate vacate) {
  const Area target = shifted(region, offset);
  keep_loaded(map, region);
  keep_loaded(map, target);

  const NodePos by = target.min - region.min;
  const auto carry_one = [&](NodePos pos) {
    const Cell cell(map, pos);
    // Must stand between the read and the write: earlier it would empty the node before it is
    // read, and later, with a zero offset, it would remove the node just written.
    vacate(pos);
    cell.write(map, pos + by);
  };
  const LinkedNodes linked(map, region);
  by < NodePos{} ? walk(region, carry_one) : walk_backwards(region, carry_one);
  linked.make_good([&](NodePos pos) { return pos + by; });
  return region.volume();
}

struct Stacking {
  Engine& engine;
  Area region;
  Vec3 offset;
  int amount;
  std::function<void()> finished;
  int made = 0;

  void operator()() {
    if (made >= amount) return finished ? finished() : void();
    // made goes up before this object is copied for the next call, so an offset of 5 gives 5, 10,
    // 15.
    copy(engine.map, region, offset * ++made);
    engine.after(0, *this);
  }
};

}  // namespace

Count copy(Map& map, const Area& region, Vec3 offset) {
  return carry(map, region, offset, [](NodePos) {});
}

Count move(Engine& engine, const Area& region, Vec3 offset) {
  return carry(engine.map, region, offset, std::cref(engine.actions.remove_node));
}

Count stack2(Engine& engine, const Area& region, Vec3 offset, int amount, std::function<void()> finished) {
  amount = std::max(amount, 0);
  // The result is dropped; the call puts the farthest copy through within_limits before a node is
  // written.
  shifted(region, offset * amount);
  Stacking{engine, region, offset, amount, std::move(finished)}();
  return region.volume() * amount;
}

Count stack(Engine& engine, const Area& region, Axis axis, int count) {
  const double length = region.size()[axis];
  return stack2(engine, region, along(axis, count < 0 ? -length : length), to_int(std::abs(double(count))));
}

}  // namespace hollowdeep::terramold
