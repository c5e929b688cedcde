/*
 * The tests drive the fixture's map through its public calls and read it back: node writes and the
 * actions they set off, meta and timers, buffers, searches and sight. Several compare the
 * addresses of meta records, which tells one shared record from two equal ones. Land has to be
 * loaded before a write takes hold. References to meta are relied on only until end_step(), so
 * tests that hold them call it before they move on to fresh records.
 */
#include "tests/engine/map/map_fixture.h"

namespace hollowdeep {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Nodes = MapFixture;

constexpr NodePos kSpot{1, 2, 3};

TEST_F(Nodes, UnloadedLandReadsAsIgnoreAndTakesNoWrites) {
  // Nothing written to unloaded land is put aside for later: once load() brings the block in, the
  // node is plain air without meta or timer.
  EXPECT_FALSE(map->set(kSpot, "stone"));
  map->meta(kSpot).set("key", "value");
  map->start_timer(kSpot, 1);
  EXPECT_EQ(map->name(kSpot), "ignore");
  EXPECT_EQ(map->loaded_blocks(), 0);

  map->load(kSpot);
  EXPECT_EQ(map->name(kSpot), "air");
  EXPECT_TRUE(map->read_meta(kSpot).empty());
  EXPECT_FALSE(map->timer(kSpot));
  EXPECT_FALSE(map->set(kSpot, "ignore"));

  map->load(Area::around({kMapLimit, 0, 0}, 1));
  EXPECT_TRUE(map->set({kMapLimit, 0, 0}, "stone"));
  EXPECT_FALSE(map->set({kMapLimit + 1, 0, 0}, "stone"));
}

TEST_F(Nodes, SettingRunsTheActionsInOrderAndSwappingRunsNone) {
  std::vector<std::string> seen;
  // Reads the map at the moment of the action, so each entry shows how far set() has come: name
  // and meta are both still old in on_destruct and both replaced by after_destruct.
  const auto note = [&](std::string_view action, NodePos pos) {
    seen.push_back(cat(action, " ", map->name(pos), " ", map->read_meta(pos).get("key")));
  };
  define("old", [&](NodeDef& def) {
    def.on_destruct = [&](NodePos pos) { note("destruct", pos); };
    def.after_destruct = [&](NodePos pos, Node) { note("after", pos); };
  });
  define("new", [&](NodeDef& def) { def.on_construct = [&](NodePos pos) { note("construct", pos); }; });
  map->load(kSpot);
  NodeMeta& meta = map->meta(kSpot);
  meta.set("key", "kept");
  map->start_timer(kSpot, 1);

  map->swap(kSpot, "new");
  map->swap(kSpot, "old");
  EXPECT_TRUE(map->timer(kSpot));
  map->set(kSpot, "new");
  // This reference dates from before the node was replaced, so the write goes to the record that
  // was let go and must not show at the new node.
  meta.set("key", "too late");

  EXPECT_THAT(seen, ElementsAre("destruct old kept", "after new ", "construct new "));
  EXPECT_FALSE(map->timer(kSpot));
  EXPECT_FALSE(map->read_meta(kSpot).has("key"));
}

TEST_F(Nodes, AnActionMayThrowOrDeleteItsOwnBlock) {
  define("bomb", [&](NodeDef& def) {
    def.on_construct = [](NodePos) { throw std::runtime_error("fizzle"); };
    def.on_destruct = [&](NodePos pos) { map->delete_area({pos, pos}); };
  });
  map->load(kSpot);
  EXPECT_TRUE(map->set(kSpot, "bomb"));
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("fizzle")));
  // Replacing the bomb runs on_destruct, which deletes the block in the middle of set(). The call
  // has to notice that and return false.
  EXPECT_FALSE(map->set(kSpot, "stone"));
}

