/*
 * Follows blocks on their way between memory, database and generator: what a saved block keeps,
 * how damaged data is met, when land loads, activates and unloads, and when it is generated.
 * Restarting the fixture stands for a new run, in which only the database survives. The fixture's
 * wait drives the loading around players, and a stub generator records which blocks it was asked
 * for.
 */
#include "engine/base/bytes.h"
#include "engine/map/block_format.h"
#include "tests/engine/map/map_fixture.h"

namespace hollowdeep {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr NodePos kSpot{1, 2, 3};

// Fills each wanted block with stone and then runs the hook, still inside the generator call, so a
// case can act on the map at that point.
struct Source : BlockSource {
  std::vector<BlockPos> asked;
  std::function<void()> hook = [] {};

  void generate(Map& map, std::span<const BlockPos> wanted) override {
    const Node stone = map.items().node("stone");
    asked.insert(asked.end(), wanted.begin(), wanted.end());
    for (const BlockPos pos : wanted) map.insert_generated(pos, {&stone, 1});
    hook();
  }
};

class Loading : public MapFixture {
 protected:
  // Gives one block a bit of everything that is stored: params, a second node, metadata, an
  // inventory with a width, and a running timer.
  void furnish() {
    define("chest");
    map->load(kSpot);
    map->set(kSpot, Node{items->id("chest"), 7, 3});
    map->set(kSpot.above(), "stone");
    map->meta(kSpot).set("owner", "ann");
    map->inventory(kSpot).set_size("main", 4);
    map->inventory(kSpot).set_width("main", 2);
    map->inventory(kSpot).set("main", 3, ItemStack("pick", 1, 500, "sharp"));
    map->start_timer(kSpot, 5, 1.5);
  }

  Source source;
};

TEST_F(Loading, ABlockSurvivesARunThatDoesNotKnowItsNodes) {
  furnish();
  restart();
  map->load(kSpot);
  // Changes the block while "chest" is unknown, so it is written again in a run that cannot name
  // its definition.
  map->set(kSpot.below(), "stone");
  restart();
  // Registered first so that "chest" gets another id than before; the stored block must go by
  // name.
  define("takes_the_old_id");
  define("chest");
  map->load(kSpot);

  EXPECT_EQ(map->get(kSpot), (Node{items->id("chest"), 7, 3}));
  EXPECT_EQ(count("stone"), 2);
  EXPECT_EQ(map->read_meta(kSpot).get("owner"), "ann");
  EXPECT_EQ(map->inventory(kSpot).size("main"), 4);
  EXPECT_EQ(map->inventory(kSpot).width("main"), 2);
  EXPECT_EQ(map->inventory(kSpot).get("main", 3), ItemStack("pick", 1, 500, "sharp"));
  EXPECT_EQ(map->timer(kSpot).value().timeout, 5);
  EXPECT_EQ(map->timer(kSpot).value().elapsed, 1.5);
}

TEST_F(Loading, RunsOfLikeMetaShareOneCopyAgainAndPartWhenWritten) {
  map->load(kFirstBlock);
  for (int x = 0; x < 4; ++x) map->meta({x, 0, 0}).set("hidden", x < 3 ? "stone" : "dirt");
  restart();
  map->load(kFirstBlock);
  // Returns addresses, so the comparisons below ask whether it is the same copy and not merely an
  // equal one.
  const auto meta_at = [&](int x) { return &map->read_meta({x, 0, 0}); };
  EXPECT_EQ(meta_at(0), meta_at(1));
  EXPECT_EQ(meta_at(1), meta_at(2));
  EXPECT_NE(meta_at(2), meta_at(3));

  // Writing must give this node a copy of its own, or its neighbours would change too.
  map->meta({1, 0, 0}).set("hidden", "sand");
  for (const auto& [x, hidden] : {std::pair{0, "stone"}, {1, "sand"}, {2, "stone"}, {3, "dirt"}})
    EXPECT_EQ(map->read_meta({x, 0, 0}).get("hidden"), hidden) << x;
}

TEST_F(Loading, TheReaderRefusesTruncatedBlocksAndSurvivesGarbledOnes) {
  furnish();
  map->save();
  const std::string whole = database.read_block(Database::Layer::nodes, {}).value();
  // Left-over bytes are refused just as missing ones are.
  EXPECT_THROW(decode_block({}, whole + "x", *items), FormatError);
  for (std::size_t size = 0; size < whole.size(); ++size)
    EXPECT_THROW(decode_block({}, whole.substr(0, size), *items), FormatError) << size;

  for (int round = 0; round < 2000; ++round) {
    std::string garbled = whole;
    // One changed byte may still make a readable block. Then whatever was read must encode to
    // something that reads again; a FormatError is the only other outcome allowed.
    garbled[random.between(0, int(whole.size()) - 1)] = char(random.next());
    try {
      const std::string again = encode_block(*decode_block({}, garbled, *items), *items);
      EXPECT_NO_THROW(decode_block({}, again, *items));
    } catch (const FormatError&) {
    }
  }
}

TEST_F(Loading, ADamagedBlockIsReportedOnceAndLeftAlone) {
  database.write_block(Database::Layer::nodes, {0, 1, 0}, "rubbish");
  map->set_source(&source);
  players = {{0, 0, 0}};
  // Ten steps with the player beside the damaged block must not report it ten times.
  wait(1);
  // Neither this fill nor the generated block below may replace land that could not be read, or
  // the next save would overwrite the stored data.
  fill(area_of({0, 1, 0}), "air");
  const Node air;
  map->insert_generated({0, 1, 0}, {&air, 1});
  map->save();

  // Taking the errors out also clears them, as the fixture fails on any that remain.
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("(0,1,0)")));
  EXPECT_EQ(map->name({0, 16, 0}), "ignore");
  EXPECT_THAT(source.asked, testing::Not(testing::Contains(BlockPos{0, 1, 0})));
  EXPECT_EQ(database.read_block(Database::Layer::nodes, {0, 1, 0}), "rubbish");
}

