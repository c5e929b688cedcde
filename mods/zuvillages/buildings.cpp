#include "mods/zuvillages/buildings.h"

#include "mods/zuvillages/blueprint.h"

namespace hollowdeep::zuvillages {
namespace {

// How far a level of a foundation stays inside the building's low and high sides.
struct Inset {
  int low, high;
};

constexpr Inset kGroundInset{-1, 0};
constexpr Inset kAirInsets[] = {{0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}, {3, 3}, {3, 4}, {4, 4}};
constexpr int kFoundationDepth = std::size(kAirInsets);
constexpr int kLootPercent = 50;

void lay_foundation(Map& map, const ForcedSurface& surface, NodePos base, const Room& room) {
  const Node cobble = map.items().node("default:cobble");
  for (int depth = 0; depth < kFoundationDepth; ++depth) {
    const auto [low, high] = room.in_air ? kAirInsets[depth] : kGroundInset;
    for (const NodePos offset : Area{{low, -depth, low}, {room.l - 1 - high, -depth, room.w - 1 - high}})
      if (surface.stands_on_ground(map.get(base + offset))) map.set(base + offset, cobble);
  }
}

ItemStack draw_loot(const Default& d, Random& random, int percent) {
  const int count = random.between(1, 8);
  if (d.inditems.empty()) return {};
  const std::string& item = random.pick(d.inditems);
  const ItemDef* def = d.engine.items.find(item);
  if (def && def->type == ItemType::tool) return {item, 1, to_int(kMaxWear * (1 - percent / 100.0))};
  return {item, count};
}

// A slot takes no more than the item allows. What is left waits until every draw is made, for a slot that it took
// would change which slots the later stacks are drawn into; then it goes into the empty slots after the one drawn for
// it, and what finds none stays out of the chest.
struct LeftOver {
  int after;
  ItemStack stack;
};

void put_in_random_slot(const Items& items, Inventory& chest, Random& random, ItemStack stack,
                        std::vector<LeftOver>& left_over) {
  if (stack.empty() || std::ranges::none_of(chest.slots("main"), &ItemStack::empty)) return;
  int slot = 0;
  do slot = random.between(1, chest.size("main"));
  while (!chest.get("main", slot).empty());
  chest.set("main", slot, stack.take(std::max(items.stack_max(stack.name), 1)));
  if (!stack.empty()) left_over.push_back({slot, std::move(stack)});
}

void put_left_over(const Items& items, Inventory& chest, std::span<LeftOver> left_over) {
  const int size = chest.size("main");
  for (auto& [after, stack] : left_over) {
    const int limit = std::max(items.stack_max(stack.name), 1);
    for (int next = after % size + 1; !stack.empty() && next != after; next = next % size + 1)
      if (chest.get("main", next).empty()) chest.set("main", next, stack.take(limit));
  }
}

void fill_in(const Default& d, Inventory& chest, Random& random) {
  if (!chest.has_list("main")) return;
  std::vector<LeftOver> left_over;
  for (int tries = random.between(3, 20); tries > 0; --tries) {
    random.between(1, chest.size("main"));  // unused, but every later draw depends on it
    const int percent = random.between(1, 100);
    if (percent <= kLootPercent)
      put_in_random_slot(d.engine.items, chest, random, draw_loot(d, random, percent), left_over);
  }
  put_left_over(d.engine.items, chest, left_over);
}

void draw_room(Default& d, NodePos corner, const Room& room, std::span<const BlueprintNode> blueprint, Random& loot) {
  Engine& engine = d.engine;
  for (const NodePos offset : Area{{room.wi, 0, room.wi}, {room.l - room.wi, room.h, room.w - room.wi}})
    engine.actions.remove_node(corner + offset);

  for (const auto& [offset, node] : blueprint) {
    const NodePos pos = corner + offset;
    if (!engine.map.set(pos, node) || !contains(engine.items.name(node), "chest")) continue;
    fill_in(d, engine.map.inventory(pos), loot);
    engine.map.start_timer(pos, 1);  // which puts its lid on
  }
}

}  // namespace

void draw_rooms_base(Map& map, const ForcedSurface& surface, Village& village) {
  const int level = village.origin.y;
  for (Room& room : village.rooms) {
    const int ground = get_surface(map, village.at_height({room.x, 0, room.z}, level));
    room.in_air = level - ground > kMostDropToGround;
    room.real_y = room.in_air ? level : ground;
    lay_foundation(map, surface, village.base_of(room), room);
  }
}

void draw_rooms(Default& d, const Village& village, std::string_view blueprint_folder, Random& loot) {
  for (const Room& room : village.rooms) {
    const std::string path = cat(blueprint_folder, "/", room.file, ".plan");
    if (const auto blueprint = parse_blueprint(d.engine.items, read_file(path).value_or("")))
      draw_room(d, village.base_of(room).above(room.yo), room, *blueprint, loot);
    else
      d.engine.log.error(cat("cannot read the blueprint ", path));
  }
}

}  // namespace hollowdeep::zuvillages