TEST_F(Nodes, MetaHoldsNumbersAsText) {
  NodeMeta meta(*items);
  for (const double number : {0.1 + 0.2, 1.0 / 3, -1e-300, 100000.0}) {
    meta.set_float("n", number);
    EXPECT_EQ(meta.get_float("n"), number);
  }
  EXPECT_EQ(meta.get("n"), "100000");
  // get_int() reads the leading number and drops the rest: -2.9 goes towards zero to -2, nan gives
  // 0, and 1e30 is held at the largest int instead of overflowing.
  for (const auto& [text, whole] : {std::pair{"-2.9 apples", -2}, {"nan", 0}, {"1e30", 2147483647}, {"", 0}}) {
    meta.set("n", text);
    EXPECT_EQ(meta.get_int("n"), whole) << text;
  }
  EXPECT_TRUE(meta.empty());
}

TEST_F(Nodes, MetaAndTimersAreErasedByArea) {
  map->load(Area::around({}, 8));
  for (const NodePos pos : {NodePos{0, 0, 1}, {1, 0, -1}, {5, 0, 0}}) map->meta(pos).set_int("n", 1);
  map->start_timer({-1, 0, 0}, 1);

  // A node is cleared only if it lies in the area, -2 to 2 on each axis, and passes the test. {0,
  // 0, 1} meets both, {1, 0, -1} fails on z and {5, 0, 0} lies outside.
  map->erase_meta_and_timers(Area::around({}, 2), [](NodePos pos) { return pos.z >= 0; });
  EXPECT_TRUE(map->read_meta({0, 0, 1}).empty());
  for (const NodePos spared : {NodePos{1, 0, -1}, {5, 0, 0}}) EXPECT_EQ(map->read_meta(spared).get_int("n"), 1);
  EXPECT_FALSE(map->timer({-1, 0, 0}));
}

TEST_F(Nodes, ASharedMetaIsKeptOnceAndCopiedForTheNodeThatIsWritten) {
  map->load(Area::around({}, 8));
  NodeMeta record(*items);
  record.set("hidden", "stone");
  const SharedMeta shared(record);
  const NodePos a{0, 0, 0}, b{1, 0, 0}, c{-5, 0, 0};  // c in another block
  map->meta(a).set("own", "yes");
  for (const NodePos pos : {a, b, c}) map->share_meta(pos, shared);
  EXPECT_EQ(&map->read_meta(a), &*shared);
  EXPECT_EQ(&map->read_meta(c), &*shared);
  EXPECT_FALSE(map->read_meta(a).has("own"));

  const NodeMeta& held = map->read_meta(b);
  map->meta(b).set("hidden", "changed");
  // The inventory belongs to the record, so b's copy needs one of its own; otherwise this size
  // would show up at a and in shared as well.
  map->meta(b).inventory().set_size("main", 1);
  EXPECT_EQ(map->read_meta(b).get("hidden"), "changed");
  EXPECT_EQ(held.get("hidden"), "stone");
  map->erase_meta(c);
  EXPECT_TRUE(map->read_meta(c).empty());
  for (const NodeMeta* unchanged : {&map->read_meta(a), &*shared}) {
    EXPECT_EQ(unchanged->get("hidden"), "stone");
    EXPECT_TRUE(unchanged->inventory().lists().empty());
  }
}

