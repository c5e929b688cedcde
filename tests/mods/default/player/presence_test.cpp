/*
 * Checks which names may join, what a player is given on joining, and what is reset by a restart
 * or a respawn. Most tests prepare the tables of Default, let a join or step act on them, and
 * compare the player's inventory, HUD and physics with the tables afterwards. Whether something is
 * set before or after the join decides which path is tested.
 */
#include "mods/default/default.h"
#include "mods/default/player/physics.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// Keeps the order of the HUD elements, which callers should not rely on; the test below compares
// without order.
std::vector<std::string> waypoints(const Player& player) {
  std::vector<std::string> names;
  for (const auto& [id, element] : player.hud.elements())
    if (element.kind == HudElement::Kind::waypoint) names.push_back(element.name);
  return names;
}

TEST(Join, SetsThePlayerUp) {
  TestWorld world;
  auto ann = world.join("ann");

  EXPECT_EQ(ann->inventory.size("main"), 36);
  EXPECT_EQ(ann->inventory.size("wormhole"), 27);
  EXPECT_EQ(ann->inventory.size("boots"), 1);
  EXPECT_EQ(ann->hud.hotbar_slots, 9);
  EXPECT_EQ(ann->appearance.visual, "mesh");
  // Compares the whole struct, so a change to any other default field fails here too.
  EXPECT_EQ(ann->physics, Physics{.fall_tolerance = 5000});
  EXPECT_TRUE(ann->hud.find(world.default_().everyhud.get("ann").xp.b));
  EXPECT_THAT(world.log_lines(), Contains("Default language set to English"));
}

TEST(Join, RefusesReservedNames) {
  TestWorld world;
  Server& server = world.game().server;
  // The reserved word is found inside a longer name and in capitals.
  EXPECT_THAT(server.join("the_ADMIN").refusal, StartsWith("There are NO admins.\nIf you were a registered user"));
  EXPECT_THAT(server.join("Moderator2").refusal, StartsWith("There are NO moderators.\n"));
  EXPECT_EQ(server.join("xGasmlx").refusal, "wrong password.");
  // The hyphen splits the word, so this name is let in.
  EXPECT_TRUE(server.join("ad-min").player);
}

TEST(Join, ResetsLanguageAndPhysicsAndDressesAgainAfterARestart) {
  TestWorld world({.on_disk = true, .without = {"zuarmour"}});
  auto ann = world.join("ann");
  // Changes speed alone; the fall tolerance given at the join stays at 5000.
  ph_override(world.default_(), *ann, {.speed = 2});
  EXPECT_EQ(ann->physics, (Physics{.speed = 2, .fall_tolerance = 5000}));
  world.default_().lang["ann"] = "ru";

  world.restart();
  // The result is dropped: the handle taken before the restart is used again below and must lead
  // to the newly joined player.
  world.join("ann");

  EXPECT_EQ(world.default_().lang.get("ann"), "en");
  EXPECT_EQ(ann->physics.speed, 1);
  EXPECT_EQ(ann->appearance.mesh, "character.x");
  EXPECT_EQ(ann->animation.frames, (Vec2{0, 79}));
}

TEST(Join, RestoresTheWaypointsOfBeaconsThatMayStillShine) {
  TestWorld world;
  Default& d = world.default_();
  for (const Waypoint& waypoint :
       {Waypoint{.name = "lit", .world_pos = {2, 0, 0}}, Waypoint{.name = "gone", .world_pos = {3, 0, 0}},
        Waypoint{.name = "far", .world_pos = {9000, 0, 0}}}) {
    // This table holds HUD ids. The player has not joined yet, so 1 is no element of hers, and the
    // join has to store a real id, as the lookup of "lit" checks.
    d.warps["ann"][waypoint.name] = 1;
    d.warps_data["ann"][waypoint.name] = waypoint;
  }
  auto ann = world.join("ann");
  // The nodes are placed after the join and before the step, so "gone" is dropped by the later
  // check. Nothing is placed for "far", and its waypoint is kept.
  world.map().set({2, 0, 0}, "default:beacon_on");
  world.map().set({3, 0, 0}, "default:beacon_off");
  world.meta({3, 0, 0}).set("infotext", "gone");
  world.step(5);

  EXPECT_THAT(waypoints(*ann), UnorderedElementsAre("lit", "far"));
  EXPECT_EQ(ann->hud.find(d.warps["ann"]["lit"])->name, "lit");
  EXPECT_FALSE(d.warps["ann"].contains("gone") || d.warps_data["ann"].contains("gone"));
  EXPECT_EQ(world.meta({3, 0, 0}).get("infotext"), "");
}

TEST(Respawn, StartsHungerAndStatusAfresh) {
  TestWorld world({.settings = {{"enable_damage", "true"}}, .without = {"zuhunger", "ghosts"}});
  std::vector<bool> forced;
  // Stands in for the unit left out above. It must be set before the join, which makes the first
  // call, with force false; the respawn makes the second, with true.
  world.default_().services.init_hunger = [&](Player&, bool force) { forced.push_back(force); };
  auto ann = world.join("ann");
  world.default_().statuses["ann"].lava_damage = 3;

  ann->set_hp(0);
  world.step();

  EXPECT_THAT(forced, ElementsAre(false, true));
  EXPECT_EQ(world.default_().statuses.get("ann").lava_damage, 0);
}

}  // namespace
}  // namespace hollowdeep
