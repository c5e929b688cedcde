/*
 * Decides where and when mobs appear by themselves. Each rule in the table becomes a map rule,
 * which only queues the nodes it picks. A hook then runs the queue in random order at every step,
 * and the conditions are tested just before each spawn, so an attempt also counts the mobs that
 * earlier ones in the same step have made.
 */
#include "mods/rodi/spawn_rules.h"

namespace hollowdeep::rodi {
namespace {

constexpr double kRoundSeconds = 20;
constexpr TimeWindow kDay{0, 1}, kNight{0.7, 0.3};

// Counts the objects in the block of `pos` and the 26 around it. The search is a sphere reaching
// the corners of that cube, so it also finds objects outside, which the block test drops.
int objects_around(const Objects& objects, NodePos pos) {
  const Area blocks = Area::around(block_of(pos), 1);
  const Area middle = area_of(block_of(pos));
  const double to_corners = 1.5 * kBlockSize * std::sqrt(3.0);
  return int(
      std::ranges::count_if(objects.within((middle.min + middle.max).centre() / 2, to_corners),
                            [&](const Object* object) { return blocks.contains(block_of(node_at(object->pos()))); }));
}

// The cheapest tests come first.
bool may_spawn(const Engine& engine, const SpawnRule& rule, const NodeSet& near, NodePos pos, Node node) {
  const NodePos above = pos.above();
  // Below height 0 an underground rule ignores the time of day; from 0 upwards it keeps to its
  // window like the others.
  if (!rule.time.holds(engine.clock.time_of_day()) && !(rule.underground && above.y < 0)) return false;
  if (!rule.underground && above.y > rule.height) return false;
  if (const NodeDef& def = engine.map.def(above); def.registered && def.walkable) return false;
  // Objects of any sort count, not just mobs. With an `aocnt` of 2, a spawn still goes ahead
  // beside two others, but not beside three.
  if (objects_around(engine.objects, pos) > rule.aocnt) return false;
  // The 27 nodes searched lie one to three above the ground node. Sheep need at least 5 of them to
  // be of the rule's `near` nodes.
  if (std::ssize(engine.map.find_in(Area::around(above.above(), 1), near)) < rule.room) return false;

  // Where the light is not known, nothing spawns.
  const std::optional<int> light = engine.map.light(above);
  if (!light || *light > rule.light || *light < rule.light_min) return false;
  return !rule.spawn_func || rule.spawn_func(above, node);
}

// Rule by rule, the first kind would use up all the room for objects, and the later ones would never be seen.
void attempt_in_random_order(Rodi& rodi) {
  // The queue is emptied before anything runs, so whatever is queued meanwhile waits for the next
  // step.
  std::vector<std::function<void()>> attempts = std::exchange(rodi.spawn_attempts, {});
  for (; !attempts.empty(); attempts.pop_back()) {
    // Swaps a random attempt to the end, where it is run and then removed. Each one runs once, and
    // nothing has to be shifted.
    std::swap(attempts.back(), attempts[rodi.engine.random.between(0, int(attempts.size()) - 1)]);
    attempts.back()();
  }
}

}  // namespace

void register_spawn(Rodi& rodi, SpawnRule rule) {
  Engine& engine = rodi.engine;
  // For "rodi:sheep" the setting is "sheep_spawn". It turns off every rule of that kind, and a
  // missing setting means on.
  if (!engine.settings.get_bool(cat(kind_name(rule.name), "_spawn")).value_or(true)) return;

  const auto attempt = [&rodi, rule, near = engine.items.nodes(rule.near)](NodePos pos, Node node) {
    if (may_spawn(rodi.engine, rule, near, pos, node)) rodi.spawn_mob(pos.above(2), rule.name);
  };
  const auto queue = [&rodi, attempt](NodePos pos, Node node) {
    // The node is copied but `attempt` is referred to, inside the rule that the map keeps. That
    // rule must stay in place until the queue has run.
    rodi.spawn_attempts.push_back([&attempt, pos, node] { attempt(pos, node); });
  };
  engine.map.register_rule({rule.nodes, rule.near, kRoundSeconds, rule.chance, queue});
}

void register_spawn_rules(Rodi& rodi) {
  const std::string prairie = "default:prairie_dirt", grove = "default:grove_dirt", gray = "default:gray_dirt";
  const std::vector<std::string> ground{"group:cracky", "group:crumbly"};
  // name, nodes, room, light, light_min, chance, aocnt, height, time, underground
  const SpawnRule rules[] = {
      {"rodi:sheep", {prairie}, 5, 15, 5, 40, 2, 50, kDay},
      {"rodi:pig", {"default:mushroom_dirt", grove, "default:jungle_dirt"}, 4, 15, 5, 50, 2, 100, kDay},
      {"rodi:chicken", {grove, gray, prairie}, 3, 15, 5, 60, 2, 100, kDay},
      {"rodi:cow", {prairie, "default:green_dirt"}, 6, 15, 5, 50, 2, 100, kDay},
      {"rodi:skeleton", ground, 7, 8, 0, 40, 3, kMapLimit, kNight, true},
      {"rodi:zombie", {"group:crumbly"}, 7, 9, 0, 40, 3, 100, kNight},
      {"rodi:zombie", ground, 7, 9, 0, 40, 3, kMapLimit, kNight, true},
      {"rodi:skeleton", ground, 7, 8, 0, 30, 3, kMapLimit, kNight, true},
      {"rodi:wormhole", {gray}, 9, 10, 6, 30, 2, 100, kNight},
      {"rodi:wind_elemental", {"group:cutty"}, 4, 15, 5, 40, 2, 50, kDay},
      {"rodi:water_elemental", {"group:water"}, 4, 15, 5, 40, 2, 50, kDay},
  };
  // A kind may have several rules, as the zombie has for the surface and for underground; each is
  // drawn by its own chance.
  for (const SpawnRule& rule : rules) register_spawn(rodi, rule);
  rodi.engine.hooks.step.add([&rodi](double) { attempt_in_random_order(rodi); });
}

}  // namespace hollowdeep::rodi