// As a region file writes them: one node at a time, each from a record of its own. Equal ones are kept once in each
// block, as a block's load keeps them.
TEST_F(Nodes, LikeMetaWrittenNodeByNodeIsKeptOnce) {
  map->load(Area::around({}, 20));
  // Builds a new SharedMeta at each call, so nodes can come to share an address only if the map
  // compares contents.
  const auto record = [&](std::string_view hidden) {
    NodeMeta meta(*items);
    meta.set("hidden", hidden);
    return SharedMeta(meta);
  };
  for (int x = 0; x < 8; ++x) map->share_meta({x, 0, 0}, record(x == 5 ? "dirt" : "stone"));
  map->share_meta({0, 0, 3}, record("stone"));   // far off in the same block
  map->share_meta({-1, 0, 0}, record("stone"));  // in another block
  const auto meta_at = [&](int x, int z = 0) { return &map->read_meta({x, 0, z}); };
  for (const int x : {1, 2, 3, 4, 6, 7}) EXPECT_EQ(meta_at(x), meta_at(0)) << x;
  EXPECT_EQ(meta_at(0, 3), meta_at(0));
  // x = 5 differs in content, while x = -1 has equal content in another block, and equal records
  // written separately are merged only within one.
  for (const int x : {-1, 5}) EXPECT_NE(meta_at(x), meta_at(0)) << x;

  map->meta({1, 0, 0}).set("hidden", "sand");
  map->meta({1, 0, 0}).inventory().set_size("main", 1);
  for (const auto& [x, hidden] : {std::pair{0, "stone"}, {1, "sand"}, {2, "stone"}, {5, "dirt"}})
    EXPECT_EQ(map->read_meta({x, 0, 0}).get("hidden"), hidden) << x;
  EXPECT_TRUE(map->read_meta({2, 0, 0}).inventory().lists().empty());
}

// As the construct actions of a running game write them: a value for each node, which many nodes share.
TEST_F(Nodes, OneValueWrittenToManyNodesIsKeptOnceAndAgainAfterALoad) {
  map->load(Area::around({}, 20));
  const Area many{{0, 0, 0}, {15, 0, 12}};  // more than a short list holds
  for (const NodePos pos : many) map->set_meta_text(pos, "efficiency", "100");
  NodeMeta fresh(*items);
  fresh.set("efficiency", "100");
  map->share_meta({0, 5, 0}, SharedMeta(fresh));
  map->set_meta_text({3, 0, 3}, "efficiency", "70");
  map->meta({4, 0, 4}).set("text", "own");

  const auto expect_shared = [&] {
    // Looked up anew in each call, since an address from before restart() means nothing
    // afterwards. What has to hold is that the nodes agree with each other.
    const NodeMeta* first = &map->read_meta(many.min);
    for (const NodePos pos : many) {
      if (pos == NodePos{3, 0, 3} || pos == NodePos{4, 0, 4}) continue;
      ASSERT_EQ(&map->read_meta(pos), first) << pos.x << " " << pos.z;
    }
    EXPECT_EQ(&map->read_meta({0, 5, 0}), first);
    EXPECT_EQ(first->get("efficiency"), "100");
    EXPECT_EQ(map->read_meta({3, 0, 3}).get("efficiency"), "70");
    EXPECT_EQ(map->read_meta({4, 0, 4}).get("text"), "own");
    EXPECT_EQ(map->read_meta({4, 0, 4}).get("efficiency"), "100");
  };
  expect_shared();
  restart();
  map->load(Area::around({}, 20));
  expect_shared();
}

// A record that a caller may write through belongs to its node alone, and lasts the step though the node lets go.
TEST_F(Nodes, MetaHandedOutForWritingIsNeverShared) {
  map->load(Area::around({}, 8));
  const NodePos a{0, 0, 0}, b{1, 0, 0};
  // From here on a can be written through own at any moment, so a and b must not be joined below
  // although they are given the same text.
  NodeMeta& own = map->meta(a);
  map->set_meta_text(a, "key", "value");
  EXPECT_EQ(own.get("key"), "value");
  map->set_meta_text(b, "key", "value");
  ASSERT_TRUE(map->meta_to_share(a));
  map->share_meta({2, 0, 0}, *map->meta_to_share(a));
  own.set("key", "changed");
  for (const NodePos other : {b, NodePos{2, 0, 0}}) EXPECT_EQ(map->read_meta(other).get("key"), "value") << other.x;
  EXPECT_EQ(map->read_meta(a).get("key"), "changed");

  map->set(a, "stone");
  EXPECT_TRUE(map->read_meta(a).empty());
  own.set("key", "gone");  // reaches no node, and harms none
  EXPECT_EQ(own.get("key"), "gone");
  EXPECT_TRUE(map->read_meta(a).empty());
  // Ends the time in which own may be used. With no writer left over, a can share one record with
  // b again.
  map->end_step();
  map->set_meta_text(a, "key", "value");
  EXPECT_EQ(&map->read_meta(a), &map->read_meta(b));
}

