/*
 * Tests generated land: biomes, ores, the start of a new player, the platform at the origin, cats
 * deep down, mine shafts and structures. Most tests make a world that is not flat, have a chunk
 * generated through find() or load(), and then look for nodes that must or must not be in it. The
 * result hangs on the seed and the position, so the chunks named here are ones known to hold what
 * is looked for. Worlds that are restarted are kept on disk.
 */
#include <filesystem>

#include "engine/map/voxel_buffer.h"
#include "engine/mapgen/mapgen.h"
#include "mods/default/mapgen/glimmerpaws.h"
#include "mods/default/mapgen/structures.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::Not;
using testing::SizeIs;

// Loading comes first, so that a caller may name land that has not been generated yet.
std::vector<NodePos> find(TestWorld& world, const Area& area, std::string node) {
  world.map().load(area);
  return world.map().find_in(area, world.engine().items.nodes({std::move(node)}));
}

TEST(GeneratedWorld, EveryBiomeAppears) {
  for (std::uint64_t seed : {1, 2}) {
    TestWorld world({.flat = false, .seed = seed});
    Mapgen& mapgen = world.engine().mapgen;
    const std::vector<std::string> names = mapgen.biome_names();
    // Adding or dropping a biome changes this count, which has to be updated with it.
    ASSERT_THAT(names, SizeIs(46));

    NameSet missing(names.begin(), names.end());
    // Samples 401 by 401 columns, 17 nodes apart, which spans -3400 to 3400 both ways. A biome too
    // rare to be hit by this grid would stay in `missing`.
    for (NodePos step : Area{{-200, 0, -200}, {200, 0, 200}}) missing.erase(mapgen.biome_at(step.times(17)));
    EXPECT_THAT(missing, IsEmpty());
  }
}

TEST(GeneratedWorld, ABiomeRegisteredAgainReplacesItsRecordButReachesTheGenerator) {
  TestWorld world;
  Mapgen& mapgen = world.engine().mapgen;
  // "grove" exists already. The record is keyed by name and so holds the new heat, while the list
  // of names keeps both registrations.
  mapgen.register_biome({.name = "grove", .heat = 12});
  EXPECT_EQ(mapgen.registered_biomes.at("grove").heat, 12);
  EXPECT_EQ(std::ranges::count(mapgen.biome_names(), "grove"), 2);
}

TEST(GeneratedWorld, ANewPlayerStandsOnDryLandNearTrees) {
  for (std::uint64_t seed : {1, 2, 3}) {
    TestWorld world({.flat = false, .seed = seed});
    auto ann = world.join("ann");
    const Vec3 start = ann->pos();
    world.step(1);

    // A start over air or inside a node would show here, since she would have moved within the
    // second.
    EXPECT_EQ(ann->pos(), start);
    EXPECT_GT(start.y, kSeaLevel);
    EXPECT_THAT(find(world, Area::around(node_at(start), 30), "default:tree"), Not(IsEmpty()));
  }
}

