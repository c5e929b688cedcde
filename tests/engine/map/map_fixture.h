/*
 * Gives the map tests a real map with its own registry, database, clock and random numbers, and
 * steps it by hand. A test defines nodes, chooses which land is kept active, and calls wait to let
 * time pass. Nothing moves between calls, so results depend only on the steps taken.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/events.h"
#include "engine/base/random.h"
#include "engine/map/voxel_buffer.h"
#include "engine/storage/database.h"
#include "engine/storage/world_folder.h"

namespace hollowdeep {

// A map on its own, of air, with "stone" registered. An error in the log fails the test unless the test clears it.
class MapFixture : public testing::Test {
 protected:
  static constexpr Millis kStep = 100;

  MapFixture() { open(); }
  ~MapFixture() override { EXPECT_THAT(errors, testing::IsEmpty()); }

  // Keeps only the database: the registry starts anew too.
  void restart() {
    map->save();
    database.commit();
    open();
  }

  void define(
      std::string_view name, const std::function<void(NodeDef&)>& describe = [](NodeDef&) {}) {
    NodeDef def;
    describe(def);
    items->register_node(name, std::move(def));
  }

  // The areas are remembered, since each step of wait passes them on again.
  void keep_active(std::vector<Area> areas) {
    kept = std::move(areas);
    map->update_blocks(players, kept);
  }

  void unload_all() {
    kept.clear();
    // The last argument makes land that nothing keeps go at once instead of lingering.
    map->update_blocks(players, kept, true);
  }

  void fill(const Area& area, std::string_view node) {
    VoxelBuffer buffer(*map, area);
    buffer.fill(area, items->node(node));
    buffer.write_to(*map);
  }

  void wait(double seconds) {
    // Goes in whole steps of 100 ms, rounding up: 0.25 seconds takes three.
    for (Millis left = to_millis(seconds); left > 0; left -= kStep) {
      clock.advance(kStep);
      map->run_timers(kStep);
      map->run_rules(kStep);
      map->run_liquids(kStep);
      map->update_blocks(players, kept);
      map->end_step();
    }
  }

  std::size_t count(std::string node) const { return map->find_in(kWholeMap, items->nodes({std::move(node)})).size(); }

  // Order matters from here on: the sink writes to the errors, the log uses the sink, the database
  // uses the folder, and the map, declared after them, is destroyed before them.
  std::vector<std::string> errors;
  EventSink sink = [this](const Event& event) { errors.push_back(event.text); };
  Log log{sink};
  WorldFolder folder{""};
  Database database{folder};
  Clock clock{0, 0.5, 0};
  Random random{1};
  std::optional<Items> items;
  std::optional<Map> map;
  std::vector<BlockPos> players;
  std::vector<Area> kept;

 private:
  void open() {
    // The old map refers to the registry, so it must go before the registry is replaced.
    map.reset();
    items.emplace();
    define("stone");
    map.emplace(*items, database, clock, random, log);
  }
};

inline constexpr Area kFirstBlock = area_of({0, 0, 0});

}  // namespace hollowdeep