// Read meta stays as its node had it for the rest of the step, even once the node has let go of a record that another
// node goes on to write.
TEST_F(Nodes, MetaReadStaysAsItWasWhenItsNodeLetsGo) {
  map->load(Area::around({}, 8));
  const NodePos a{0, 0, 0}, b{1, 0, 0};
  const std::pair<const char*, std::function<void()>> kWays[] = {
      {"erased", [&] { map->erase_meta(b); }},
      {"set", [&] { map->set(b, "stone"); }},
      {"written", [&] { map->meta(b).set("k", "b"); }},
      {"given a value", [&] { map->set_meta_text(b, "k", "b"); }},
      {"given another", [&] { map->share_meta(b, SharedMeta(NodeMeta(*items))); }},
  };
  for (const auto& [way, let_go] : kWays) {
    {
      NodeMeta meta(*items);
      meta.set("k", "1");
      // The braces end this handle, leaving a and b as the only holders. Once b lets go, a holds
      // the record alone, and a write made in place would change what read still shows.
      const SharedMeta shared(meta);
      map->share_meta(a, shared);
      map->share_meta(b, shared);
    }
    const NodeMeta& read = map->read_meta(b);
    let_go();
    map->meta(a).set("k", "a");
    EXPECT_EQ(read.get("k"), "1") << way;
    EXPECT_EQ(map->read_meta(a).get("k"), "a") << way;
    map->end_step();
  }
}

TEST_F(Nodes, MetaTakenToShareStaysAsItWasTaken) {
  map->load(Area::around({}, 8));
  const NodePos a{0, 0, 0}, b{3, 0, 0};
  EXPECT_FALSE(map->meta_to_share(a));
  map->meta(a).set("text", "");
  EXPECT_FALSE(map->meta_to_share(a));  // an empty record is no meta

  map->meta(a).set("text", "first");
  const NodeMeta* held = nullptr;
  {
    const std::optional<SharedMeta> taken = map->meta_to_share(a);
    map->share_meta(b, *taken);
    EXPECT_EQ(&map->read_meta(b), &**taken);
    held = &map->read_meta(b);
    // Both nodes write while taken still holds the record, so each moves to a copy and taken keeps
    // "first".
    map->meta(a).set("text", "second");
    map->meta(b).set("text", "third");
    EXPECT_EQ((**taken).get("text"), "first");
  }
  // What was read of the record lasts out the step, though the last to hold it has let go.
  EXPECT_EQ(held->get("text"), "first");
  EXPECT_EQ(map->read_meta(a).get("text"), "second");
  EXPECT_EQ(map->read_meta(b).get("text"), "third");
}

TEST_F(Nodes, ABufferWritesNodesAloneAndSkipsIgnore) {
  define("loud", [](NodeDef& def) { def.on_construct = [](NodePos) { ADD_FAILURE(); }; });
  fill({{-20, -1, -20}, {20, -1, 20}}, "stone");
  map->load(kSpot);
  map->meta(kSpot).set("key", "kept");

  // Cells left at ignore change nothing on the map, so only kSpot is written and the stone layer
  // at y = -1 stays whole.
  VoxelBuffer sparse(Area::around({}, 5), Node{kIgnore});
  sparse[kSpot] = items->node("loud", 3);
  sparse.write_to(*map);

  // Reading widens the area to whole blocks: -5 to 5 becomes -16 to 15, which is 32 nodes a side.
  // The buffer therefore sees 32 * 32 of the layer's 41 * 41 nodes.
  const VoxelBuffer read(*map, Area::around({}, 5));
  EXPECT_EQ(read.area(), (Area{{-16, -16, -16}, {15, 15, 15}}));
  EXPECT_EQ(read[kSpot], items->node("loud", 3));
  EXPECT_EQ(std::ranges::count(read.cells(), items->node("stone")), 32 * 32);
  EXPECT_EQ(count("stone"), 41 * 41);
  EXPECT_EQ(map->read_meta(kSpot).get("key"), "kept");
}

