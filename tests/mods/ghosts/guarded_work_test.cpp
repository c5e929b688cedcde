/*
 * Checks which nodes an item may change when a ghost, or a living player near a reincarnator, uses
 * or places it. One helper holds a world and a player for one kind of worker. For a piece of work
 * it lays the ground, reads a box of nodes, lets the player act and reads the box again, so the
 * difference is what gets judged. The world is kept from one work to the next, so works have to
 * lie far apart or be cleared away.
 */
#include "mods/default/default.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using namespace testing;

// Who does the work. The reincarnator, where there is one, stands at the work's origin.
enum class Worker { ghost, near_without_privilege, near_with_privilege, far_away };

// The test loops over this list, so a new enumerator is not tried until it is added here too.
constexpr Worker kWorkers[] = {Worker::ghost, Worker::near_without_privilege, Worker::near_with_privilege,
                               Worker::far_away};

// The enumerator's value is the index into the names, so both must keep the same order.
std::string_view worker_name(Worker worker) {
  constexpr std::string_view kNames[] = {"a ghost", "a living player near a reincarnator without the privilege",
                                         "a living player near a reincarnator with the privilege",
                                         "a living player far from any reincarnator"};
  return kNames[int(worker)];
}

using Cells = std::vector<std::pair<NodePos, std::string>>;  // from the work's origin

// Something that an item does to the nodes, with the ground that it needs, and the cells that it sets where nothing
// stops it.
struct Work {
  std::string name;
  Cells ground;
  ItemStack item;
  // `face` is the step from the aimed cell to the cell in front of it: aim {4,6,0} with face
  // {-1,0,0} puts a node at {3,6,0}. The default is the cell on top.
  NodePos aim, face = {0, 1, 0};
  bool by_use = false;
  Cells sets;
  bool places = true;  // closed near a reincarnator; what is no placing works there as anywhere
  int at_least = 0;    // a tree grows more than the cells named, and not the same on every try
};

// An upright frame 4 wide and 5 high. Its 20 cells are 14 of obsidian around an opening of 6, x 5
// to 6 and y 1 to 3, which is set to air.
Cells frame_of_obsidian() {
  Cells frame;
  for (const NodePos cell : Area{{4, 0, 0}, {7, 4, 0}})
    frame.emplace_back(cell, cell.x >= 5 && cell.x <= 6 && cell.y >= 1 && cell.y <= 3 ? "air" : "default:obsidian");
  return frame;
}

// Covers the same 20 cells as the frame, since lighting turns the obsidian into portal as well as
// the opening.
Cells portal() {
  Cells lit;
  for (const NodePos cell : Area{{4, 0, 0}, {7, 4, 0}}) lit.emplace_back(cell, "nether:portal");
  return lit;
}