TEST_F(Loading, LandFollowsAPlayerAndLingersThirtySeconds) {
  int active = 0;
  map->set_listener({.activated = [&](BlockPos) { ++active; }, .deactivated = [&](BlockPos) { --active; }});
  players = {{0, 0, 0}};
  wait(40);
  // Active land reaches two blocks from the player each way, 5 * 5 * 5, and loaded land three, 7 *
  // 7 * 7.
  EXPECT_EQ(active, 125);
  EXPECT_EQ(map->loaded_blocks(), 343);
  map->set(kSpot, "stone");

  players = {{100, 0, 0}};
  // Just short of thirty seconds the old land is still loaded but no longer active; the next 0.3
  // seconds take it past the limit.
  wait(29.9);
  EXPECT_EQ(active, 125);
  EXPECT_TRUE(map->is_loaded(kSpot));
  EXPECT_FALSE(map->is_active(kSpot));
  wait(0.3);
  EXPECT_EQ(map->loaded_blocks(), 343);

  map->load(kSpot);
  EXPECT_EQ(map->name(kSpot), "stone");
  wait(20);
  // Loading again restarts the thirty seconds, so the land is still there after forty.
  map->load(kSpot);
  wait(20);
  EXPECT_TRUE(map->is_loaded(kSpot));
}

// Land away from the players goes to the database a little at a time between saves; what a save commits is still
// the land as it stands then.
TEST_F(Loading, ChangedLandAwayFromPlayersIsStoredAsItStandsAtTheSave) {
  map->load(kSpot);
  map->set(kSpot, "stone");
  wait(1.5);
  // Already stored, though nothing has called save.
  ASSERT_TRUE(database.has_block(Database::Layer::nodes, block_of(kSpot)));
  // The block changes again after it was stored, so it has to be written once more.
  map->set(kSpot.above(), "stone");
  wait(1.5);
  map->set(kSpot, "air");
  restart();

  map->load(kSpot);
  EXPECT_EQ(map->name(kSpot), "air");
  EXPECT_EQ(map->name(kSpot.above()), "stone");
}

TEST_F(Loading, ForceLoadingCountsItsHoldersAcrossARestart) {
  // Releasing what nobody holds must not count below zero, or one of the two holds that follow
  // would be lost.
  map->release_force_load(kSpot);
  map->force_load(kSpot);
  map->force_load(kSpot.above());
  restart();
  // Both positions lie in the same block, so it had two holders and one is left.
  map->release_force_load(kSpot);
  wait(40);
  EXPECT_TRUE(map->is_active(kSpot));

  map->release_force_load(kSpot);
  wait(0.1);
  EXPECT_FALSE(map->is_active(kSpot));
  restart();
  wait(0.1);
  EXPECT_EQ(map->loaded_blocks(), 0);
}

TEST_F(Loading, GenerationGoesBottomUpAndSetsOffNoMore) {
  const NodePos stored{100, 0, 0}, unmade{200, 0, 0};
  // With no source set, this land is made of air and goes to the database; "unmade" never gets
  // there.
  map->load(stored);
  unload_all();
  map->set_source(&source);
  // Inside the generator, stored land may be loaded and the block just made may be changed, but
  // writing to land not yet made is dropped instead of starting another generation.
  source.hook = [&] {
    map->load(stored);
    fill({unmade, unmade}, "stone");
    fill({kSpot, kSpot}, "air");
  };
  map->load({{0, 0, 0}, {0, 16, 16}});

  // Both blocks at the lower height come before those above them.
  EXPECT_THAT(source.asked, ElementsAre(BlockPos{0, 0, 0}, BlockPos{0, 0, 1}, BlockPos{0, 1, 0}, BlockPos{0, 1, 1}));
  EXPECT_EQ(map->name(kSpot), "air");
  EXPECT_TRUE(map->is_loaded(stored));
  EXPECT_FALSE(map->is_generated(block_of(unmade)));
}

TEST_F(Loading, DeletedLandIsGeneratedAnew) {
  std::vector<std::string> heard;
  // Makes a callback that notes its own word, so the order of events can be compared.
  const auto hear = [&](std::string what) { return [&heard, what](BlockPos) { heard.push_back(what); }; };
  map->set_source(&source);
  map->set_listener({hear("activated"), hear("deactivated"), hear("deleted")});
  keep_active({kFirstBlock});
  furnish();
  map->save();

  // Naming one node deletes its whole block, the stored copy included.
  map->delete_area({kSpot, kSpot});
  wait(0.1);

  EXPECT_THAT(heard, ElementsAre("activated", "deactivated", "deleted", "activated"));
  // Stone from the generator, where the chest stood before.
  EXPECT_EQ(map->name(kSpot), "stone");
  EXPECT_TRUE(map->read_meta(kSpot).empty());
}

}  // namespace
}  // namespace hollowdeep