TEST_F(Nodes, AnAreaTooLargeChangesNothing) {
  EXPECT_THROW(map->load(kWholeMap), std::length_error);
  EXPECT_THROW(map->delete_area(kWholeMap), std::length_error);
  EXPECT_THROW(VoxelBuffer(*map, Area::around({}, 2'000'000)), std::length_error);
  EXPECT_EQ(map->loaded_blocks(), 0);
}

TEST_F(Nodes, SearchesAgreeWithLookingAtEveryNode) {
  const Area land = Area::around({}, 31);
  const auto anywhere = [&] { return NodePos{random.between(-9, 9), random.between(-9, 9), random.between(-9, 9)}; };
  map->load(land);
  const NodeSet stone = items->nodes({"stone"});
  std::vector<NodePos> placed;
  for (int round = 0; round < 60; ++round) {
    // Placed nodes lie at most 18 from the origin on each axis and the radius goes up to 13, so a
    // search reaches 31 at most and stays on loaded land.
    map->set(placed.emplace_back(anywhere().times(2)), "stone");
    if (round % 3 == 0) map->set(random.pick(placed), "air");

    const NodePos centre = round % 4 == 0 ? placed.back() : anywhere();
    const int radius = random.between(0, 13);
    std::vector<NodePos> all;
    std::optional<NodePos> nearest;
    for (const NodePos pos : Area::around(centre, radius)) {
      if (!stone.contains(map->get(pos))) continue;
      all.push_back(pos);
      // The centre does not count, and the strict comparison keeps the first of equally near nodes
      // in the area's order. find_near() has to settle ties the same way.
      if (pos != centre && (!nearest || distance(pos, centre) < distance(*nearest, centre))) nearest = pos;
    }
    ASSERT_EQ(map->find_in(Area::around(centre, radius), stone), all);
    ASSERT_EQ(map->find_near(centre, radius, stone), nearest);
  }
  EXPECT_EQ(map->find_near({31, 0, 0}, 1, items->nodes({"ignore"})), (NodePos{32, 0, 0}));
  EXPECT_EQ(map->find_near({}, 1'000'000, items->nodes({"absent"})), std::nullopt);
}

TEST_F(Nodes, AnythingButAirBlocksSight) {
  map->load(kFirstBlock);
  map->set({5, 1, 1}, "stone");
  EXPECT_EQ(map->sight_blocker({1, 1, 1}, {9, 1, 1}), (NodePos{5, 1, 1}));
  // Nodes are centred on whole coordinates: the one at 5 spans 4.5 to 5.5, so a line ending at 4.6
  // ends inside it and is blocked.
  EXPECT_EQ(map->sight_blocker({1, 1, 1}, {4.6, 1, 1}), (NodePos{5, 1, 1}));
  EXPECT_EQ(map->sight_blocker({1, 2, 1}, {1e9, 2, 1}), (NodePos{16, 2, 1}));
  // Steps of 3 look at x = 1, 4 and 7, and the stone between 4.5 and 5.5 is passed over unseen.
  EXPECT_TRUE(map->line_of_sight({1, 1, 1}, {9, 1, 1}, 3));
  EXPECT_TRUE(map->line_of_sight({1, 1, 1}, {1, 1, 1}, 0));
  EXPECT_FALSE(map->line_of_sight({1, 1, 1}, {NAN, 1, 1}));
}

}  // namespace
}  // namespace hollowdeep
