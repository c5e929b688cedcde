/*
 * Follows a player's items through death, ghost life and the return at an altar, and checks that
 * none vanish or multiply beyond the share the altar holds back. Each row of kCases names the
 * altar's materials, what the player starts with and what happens in between. The one
 * parameterized test builds the altar, counts the items, plays the row, reincarnates the player
 * and counts again. Counting goes by place: the player's own lists on one side, the ghost store,
 * chest and ground on the other.
 */
#include <map>

#include "engine/client/form_reader.h"
#include "mods/default/forms/summon.h"
#include "tests/mods/ghosts/ghost_world.h"

namespace hollowdeep {
namespace {

using namespace testing;

// Item id to count.
using Totals = std::map<std::string, int>;

// kBareAltar gets a reincarnator but no structure around it, so a return there fails to give the
// items back.
constexpr NodePos kAltar{20, 0, 0}, kBareAltar{40, 5, 0}, kChest{5, 0, 0};
constexpr Vec3 kBesideAltar{21, -0.5, 0};

const ItemStack kTool{"zutools:pick_stone", 1};

void add(Totals& totals, const ItemStack& stack) {
  // Empty stacks are skipped; otherwise they would add an entry of count 0 and make equal totals
  // compare unequal.
  if (!stack.empty()) totals[stack.name] += stack.count;
}

// Where the items are after a return: with the player, or anywhere else they could be (the ghost store, the chest, the
// ground).
struct Holdings {
  Totals pack, elsewhere;

  Totals all() const {
    Totals sum = pack;
    for (const auto& [item, count] : elsewhere) sum[item] += count;
    return sum;
  }
};

struct Afterlife : GhostWorld {
  // The 33 cells of the structure, floor first, in the given numbers of each material.
  void build(const std::vector<std::pair<const char*, int>>& materials) {
    std::vector<NodePos> cells;
    // The floor gives 5 x 5 = 25 cells, and the four corners, two nodes high, give 8 more.
    for (int x = -2; x <= 2; ++x)
      for (int z = -2; z <= 2; ++z) cells.push_back(kAltar + NodePos{x, -1, z});
    for (const int x : {-2, 2})
      for (const int z : {-2, 2})
        for (const int y : {0, 1}) cells.push_back(kAltar + NodePos{x, y, z});
    auto cell = cells.begin();
    // Materials fill the cells in the order listed, so the counts in a row must add up to exactly
    // 33.
    for (const auto& [material, count] : materials)
      for (int i = 0; i < count; ++i) world.fill(Area{*cell, *cell}, material), ++cell;
    ASSERT_EQ(cell, cells.end());
    world.set(kAltar, "ghosts:reincarnator");
  }

  void reincarnate_at(NodePos altar) {
    // The player stands beside kAltar even when another altar is used; the click names the node
    // itself.
    ann.go_to(kBesideAltar);
    ann->set_wield_slot(9);  // an empty hand, as a node in it would be placed
    ann.rightclick(altar);
    world.step(1.1);
    // Puts the ghostly blocks straight into the altar's slot, then presses the check button, and
    // the return button a step later.
    world.inventory(altar).set("gb_place", 1, {"ghosts:ghostly_block", 100});
    ann.submit({{"g_chk", ""}});
    world.step();
    ann.submit({{"g_rei", ""}});
    world.step(0.5);
  }

  void quick_reincarnation() {
    die();
    ann.submit({{"g_reinc", ""}});
    world.step();
  }

  void take_from_chest(int slot, int to) {
    // Again an empty hand, so the click opens the chest and does not place anything.
    ann->set_wield_slot(9);
    ann.rightclick(kChest);
    world.step(0.5);
    ann.move(node_slot(kChest, "main", slot), {"main", to});
    ann.close();
  }

  // Leaves the ecto in Wikki's slots, which are named after the player.
  void feed_wikki() {
    // Marks Wikki as already obtained, so that the player may open the summoning screen.
    d().got_wikki.set("ann");
    ann.forge("", {{"summon", ""}});
    // Reads the inventory's location from the screen itself, because its name depends on the
    // player.
    for (const FormContents::Slots& slots : read_form(ann.screen().text).slots)
      if (slots.list == "summon_ecto") ann.move({"main", 1}, {"summon_ecto", 1, slots.location});
    ann.close();
    ASSERT_EQ(ann.count("ghosts:ectoplasm"), 0);
  }