// Each straddles the edge of the guard, as its other cells are nearer the reincarnator than the cell in front.
std::vector<Work> works() {
  // Cells count from the origin. The door on the floor shows why the cell in front is not enough
  // to go by: its bottom at y -6 is 6 off, outside the guard, but its top at y -5 is within 5, so
  // the whole door has to be refused.
  return {
      {.name = "a door on a wall, whose bottom half is 5 nodes below the reincarnator's level",
       .ground = {{{4, 6, 0}, "default:stone"}},
       .item = ItemStack("zudoors:wooden_door"),
       .aim = {4, 6, 0},
       .face = {-1, 0, 0},
       .sets = {{{3, 6, 0}, "zudoors:wooden_door_t"}, {{3, 5, 0}, "zudoors:wooden_door_b"}}},
      {.name = "a door on a floor 6 below the reincarnator",
       .ground = {{{3, -7, 0}, "default:stone"}},
       .item = ItemStack("zudoors:wooden_door"),
       .aim = {3, -7, 0},
       .sets = {{{3, -6, 0}, "zudoors:wooden_door_b"}, {{3, -5, 0}, "zudoors:wooden_door_t"}}},
      {.name = "a portal frame 4 nodes off, lit from its far side",
       .ground = frame_of_obsidian(),
       .item = ItemStack("default:uys_crystal_fragment"),
       .aim = {7, 2, 0},
       .face = {1, 0, 0},
       .sets = portal()},
      {.name = "an extended piston set 6 nodes off, its pusher 5",
       .ground = {{{6, -1, 0}, "default:stone"}},
       .item = ItemStack("gstone:piston_on"),
       .aim = {6, -1, 0},
       .sets = {{{6, 0, 0}, "gstone:piston_on"}, {{5, 0, 0}, "gstone:piston_pusher"}}},
      {.name = "fertiliser on a sapling",
       .ground = {{{2, -1, 0}, "default:dirt"}, {{2, 0, 0}, "default:sapling"}},
       .item = ItemStack("farming:fertilizer"),
       .aim = {2, 0, 0},
       .by_use = true,
       .sets = {{{2, 0, 0}, "default:tree"}, {{2, 1, 0}, "default:tree"}},
       .places = false,
       .at_least = 30},
      {.name = "fertiliser on wheat",
       .ground = {{{2, -1, 3}, "farming:soil"}, {{2, 0, 3}, "farming:wheat_plant_1"}},
       .item = ItemStack("farming:fertilizer"),
       .aim = {2, 0, 3},
       .by_use = true,
       .sets = {{{2, 0, 3}, "farming:wheat_plant_2"}},
       .places = false},
      {.name = "a hoe on dirt",
       .ground = {{{3, -1, 0}, "default:dirt"}},
       .item = ItemStack("farming:hoe_wood"),
       .aim = {3, -1, 0},
       .by_use = true,
       .sets = {{{3, -1, 0}, "farming:soil"}},
       .places = false},
      {.name = "a Gardener hoe on dirt",
       .ground = {{{3, -1, 0}, "default:dirt"}},
       .item = ItemStack("specialties:hoe_wood_greenthumb"),
       .aim = {3, -1, 0},
       .by_use = true,
       .sets = {{{3, -1, 0}, "farming:soil"}},
       .places = false},
      {.name = "a bucket on a water source",
       .ground = {{{3, -1, 2}, "default:liquid_water_source"}},
       .item = ItemStack("zubucket:bucket"),
       .aim = {3, -1, 2},
       .sets = {{{3, -1, 2}, "air"}},
       .places = false},
      {.name = "a bowl on a water source",
       .ground = {{{3, -1, 2}, "default:liquid_water_source"}},
       .item = ItemStack("default:bowl"),
       .aim = {3, -1, 2},
       .sets = {{{3, -1, 2}, "default:liquid_water_flowing"}},
       .places = false},
      {.name = "a treetap on a rubber tree with resin",
       .ground = {{{3, 0, 0}, "ampforge:rubber_tree_full"}},
       .item = ItemStack("ampforge:treetap"),
       .aim = {3, 0, 0},
       .face = {-1, 0, 0},
       .sets = {{{3, 0, 0}, "ampforge:rubber_tree_empty"}},
       .places = false},
  };
}

constexpr NodePos kReach{8, 8, 8};  // around the origin: more than any of the works sets

class GuardedWork {
 public:
  // Only a ghost needs preparing: the player dies, the step lets the death take effect, and
  // closing the form that follows makes the ghost. The living workers differ only in what
  // `changes` sets up.
  explicit GuardedWork(Worker worker) : worker_(worker) {
    if (worker_ != Worker::ghost) return;
    ann_->set_hp(0);
    world_.step(0.2);
    ann_.submit({{"g_close", ""}});
    world_.step();
  }

  // The cells of the box that the work changed, by their new node.
  std::map<NodePos, std::string> changes(const Work& work, NodePos origin, NodePos reach = kReach) {
    // The ground and the reincarnator must be in place before the box is first read, or they would
    // count as changes made by the work. A ghost gets no reincarnator, so what refuses it can only
    // be its being a ghost.
    for (const auto& [cell, node] : work.ground) world_.set(origin + cell, node);
    if (near()) world_.set(origin, "ghosts:reincarnator");
    if (worker_ == Worker::near_with_privilege) ann_.grant("place_near_reincarnator");

    const Area box{origin - reach, origin + reach};
    const std::map<NodePos, std::string> before = nodes(box);
    ann_.go_to(origin + Vec3{-3, -0.5, -4});
    ann_.look(0);
    // The same player does one work after another, so a message left from an earlier one could
    // pass for the refusal of this one.
    ann_->quiet_outcome.clear();
    if (work.by_use) {
      ann_.wield(work.item);
      ann_.use(Pointed::at_node(origin + work.aim, origin + work.aim + work.face));
    } else {
      ann_.place(work.item, origin + work.aim, work.face);
    }

    // Both readings cover the same box, so `at` finds every position. The comparison includes
    // param2 but the result drops it: a cell where only param2 changed still appears, under its
    // old name, and so fails a check for no changes.
    std::map<NodePos, std::string> changed;
    for (const auto& [pos, node] : nodes(box))
      if (before.at(pos) != node) changed.emplace(pos - origin, node.substr(0, node.find('@')));
    return changed;
  }

  // A ghost may do none of the works. Near a reincarnator without the privilege it depends on
  // `places`: the hoe works there, the door does not.
  bool may_change(const Work& work) const {
    return worker_ == Worker::near_with_privilege || worker_ == Worker::far_away ||
           (worker_ == Worker::near_without_privilege && !work.places);
  }

  // Gives a part of the expected message, and means something only where `may_change` is false.
  // For a living worker it is the reincarnator that refuses.
  std::string why_not(const Work& work) const {
    if (worker_ != Worker::ghost) return "the reincarnator at";
    return work.places ? "a ghost places nothing" : "a ghost changes no node";
  }

