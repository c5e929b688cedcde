/*
 * Chooses which buildings a village gets and where each stands on its square. Kinds are drawn
 * without replacement from a table, then corners are drawn until a free one turns up, and rooms
 * that find none are dropped. Both stages draw from the `Random` they are given, so adding,
 * removing or reordering a draw changes the village that a seed yields.
 */
#include "mods/zuvillages/layout.h"

#include <algorithm>
#include <span>

namespace hollowdeep::zuvillages {
namespace {

// A kind that is listed again is that much more likely, and may stand that often in one village.
constexpr BuildingKind mts[] = {
    {"Fountain", 11, 11, 8, 1, 1, "fountain"},
    {"Fountain", 11, 11, 8, 1, 1, "fountain"},
    {"Inn", 18, 11, 6, 1, 1, "inn"},
    {"Tall House", 8, 8, 13, -3, 2, "house_cellar_balcony"},
    {"Tall House", 8, 8, 13, -3, 2, "house_cellar_balcony"},
    {"Church", 10, 5, 12, 1, 1, "yore_church_replica"},
    {"Pyramid House", 8, 8, 8, 1, 2, "small_house_diagional_roof"},
    {"Backyard", 6, 9, 6, 1, 1, "yore_byard_houce_replica"},
    {"Library", 7, 9, 6, 1, 1, "yore_library_replica"},
    {"Pub", 10, 12, 7, 1, 1, "yore_pub_replica"},
    {"Small House", 6, 5, 5, 1, 1, "yore_small_houce_replica"},
    {"Small House", 6, 5, 5, 1, 1, "yore_small_houce_replica"},
    {"Small House", 6, 5, 5, 1, 1, "yore_small_houce_replica"},
    {"Spiky House", 6, 5, 5, 1, 1, "yore_small_houre_roof_replica"},
    {"Spiky House", 6, 5, 5, 1, 1, "yore_small_houre_roof_replica"},
    {"Smithey", 7, 10, 6, 1, 1, "yore_smithey_replica"},
    {"Hut", 6, 4, 6, 1, 1, "yore_very_small_house_replica"},
    {"Hut", 6, 4, 6, 1, 1, "yore_very_small_house_replica"},
};
// An index into `mts`, so it must move along when rows are put in or taken out above the inn.
constexpr int kInn = 2;
constexpr int kCornersTried = 10;

// Touching edges count as a clash: if b has x 16 and l 18, a must start at 35 or later or end by
// 15, unless z keeps them apart.
bool stand_apart(const Room& a, const Room& b) {
  return a.x > b.x + b.l || a.x + a.l < b.x || a.z > b.z + b.w || a.z + a.w < b.z;
}

void find_corner(Random& random, Room& room, std::span<const Room> earlier) {
  for (int tries = 0; tries < kCornersTried; ++tries) {
    const int lowest = tries == 0 ? 0 : 1;
    room.x = random.between(lowest, kSquareSide - room.l);
    room.z = random.between(lowest, kSquareSide - room.w);
    if (std::ranges::all_of(earlier, [&](const Room& other) { return stand_apart(room, other); })) return;
  }
  // The mark by which `choose_placement` knows that no try succeeded.
  room.x = room.z = -1;
}

}  // namespace

std::vector<Room> generate_rooms(Random& random, int count) {
  std::vector<BuildingKind> unused(std::begin(mts), std::end(mts));
  std::vector<Room> rooms;
  while (std::ssize(rooms) < count && !unused.empty()) {
    // The index of the inn holds only while the table is still whole, so the inn has to come
    // first.
    const auto row = unused.begin() + (rooms.empty() ? kInn : random.between(0, int(unused.size()) - 1));
    rooms.push_back({*row});
    unused.erase(row);
  }
  return rooms;
}

std::vector<Room> choose_placement(Random& random, std::vector<Room> rooms) {
  if (rooms.empty()) return rooms;
  // The inn, 18 by 11, gets x = 25 - 9 = 16 and z = 25 - 5 = 20.
  rooms[0].x = kSquareSide / 2 - rooms[0].l / 2;
  rooms[0].z = kSquareSide / 2 - rooms[0].w / 2;
  for (std::size_t i = 1; i < rooms.size(); ++i) find_corner(random, rooms[i], std::span(rooms).first(i));
  // The order of the rest is kept, and the paths rely on it to link neighbours in the list.
  std::erase_if(rooms, [](const Room& room) { return room.x < 0; });
  return rooms;
}

}  // namespace hollowdeep::zuvillages
