/*
 * Checks how structs turn into notation values and back through their `visit_fields`. One struct
 * has a member of each supported shape, and the tests send it through text, feed it wrong types
 * and feed it containers with bad elements. Together they fix the rule that a bad field keeps its
 * old value, while a good container replaces the old one.
 */
#include "engine/base/binding.h"

#include <gtest/gtest.h>

#include "engine/base/text.h"

namespace hollowdeep::notation {
namespace {

struct Stop {
  NodePos pos;
  int waits = 3;

  // The names given here are the keys in the text, and the same function serves for encoding and
  // decoding.
  template <class Visitor>
  void visit_fields(Visitor&& visit) {
    visit("pos", pos);
    visit("waits", waits);
  }
  bool operator==(const Stop&) const = default;
};

struct Route {
  std::string name = "unnamed";
  bool open = false;
  double speed = 1;
  Vec2 icon;
  Vec3 start;
  std::optional<std::string> owner;
  std::vector<Stop> stops;
  NameMap<std::vector<bool>> signals;
  std::map<int, std::string> carts;
  NameSet riders;
  Value extra;

  template <class Visitor>
  void visit_fields(Visitor&& visit) {
    visit("name", name);
    visit("open", open);
    visit("speed", speed);
    visit("icon", icon);
    visit("start", start);
    visit("owner", owner);
    visit("stops", stops);
    visit("signals", signals);
    visit("carts", carts);
    visit("riders", riders);
    visit("extra", extra);
  }
  bool operator==(const Route&) const = default;
};

// Throws if the text does not read, so a typing slip in a test fails at once instead of passing as
// nil.
Value parsed(std::string_view text) { return read_value(text).value(); }

TEST(Binding, AStructSurvivesText) {
  // Every member differs from its default, so a field lost on the way shows up in the comparison.
  // The carts have keys 1 and 5 to cover a map with a gap.
  const Route route{.name = "north",
                    .open = true,
                    .speed = 2.5,
                    .icon = {1, 2},
                    .start = {0.5, 1, -2},
                    .owner = "ann",
                    .stops = {{{1, 2, 3}, 7}},
                    .signals = {{"a-b", {true, false}}},
                    .carts = {{1, "red"}, {5, "blue"}},
                    .riders = {"ann", "bob"},
                    .extra = Table{{"k", 1}}};
  Route restored;
  ASSERT_TRUE(decode(deserialize(serialize(encode(route))).value(), restored));
  EXPECT_EQ(restored, route);
  EXPECT_EQ(literal(encode(route.riders)), "{ann = true, bob = true}");
  // An empty optional leaves no key behind, rather than an empty string.
  EXPECT_TRUE(encode(Route{})["owner"].is_nil());
}

TEST(Binding, AbsentAndMistypedFieldsLeaveTheMemberAlone) {
  Route route{.owner = "ann", .riders = {"bob"}};
  const Route before = route;
  // Decoding a table succeeds even if no field fits. A vector that lacks a coordinate is refused
  // whole, so the x of 4 does not get into `icon`.
  EXPECT_TRUE(decode(parsed("{name = 5, open = 'yes', icon = {x = 4}, start = {x = 1, y = 2}, riders = 1}"), route));
  EXPECT_FALSE(decode("no table", route));
  EXPECT_EQ(route, before);
}

TEST(Binding, ContainersAreReplacedWithoutTheirBadElements) {
  Route route{.stops = {{}, {}}, .riders = {"old"}};
  // The stop given as 1 is dropped, while the other keeps its default `pos` and has 1e99 clamped
  // to the largest int. A rider set to false is no member, and "old" goes because the new table
  // replaces the set.
  decode(parsed("{stops = {1, {waits = 1e99}}, riders = {ann = true, bob = false}}"), route);
  EXPECT_EQ(route.stops, (std::vector<Stop>{{{}, std::numeric_limits<int>::max()}}));
  EXPECT_EQ(route.riders, NameSet{"ann"});
}

}  // namespace
}  // namespace hollowdeep::notation