  Holdings holdings() {
    Holdings seen;
    // Two lists are left out as they hold no items of their own: the crafting preview shows a
    // result not yet made, and the summon list is a copy. Counting them would report items twice.
    for (const Inventory::List& list : ann->inventory.lists())
      if (list.name != "craftpreview" && list.name != kSummonCopyList)
        for (const ItemStack& stack : list.slots) add(seen.pack, stack);
    // There may be no store for the player, in which case nothing is added.
    if (const auto* store = d().ginvs.find("ann"))
      for (const auto& [list, texts] : *store)
        for (const std::string& text : texts) add(seen.elsewhere, text);
    for (const Inventory::List& list : world.inventory(kChest).lists())
      for (const ItemStack& stack : list.slots) add(seen.elsewhere, stack);
    for (const std::string& item : world.dropped_items()) add(seen.elsewhere, item);
    return seen;
  }
};

struct Case {
  const char* name;
  std::vector<std::pair<const char*, int>> altar;
  std::function<void(Afterlife&)> hold, play;
  std::vector<ItemStack> main{};  // after the return, slot by slot, when given
  std::optional<Totals> pack{};   // what the player holds after the return; else all there was to begin with
  // Empty by default, which demands that nothing is left behind in the store, the chest or on the
  // ground.
  Totals elsewhere{};
};

// Lets GoogleTest print a failing row by its name.
void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

const std::vector<std::pair<const char*, int>> kDiamond{{"default:diamondblock", 33}};

void hold(Afterlife& t, std::vector<ItemStack> main) { t.ann->inventory.set_slots("main", std::move(main)); }
void hold_for_shares(Afterlife& t) { hold(t, {"default:dirt 7", {kTool.name, 1, 20000}, "default:cobble 30"}); }
void one_ghost_life(Afterlife& t) { t.become_ghost(); }

// Shares round up and leave at least one item: at 50%, 7 dirt becomes 4 and 30 cobble 15; at 0%,
// one of each comes back. In these rows a tool's wear grows by the share, so 20000 becomes 30000
// at 50% and stays 20000 at 0%.
const Case kCases[] = {
    {.name = "an empty pack at a full altar",
     .altar = kDiamond,
     .hold =
         [](Afterlife& t) {
           // Two separate cobble stacks show that slots come back as they were and are not merged.
           // The helmet sits in another list and is covered by the totals.
           hold(t, {"default:dirt 15", {kTool.name, 1, 1000}, "default:cobble 30", "default:cobble 50"});
           t.ann->inventory.set("helmet", 1, "zuarmour:helmet_leather");
         },
     .play = one_ghost_life,
     .main = {"default:dirt 15", {kTool.name, 1, 1000}, "default:cobble 30", "default:cobble 50"}},
    {.name = "shares at 50%",
     .altar = {{"default:diamondblock", 16}, {"default:stone", 1}, {"default:cobble", 16}},
     .hold = hold_for_shares,
     .play = one_ghost_life,
     .main = {"default:dirt 4", {kTool.name, 1, 30000}, "default:cobble 15"},
     .pack = Totals{{"default:dirt", 4}, {kTool.name, 1}, {"default:cobble", 15}}},
    {.name = "shares at 0%",
     .altar = {{"default:cobble", 33}},
     .hold = hold_for_shares,
     .play = one_ghost_life,
     .main = {"default:dirt", {kTool.name, 1, 20000}, "default:cobble"},
     .pack = Totals{{"default:dirt", 1}, {kTool.name, 1}, {"default:cobble", 1}}},
    {.name = "worn tools at 20%, one of them past its last use",
     .altar = {{"default:stone", 33}},
     .hold =
         [](Afterlife& t) {
           // At 20% the wear is multiplied by 1.2: 1000 becomes 1200, while 60000 would become
           // 72000, more than a tool can bear, so that tool is gone.
           hold(t, {{kTool.name, 1, 1000}, {kTool.name, 1, 60000}, "default:dirt 15"});
         },
     .play = one_ghost_life,
     .main = {{kTool.name, 1, 1200}, {}, "default:dirt 3"},
     .pack = Totals{{kTool.name, 1}, {"default:dirt", 3}}},
    {.name = "what a ghost takes from a chest",
     .altar = kDiamond,
     .hold =
         [](Afterlife& t) {
           t.ann.give("default:dirt 10");
           t.world.set(kChest, "default:chest");
           t.world.inventory(kChest).set_slots("main", {"default:cobble 50", "default:apple_item 7"});
         },
     .play =
         [](Afterlife& t) {
           t.become_ghost();
           // Lands in slot 1, where the stored dirt came from. The ghost's cobble keeps that slot
           // and the dirt moves to the next free one.
           t.take_from_chest(1, 1);
           t.take_from_chest(2, 5);
         },
     .main = {"default:cobble 50", "default:dirt 10", {}, {}, "default:apple_item 7"}},
    {.name = "a quick reincarnation between two ghost lives",
     .altar = kDiamond,
     .hold =
         [](Afterlife& t) {
           // Stored in the first ghost life. The second one stores the dirt from the chest as
           // well, and the single return at the end must bring back both.
           t.ann.give("default:cobble 50");
           t.ann.give("default:diamond 5");
           t.ann->inventory.set("main", 10, "default:gold_ingot 9");
           t.world.set(kChest, "default:chest");
           t.world.inventory(kChest).set("main", 1, "default:dirt 2");
         },
     .play =
         [](Afterlife& t) {
           t.become_ghost();
           t.quick_reincarnation();
           t.take_from_chest(1, 1);
           t.become_ghost();
         }},
    {.name = "Wikki's slots over a leave",
     .altar = kDiamond,
     .hold = [](Afterlife& t) { t.ann.give("ghosts:ectoplasm 20"); },
     .play =
         [](Afterlife& t) {
           // The ectoplasm is in Wikki's slots, outside the player's own lists, when death comes.
           // It has to be back in the pack after the return, with a leave in between here and a
           // server restart in the next row.
           t.feed_wikki();
           t.become_ghost();
           t.rejoin();
         }},
    {.name = "Wikki's slots over a restart",
     .altar = kDiamond,
     .hold = [](Afterlife& t) { t.ann.give("ghosts:ectoplasm 20"); },
     .play =
         [](Afterlife& t) {
           t.feed_wikki();
           t.become_ghost();
           t.world.restart();
           t.world.join("ann");
         }},
    {.name = "stored slots beyond a shrunk pack",
     .altar = kDiamond,
     .hold =
         [](Afterlife& t) {
           // Uses the last two slots on purpose: the quick reincarnation cuts the pack to 34, so
           // these stored slots have no counterpart until the altar restores all 36.
           t.ann->inventory.set("main", 35, "default:diamond 5");
           t.ann->inventory.set("main", 36, "default:gold_ingot 9");
         },
     .play =
         [](Afterlife& t) {
           t.become_ghost();
           t.quick_reincarnation();
           ASSERT_EQ(t.ann->inventory.size("main"), 34);
           t.become_ghost();
         }},
    {.name = "a ghost's grid leftovers",
     .altar = kDiamond,
     .hold =
         [](Afterlife& t) {
           t.world.set(kChest, "default:chest");
           t.world.inventory(kChest).set("main", 1, "ghosts:ectoplasm 5");
         },
     .play =
         [](Afterlife& t) {
           t.become_ghost();
           t.take_from_chest(1, 1);
           // Spreads the 5 ectoplasm as 2, 1, 1 and 1 over a square of the grid. Taking the block
           // uses one from each cell, so one is left in the grid when the screen closes and must
           // end up in the pack.
           for (const auto& [slot, count] : {std::pair{2, 2}, {3, 1}, {5, 1}, {6, 1}})
             t.ann.move({"main", 1}, {"craft", slot}, count);
           ASSERT_EQ(t.ann.move({"craftpreview", 1}, {"main", 2}), 1);
           t.ann.close();
         },
     .pack = Totals{{"ghosts:ectoplasm", 1}, {"ghosts:ghostly_block", 1}}},
    {.name = "a failed return, then a good one",
     .altar = kDiamond,
     .hold =
         [](Afterlife& t) {
           t.ann.give("default:dirt 15");
           t.world.set(kChest, "default:chest");
           t.world.inventory(kChest).set("main", 1, "default:stone 3");
           t.world.set(kBareAltar, "ghosts:reincarnator");
         },
     .play =
         [](Afterlife& t) {
           t.become_ghost();
           // The player is alive again but with an empty pack. The dirt must stay in the store
           // through the next ghost life until the complete altar hands it over.
           t.reincarnate_at(kBareAltar);
           ASSERT_FALSE(t.d().isghost.has("ann"));
           ASSERT_TRUE(t.ann->inventory.is_empty("main"));
           t.take_from_chest(1, 1);
           t.become_ghost();
         }},
    {.name = "a pack too full to take its share",
     .altar = kDiamond,
     .hold = [](Afterlife& t) { t.ann.give("default:dirt 10"); },
     .play =
         [](Afterlife& t) {
           t.become_ghost();
           // Fills all 36 slots to the brim, so the returned dirt has nowhere to go and must turn
           // up outside the pack.
           hold(t, std::vector<ItemStack>(36, "default:cobble 99"));
         },
     .pack = Totals{{"default:cobble", 36 * 99}},
     .elsewhere = {{"default:dirt", 10}}},
};

struct Belongings : Afterlife, WithParamInterface<Case> {};

TEST_P(Belongings, ComeBackWithNothingLostButTheShareKeptBack) {
  const Case& row = GetParam();
  build(row.altar);
  row.hold(*this);
  // Counted after the row has handed out its items and before anything happens to them. This is
  // the expected pack wherever a row gives none.
  const Totals before = holdings().all();
  row.play(*this);
  reincarnate_at(kAltar);

  ASSERT_FALSE(d().isghost.has("ann"));
  const Holdings after = holdings();
  EXPECT_EQ(after.pack, row.pack.value_or(before));
  EXPECT_EQ(after.elsewhere, row.elsewhere);
  EXPECT_EQ(ann->inventory.size("main"), 36);
  if (!row.main.empty()) {
    std::vector<ItemStack> main = row.main;
    // Pads with empty stacks, so slots the row does not mention are required to be empty.
    main.resize(36);
    EXPECT_THAT(ann->inventory.slots("main"), ElementsAreArray(main));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Belongings, ValuesIn(kCases), [](const TestParamInfo<Case>& info) {
  std::string name;
  // GoogleTest accepts letters, digits and underscores in these names, so "shares at 50%" becomes
  // sharesat50. Row names must still differ once stripped. The cast is needed because isalnum is
  // undefined for negative char values.
  for (const char c : std::string_view(info.param.name))
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  return name;
});

}  // namespace
}  // namespace hollowdeep