TEST(GeneratedWorld, TheUndergroundIsStoneWithEachOreInItsBand) {
  struct Case {
    const char* ore;
    int rich, barren;  // heights of chunks
  };
  TestWorld world({.flat = false});
  // The barren height is below the band for coal, iron and gold, and above it for the others:
  // diamond is there at -3500 but not yet at -140.
  for (const auto& [ore, rich, barren] : {Case{"default:stone_with_coal", -3500, -4200},
                                          {"default:iron", -50, -9000},
                                          {"default:gold", -300, -9000},
                                          {"default:stone_with_copper", -300, -50},
                                          {"default:stone_with_mese", -9000, -3500},
                                          {"default:mese", -9000, -300},
                                          {"default:stone_with_diamond", -3500, -140}}) {
    EXPECT_THAT(find(world, chunk_around({0, rich, 0}), ore), Not(IsEmpty())) << ore;
    EXPECT_THAT(find(world, chunk_around({0, barren, 0}), ore), IsEmpty()) << ore;
  }
  EXPECT_GT(find(world, chunk_around({0, -140, 0}), "default:stone").size(), 460'000u);
}

// Where two worlds differ first in a chunk, by its nodes and then by what its chests hold; "" where they do not.
std::string first_difference(TestWorld& one, TestWorld& other, const Area& chunk) {
  one.map().load(chunk);
  other.map().load(chunk);
  for (const NodePos pos : chunk) {
    const Node a = one.map().get(pos), b = other.map().get(pos);
    if (a != b) return cat(format_pos(pos), ": ", one.map().name(pos), " against ", other.map().name(pos));
  }
  // The chests of one world are enough, because the loop above has already found the same nodes in
  // both.
  for (const NodePos chest : one.map().find_in(chunk, one.engine().items.containing("chest")))
    for (int slot = 1; slot <= one.inventory(chest).size("main"); ++slot)
      if (one.inventory(chest).get("main", slot) != other.inventory(chest).get("main", slot))
        return cat("the chest at ", format_pos(chest));
  return "";
}

// Each of these chunks lies apart from the others, so that it is made alone, whichever came before it: at the surface,
// where decorations are placed twice; in the air above one, with a village; among the mine shafts; at a barrier layer;
// in the nether, at its top and within it.
TEST(GeneratedWorld, OneSeedGivesOneLandInAnyOrderAndAcrossARestart) {
  const Area kChunks[] = {chunk_around({208, 0, 128}),      chunk_around({1408, 0, 928}),
                          chunk_around({-992, 100, -1392}), chunk_around({3168, -140, 48}),
                          chunk_around({4368, -140, 528}),  chunk_around({0, -1000, 800}),
                          chunk_around({800, -5000, -800}), chunk_around({-400, -6000, -400})};
  TestWorld in_order({.on_disk = true, .flat = false}), reversed({.on_disk = true, .flat = false});
  for (const Area& chunk : kChunks) in_order.map().load(chunk);
  // With 8 chunks, those numbered 7 to 4 are made before the restart and 3 to 0 after it. The
  // index is signed so that it can pass below 0 and end the loop.
  for (int i = std::ssize(kChunks) - 1; i >= 0; --i) {
    reversed.map().load(kChunks[i]);
    if (i == std::ssize(kChunks) / 2) reversed.restart();
  }
  for (TestWorld* world : {&in_order, &reversed}) world->step(11);  // barrier layers come some seconds after their land

  // These chunks have to hold a village chest and rails, or the comparison below would say nothing
  // about villages and shafts.
  EXPECT_THAT(find(in_order, kChunks[2], "default:chest"), Not(IsEmpty()));
  EXPECT_THAT(find(in_order, kChunks[3], "default:rail"), Not(IsEmpty()));
  EXPECT_THAT(find(in_order, kChunks[4], "default:rail"), Not(IsEmpty()));
  for (const Area& chunk : kChunks) EXPECT_EQ(first_difference(in_order, reversed, chunk), "");
}

TEST(SpawnPlatform, StandsOverTheOriginWithStairsToTheGroundAndIsBuiltOnce) {
  TestWorld world({.on_disk = true, .flat = false});
  const Area column{{0, 0, 0}, {0, 300, 0}};
  const NodePos reincarnator{0, 20, 0};
  ASSERT_THAT(find(world, column, "ghosts:reincarnator"), testing::ElementsAre(reincarnator));
  EXPECT_THAT(find(world, {{-2, 19, -2}, {2, 22, 2}}, "default:stone"), SizeIs(33));
  // Each stair is followed from three nodes out at height 18, one out and one down at a time, for
  // as long as there is stone with air over it.
  for (NodePos outward : {NodePos{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}}) {
    NodePos step = outward.times(3).above(18);
    while (world.node(step) == "default:stone" && world.node(step.above()) == "air") step += outward.below();
    // From 18 to 10 is at least eight steps down. The node where the walk ended must not be air,
    // or the stair would stop short of the ground.
    EXPECT_LE(step.y, 10);
    EXPECT_NE(world.node(step), "air");
  }

  // The mark tells the first reincarnator from one built later in the same place.
  world.meta(reincarnator).set("mark", "first");
  world.restart();
  // The next find() generates this chunk again, after a restart at that, which must not bring the
  // platform a second time.
  world.map().delete_area(chunk_around({0, 100, 0}));
  EXPECT_THAT(find(world, column, "ghosts:reincarnator"), SizeIs(1));
  EXPECT_EQ(world.meta(reincarnator).get("mark"), "first");
}

TEST(Glimmerpaws, OneDeepChunkIn200GetsAHeadWithAStraightTail) {
  TestWorld world;
  // Both areas are a single node, at -6000 and at -5000, so a head can be looked for at `min`
  // alone.
  const Area deep{{0, -6000, 0}, {0, -6000, 0}}, shallow = deep.moved({0, 1000, 0});
  world.map().load(deep.grown(10));
  world.map().load(shallow);
  int cats = 0;
  for (std::uint64_t seed = 0; seed < 4000; ++seed) {
    generate_glimmerpaws(world.map(), seed, shallow);
    generate_glimmerpaws(world.map(), seed, deep);
    if (!world.map().is(deep.min, "default:glimmerpaw")) continue;
    ++cats;
    const NodePos ahead = facedir_to_dir(world.map().get(deep.min).param2);
    const std::vector<NodePos> tail = find(world, deep.grown(10), "default:glimmerpaw_rainbow");
    EXPECT_THAT(tail, SizeIs(AllOf(Ge(2), Le(10))));
    // A node three away must be exactly three steps along the head's direction. One off the line
    // fails: at an offset of 1, 0, 1 the distance of 1.41 is cut to 1, which gives another
    // position.
    for (NodePos pos : tail) EXPECT_EQ(pos, deep.min + ahead.times(int(distance(pos, deep.min))));
    // Without this the next seeds would find this head again and count it as theirs.
    world.fill(deep.grown(10), "default:stone");
  }
  // 4000 seeds at one in 200 make 20 on average; 8 to 32 are accepted.
  EXPECT_NEAR(cats, 20, 12);
  EXPECT_EQ(world.node(shallow.min), "default:stone");
}

// The first chunk at that height, going east, that has rails.
std::optional<Area> find_shafts(TestWorld& world, int y) {
  for (int east = 0; east < 30; ++east) {
    // Each try also goes 40 nodes along z, so the search runs slantwise and not along one row.
    const Area chunk = chunk_around({east * kChunkSize, y, 40 * east});
    if (!find(world, chunk, "default:rail").empty()) return chunk;
  }
  // After 30 chunks without rails the result is empty, and the callers' value() throws, which
  // fails their test.
  return {};
}

TEST(MineShafts, AreLevelTimberedCorridorsWithTorchesOnTheWalls) {
  TestWorld world({.flat = false});
  const Area chunk = find_shafts(world, -140).value();

  const std::vector<NodePos> rails = find(world, chunk, "default:rail");
  // The list cannot be empty, since find_shafts chose the chunk for its rails. Any rail will do as
  // the measure, because the check below wants them all at one height.
  const int level = rails.front().y;
  const auto at_level = [&](int up) { return testing::Each(testing::Field(&NodePos::y, level + up)); };
  EXPECT_THAT(rails, at_level(0));
  EXPECT_THAT(find(world, chunk, "default:cobweb"), Not(IsEmpty()));
  // One layer over the whole chunk, two nodes above the rails, where the timber crosses the
  // corridor.
  const Area roof{{chunk.min.x, level + 2, chunk.min.z}, {chunk.max.x, level + 2, chunk.max.z}};
  EXPECT_THAT(find(world, roof, "default:wood"), Not(IsEmpty()));
  for (NodePos torch : find(world, chunk, "default:torch")) EXPECT_GE(world.map().get(torch).param2, 2);
}

TEST(MineShafts, KeepInsideTheirWindowAndOffAndroid) {
  TestWorld plain({.flat = false});
  const Area chunk = find_shafts(plain, -140).value();
  EXPECT_THAT(find(plain, chunk.moved({0, kChunkSize, 0}), "default:cobweb"), IsEmpty());
  EXPECT_THAT(find(plain, chunk.moved({0, -5 * kChunkSize, 0}), "default:cobweb"), IsEmpty());

  // The window now begins at the bottom of the very chunk that has shafts by default, so that
  // chunk lies above it and must stay empty.
  TestWorld narrow({.settings = {{"shafts_start_altitude", cat(chunk.min.y)}}, .flat = false});
  EXPECT_THAT(find(narrow, chunk, "default:cobweb"), IsEmpty());
  TestWorld android({.flat = false, .platform = "Android"});
  EXPECT_THAT(find(android, chunk, "default:cobweb"), IsEmpty());
}

TEST(Structures, NameOnlyNodesThatExist) {
  TestWorld world;
  for (const auto& file : std::filesystem::directory_iterator(world.engine().unit_folder("default") + "/schematics")) {
    // value() makes a file that does not load fail the test as well. Names from other units are
    // passed over below.
    const Schematic structure = load_structure(world.engine(), file.path().filename().string()).value();
    for (const Schematic::Entry& entry : structure.legend) {
      if (entry.node.starts_with("default:")) {
        EXPECT_TRUE(world.engine().items.find_node(entry.node)) << entry.node;
      }
    }
  }
}

}  // namespace
}  // namespace hollowdeep