  TestPlayer& ann() { return ann_; }
  TestWorld& world() { return world_; }

 private:
  bool near() const { return worker_ == Worker::near_without_privilege || worker_ == Worker::near_with_privilege; }

  // Name and param2, so that a bowl that leaves a level behind shows.
  std::map<NodePos, std::string> nodes(const Area& box) {
    std::map<NodePos, std::string> all;
    for (const NodePos pos : box) all.emplace(pos, cat(world_.node(pos), "@", world_.map().get(pos).param2));
    return all;
  }

  // `ann_` is made by joining `world_`, and members are initialised in the order of their
  // declaration, so `world_` has to stay above it.
  Worker worker_;
  TestWorld world_{{.on_disk = true}};
  TestPlayer ann_ = world_.join("ann");
};

TEST(GuardedWork, EachWorkChangesOnlyWhatItsWorkerMay) {
  const std::vector<Work> table = works();
  for (const Worker worker : kWorkers) {
    GuardedWork guarded(worker);
    for (std::size_t row = 0; row < table.size(); ++row) {
      const Work& work = table[row];
      SCOPED_TRACE(cat(work.name, ", by ", worker_name(worker)));
      // Boxes reach 8 nodes each way, so 40 between origins keeps them apart: row 0 ends at x 8
      // and row 1 begins at x 32. The reincarnator of the row before is then also too far off to
      // matter.
      const NodePos origin{40 * int(row), 10, 0};
      const std::map<NodePos, std::string> changed = guarded.changes(work, origin);

      if (!guarded.may_change(work)) {
        EXPECT_THAT(changed, IsEmpty());
        // A refused work must cost nothing either: the item is still in hand as it was given.
        EXPECT_EQ(guarded.ann()->wielded(), work.item);
        EXPECT_THAT(guarded.ann()->quiet_outcome, HasSubstr(guarded.why_not(work)));
      } else if (work.at_least > 0) {
        // A tree's shape varies, so only the trunk cells named are required, along with the least
        // number of changes.
        for (const auto& cell : work.sets) EXPECT_THAT(changed, Contains(cell));
        EXPECT_GE(changed.size(), std::size_t(work.at_least));
      } else {
        // The match is exact, so a cell changed beyond those listed fails as surely as one left
        // out.
        EXPECT_THAT(changed, UnorderedElementsAreArray(std::map(work.sets.begin(), work.sets.end())));
      }
    }
  }
}

// A table of every registered item, so that an item added later whose use changes nodes is held to the rule too.
TEST(GuardedWork, AGhostChangesNoNodeWithAnyItem) {
  GuardedWork ghost(Worker::ghost);
  const Cells grounds[] = {
      {{{0, 0, 0}, "default:dirt"}},
      {{{0, 0, 0}, "default:liquid_water_source"}},
      {{{0, 0, 0}, "default:dirt"}, {{0, 1, 0}, "default:sapling"}},
      {{{0, 0, 0}, "farming:soil"}, {{0, 1, 0}, "farming:wheat_plant_1"}},
      {{{0, 0, 0}, "farming:soil"}, {{0, 1, 0}, "farming:wheat_plant"}},
      {{{0, 0, 0}, "ampforge:rubber_tree_full"}},
      {{{0, 0, 0}, "default:obsidian"}},
  };
  // Many items are tried on many grounds and each try reads the box twice, so it is kept to 5 by 5
  // by 5, 125 nodes, where the larger reach would read 4913.
  constexpr NodePos kNear{2, 2, 2};
  int tried = 0;
  for (const ItemDef* def : ghost.world().engine().items.all()) {
    // A ghostly block is laid as an object, which is what a ghost pays with.
    if ((!def->on_use && !def->on_place) || def->name == "ghosts:ghostly_block") continue;
    ++tried;
    // An item with only one of the two handlers is still tried both ways.
    for (const bool by_use : {true, false}) {
      for (const Cells& ground : grounds) {
        // Each cell of a ground is aimed at in turn, so the soil under the wheat is tried as well
        // as the wheat.
        for (const auto& [aim, node] : ground) {
          const Work work{
              .name = def->name, .ground = ground, .item = ItemStack(def->name), .aim = aim, .by_use = by_use};
          const NodePos origin{0, 10, 0};
          ASSERT_THAT(ghost.changes(work, origin, kNear), IsEmpty())
              << def->name << (by_use ? " used" : " placed") << " on " << node;
          // The origin is the same for every try. Without this a sapling from one ground would
          // still stand on top of the next.
          ghost.world().fill({origin - kNear, origin + kNear}, "air");
        }
      }
    }
  }
  // Keeps the test from passing on an empty list, should the filter above come to skip nearly
  // everything.
  EXPECT_GT(tried, 100) << tried;
}

}  // namespace
}  // namespace hollowdeep
