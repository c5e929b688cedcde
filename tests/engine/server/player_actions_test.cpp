/*
 * Plays as one joined player on a flat world whose surface is at y -1, and checks what the
 * player's actions do to the map, the inventories and the open form. Tests register the nodes or
 * items they need, act through acts, and then read the engine's state. Refused actions either
 * throw ActionError or leave things as they were, and the tests tell the two apart.
 */
#include "tests/engine/server/bare_server.h"

namespace hollowdeep {
namespace {

using testing::ElementsAre;
using testing::Pair;

// The BareServer base is built before the members, so the server has started by the time ann
// joins, and acts comes after the player it is made from.
struct Playing : testing::Test, BareServer {
  void place(const ItemStack& stack, NodePos on, NodePos face = {0, 1, 0}) {
    ann.set_wielded(stack);
    acts.rightclick(Pointed::at_node(on, face));
  }

  Player& ann = join("ann");
  PlayerActions acts = as(ann);
};

TEST_F(Playing, DiggingNeedsACapabilityAndThePrivilege) {
  // Registered directly and not through add_node, which would add the "soft" group that the hand
  // can dig.
  engine.items.register_node("t:bedrock", {});
  engine.map.set({2, 0, 0}, "t:bedrock");
  EXPECT_THROW(acts.dig({2, 0, 0}), ActionError);
  EXPECT_THROW(acts.dig({2, 5, 0}), ActionError);

  ann.physics.efficiency = 3;
  // The hand needs 0.5 for this group, times the efficiency of 3.
  EXPECT_EQ(acts.dig({2, -1, 0}), 1.5);
  EXPECT_EQ(ann.inventory.count("main", "t:stone"), 1);

  engine.access.revoke("ann", "interact");
  acts.dig({3, -1, 0});
  EXPECT_EQ(engine.map.name({3, -1, 0}), "t:stone");
}

TEST_F(Playing, PlacingReplacesOnlyBuildableNodesAndYieldsToARightClickAction) {
  NodeDef grass, lever;
  grass.buildable_to = true;
  int clicks = 0;
  lever.on_rightclick = [&](auto&&...) { ++clicks; };
  add_node("t:grass", grass);
  add_node("t:lever", lever);
  engine.map.set({2, 0, 0}, "t:grass");
  engine.map.set({4, 0, 0}, "t:lever");

  place("t:stone 3", {2, 0, 0});
  EXPECT_EQ(engine.map.name({2, 0, 0}), "t:stone");
  EXPECT_EQ(ann.wielded().count, 2);

  // This click points at the stone under the lever, so the new stone would go where the lever
  // stands; nothing is placed and the lever is not clicked. The next one hits the lever itself.
  place("t:stone 3", {4, -1, 0});
  place("t:stone 3", {4, 0, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ann.wielded().count, 3);

  ann.controls.sneak = true;
  place("t:stone", {4, 0, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(engine.map.name({4, 1, 0}), "t:stone");
}

TEST_F(Playing, SandFallsAndTorchesDropWhenTheirSupportIsDug) {
  NodeDef sand, torch;
  sand.groups = {{"falling_node", 1}};
  torch.groups = {{"attached_node", 1}};
  torch.walkable = false;
  torch.param2 = Param2::wallmounted;
  add_node("t:sand", sand);
  add_node("t:torch", torch);
  engine.map.set({3, 4, 0}, "t:stone");
  // The sand comes to lie at y 5, 6 and 7 above a lone stone, with the torch on the side of the
  // middle one.
  for (int y : {4, 5, 6}) place("t:sand", {3, y, 0});
  place("t:torch", {3, 6, 0}, {1, 0, 0});
  ASSERT_EQ(engine.map.name({4, 6, 0}), "t:torch");

  acts.dig({3, 4, 0});
  step(30);

  EXPECT_THAT(engine.map.find_in({{3, -1, 0}, {3, 9, 0}}, engine.items.nodes({"t:sand"})),
              ElementsAre(NodePos{3, 0, 0}, NodePos{3, 1, 0}, NodePos{3, 2, 0}));
  ASSERT_EQ(engine.objects.entity_count(), 1u);
  // The qualified name is needed because the member as of BareServer hides the function of that
  // name.
  EXPECT_EQ(hollowdeep::as<ItemEntity>(engine.objects.entities()[0])->item(), "t:torch");
}

TEST_F(Playing, AUseActionThatAddsToTheWieldedSlotLosesNothing) {
  ItemDef seed;
  // The three seeds merge into the very slot that is being used: 5 - 1 + 3 = 7. Writing back a
  // copy of the stack after the action would leave 4.
  seed.on_use = [](ItemStack& stack, Player& user, const Pointed&) {
    stack.take();
    user.inventory.add("main", "t:seed 3");
  };
  engine.items.register_craftitem("t:seed", seed);
  ann.set_wielded("t:seed 5");
  acts.use({});
  EXPECT_EQ(ann.wielded(), "t:seed 7");
}

TEST_F(Playing, SubmittingSendsTheOtherFieldsAndAnExitButtonCloses) {
  Fields sent;
  engine.hooks.form.add([&](Player&, std::string_view, const Fields& fields) { return sent = fields, false; });
  ann.show_form("f", Form(5, 5).field({}, "name", "", "a;b").button({}, "stay", "Stay").button_exit({}, "go", "Go"));

  EXPECT_THROW(acts.submit({{"missing", ""}}), ActionError);
  acts.submit({{"stay", ""}});
  // The name field was not submitted, so its default is sent, with the semicolon intact, and the
  // button carries its label as the value.
  EXPECT_THAT(sent, ElementsAre(Pair("name", "a;b"), Pair("stay", "Stay")));
  acts.submit({{"go", ""}, {"name", "c"}});
  EXPECT_THAT(sent, ElementsAre(Pair("go", "Go"), Pair("name", "c"), Pair("quit", "true")));
  EXPECT_FALSE(ann.open_form);
}

TEST_F(Playing, ANodeScreenShowsCurrentMetaAndSubmitsToItsNodeAlone) {
  NodeDef sign;
  sign.on_receive_fields = [&](NodePos pos, const Fields& fields, Player&) {
    engine.map.meta(pos).set("text", fields.at("text"));
  };
  add_node("t:sign", sign);
  engine.hooks.form.add([](auto&&...) { return ADD_FAILURE(), false; });
  engine.map.set({2, 0, 0}, "t:sign");
  engine.map.meta({2, 0, 0}).set("formspec", "field[text;;${text}]");

  acts.rightclick(Pointed::at_node({2, 0, 0}));
  // Put into the form as it is, this text would close the field and add a button. It is set after
  // the screen was opened, so the contents must be made from the current meta.
  engine.map.meta({2, 0, 0}).set("text", "]button[0,0;1,1;x;x]");
  EXPECT_TRUE(acts.screen_contents().buttons.empty());
  acts.submit({{"text", "hi"}});
  EXPECT_EQ(engine.map.read_meta({2, 0, 0}).get("text"), "hi");
}

TEST_F(Playing, MovesAskBothEndsAndHonourPartialCounts) {
  add_node("t:dirt");
  int may_take = 99;
  Inventory& box = engine.detached.create(
      "box", {.allow_put = [](auto&) { return 4; }, .allow_take = [&](auto&) { return may_take; }});
  box.set_size("main", 2);
  const Slot own{"main", 1}, in_box{"main", 1, {.kind = InventoryLocation::Kind::detached, .name = "box"}};
  ann.set_wielded("t:stone 10");
  EXPECT_THROW(acts.move(own, in_box), ActionError);

  ann.show_form("box", Form(5, 5).list(detached_inventory("box"), "main", {0, 0, 1, 1}));
  // The box has two slots, but the form shows a list of one by one, so slot 2 is out of reach.
  EXPECT_THROW(acts.move(own, {"main", 2, in_box.location}), ActionError);
  EXPECT_EQ(acts.move(own, in_box), 4);
  EXPECT_EQ(ann.wielded(), "t:stone 6");

  ann.set_wielded("t:dirt 2");
  may_take = 3;
  // Different items swap places, which takes the whole stack of 4 out of the box. Leave for 3 is
  // not enough, so nothing moves.
  EXPECT_EQ(acts.move(own, in_box), 0);
  may_take = 4;
  EXPECT_EQ(acts.move(own, in_box), 2);
  EXPECT_EQ(ann.wielded(), "t:stone 4");

  may_take = InventoryRules::kEndless;
  // An endless source hands out its 2 dirt and keeps them.
  EXPECT_EQ(acts.move(in_box, {"main", 2}), 2);
  EXPECT_EQ(box.get("main", 1), "t:dirt 2");
}

TEST_F(Playing, CraftingNeedsRoomAndHandsOverReplacements) {
  for (const char* item : {"t:water", "t:bucket", "t:mud"}) engine.items.register_craftitem(item, {});
  engine.recipes.shapeless("t:mud 2", {"t:water"}, {{"t:water", "t:bucket"}});
  ann.inventory.set("craft", 5, "t:water 2");
  server.settle();
  EXPECT_EQ(ann.inventory.get("craftpreview", 1), "t:mud 2");

  ann.inventory.set_slots("main", std::vector<ItemStack>(32, "t:stone 99"));
  EXPECT_TRUE(acts.craft().empty());
  ann.inventory.clear("main");

  // One water is left in slot 5 after this craft, so the bucket goes to the main list. The next
  // craft empties the slot, and the bucket stays there.
  EXPECT_EQ(acts.craft(), "t:mud 2");
  EXPECT_EQ(ann.inventory.count("main", "t:bucket"), 1);
  acts.craft();
  EXPECT_EQ(ann.inventory.get("craft", 5), "t:bucket");
  EXPECT_EQ(ann.inventory.count("main", "t:mud"), 4);
}

}  // namespace
}  // namespace hollowdeep
