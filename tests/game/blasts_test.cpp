#include "mods/default/containers/owned_chests.h"
#include "mods/rodi/projectile.h"
#include "tests/support/test_world.h"

// Every kind of blast against what no blast may give away: the contents of a container that only some players may
// empty, and the reincarnator. Ann owns the containers; bob sets the blasts off, and then walks over the ground.
namespace hollowdeep {
namespace {

constexpr NodePos kTarget{1, 0, 0};
constexpr NodePos kBeside = kTarget + NodePos{-1, 0, 0};       // a machine, or where a blast starts
constexpr Vec3 kAnnAway{-40, -0.5, 0}, kBobAway{40, -0.5, 0};  // beyond a nuclear blast's reach

struct Scene {
  TestWorld& world;
  TestPlayer& bob;
};

void lit_tnt(Scene scene) {
  scene.world.set(kBeside + NodePos{-1, 0, 0}, "tnt:tnt");
  scene.world.meta(kBeside + NodePos{-1, 0, 0}).set("owner", scene.bob.name());
  scene.bob.punch(kBeside + NodePos{-1, 0, 0});
  scene.world.step(5);
}

// Shot in bob's name, as an efreet's fire-ball goes off in the efreet's.
void fire_ball(Scene scene) {
  auto* fireball = scene.world.unit<rodi::Rodi>().add_projectile("rodi:fireball", kBeside.centre(), *scene.bob);
  ASSERT_NE(fireball, nullptr);
  fireball->set_velocity({6, 0, 0});
  scene.world.step(2);
}

// A storage unit faces the machine, which a packet of a store that size blows up with its six neighbours.
void oversize_packet(Scene scene) {
  scene.world.set(kBeside, "ampforge:macerator");
  const NodePos store = kBeside + NodePos{0, 0, 1};
  scene.world.set(store, "ampforge:mfe_unit", /*param2=*/1);  // its front is -z
  scene.world.meta(store).set_int("energy", 24000);
  scene.world.step(2);
  ASSERT_NE(scene.world.node(kBeside), "ampforge:macerator");
}

void machine_stress(Scene scene) {
  scene.world.set(kBeside, "ampforge:macerator");
  scene.world.meta(kBeside).set_int("stress", 1'000'000);
  scene.world.step(2);
  ASSERT_EQ(scene.world.node(kBeside), "air");
}

// A wormhole's victim lands in a hollow that is blasted out around it.
void wormhole_hollow(Scene scene) {
  for (const NodePos pos : Area::around(kBeside, 1)) scene.world.engine().actions.blast_node(pos);
  scene.world.step();
}

struct BlastKind {
  const char* name;
  void (*set_off)(Scene);
  bool reaches_the_target;  // a machine's stress blows up the machine alone
};

constexpr BlastKind kBlasts[] = {
    {"TNT", lit_tnt, true},
    {"a fire-ball", fire_ball, true},
    {"an oversize packet", oversize_packet, true},
    {"a machine's stress", machine_stress, false},
    {"a wormhole's hollow", wormhole_hollow, true},
};

struct Guarded {
  const char* node;
  const char* list;
  const char* stack;
};

constexpr Guarded kGuarded[] = {
    {"default:chest_locked", "main", "default:diamond 10"},
    {"default:shared_chest", "main", "default:gold_ingot 7"},
    {"ampforge:nuclear_reactor", "nuclear_fuel", "ampforge:uranium_lump 2"},
};

// Bob goes over the ground around the target, so that whatever lies there comes into his pack.
void sweep(Scene scene) {
  for (const NodePos spot : Area::around(kTarget, 2))
    if (spot.y == 0) {
      scene.bob.go_to(spot.centre() + Vec3{0, -0.5, 0});
      scene.world.step(0.5);
    }
  scene.bob.go_to(kBobAway);
}

int count_in(const Inventory& inventory, std::string_view item) {
  int count = 0;
  for (const Inventory::List& list : inventory.lists()) count += inventory.count(list.name, item);
  return count;
}

TEST(Blasts, NoneGivesAwayWhatOnlySomePlayersMayTakeAndAnEmptyContainerGoesAsAnyOther) {
  for (const BlastKind& blast : kBlasts)
    for (const Guarded& guarded : kGuarded)
      for (const bool full : {true, false}) {
        SCOPED_TRACE(cat(blast.name, " against ", full ? "a full " : "an empty ", guarded.node));
        TestWorld world;
        world.keep_active(Area::around(kTarget, 8));
        auto ann = world.join("ann");
        auto bob = world.join("bob");
        bob.go_to(kBobAway);
        ann.grant("nuclear");
        ann.go_to(kTarget.centre() + Vec3{0, -0.5, -4});
        ann.place(guarded.node, kTarget.below());
        ASSERT_EQ(world.node(kTarget), guarded.node);
        if (std::string_view(guarded.node) == "default:shared_chest")
          set_shared_chest_users(world.meta(kTarget), std::vector<std::string>{"cid"});
        const ItemStack stack(guarded.stack);
        if (full) world.inventory(kTarget).add(guarded.list, stack);
        ann.go_to(kAnnAway);

        const auto held = [&] {
          int count = count_in(bob->inventory, stack.name);
          for (const std::string& dropped : world.dropped_items())
            if (ItemStack item(dropped); item.name == stack.name) count += item.count;
          if (world.node(kTarget) == guarded.node) count += count_in(world.inventory(kTarget), stack.name);
          return count;
        };
        ASSERT_EQ(held(), full ? stack.count : 0);

        Scene scene{world, bob};
        blast.set_off(scene);
        sweep(scene);

        const bool stands = full || !blast.reaches_the_target;
        EXPECT_EQ(world.node(kTarget) == guarded.node, stands);
        if (full) {
          EXPECT_EQ(world.inventory(kTarget).get(guarded.list, 1), stack);
        }
        EXPECT_EQ(held(), full ? stack.count : 0);
        EXPECT_EQ(count_in(bob->inventory, stack.name), 0);
      }
}

// Its own stress sets a reactor off whatever it holds. Its nuclear blast clears a full locked chest with all that it
// held, which nobody gets, and leaves the reincarnator.
TEST(Blasts, AReactorsOwnBlastClearsAFullLockedChestAndLeavesTheReincarnator) {
  TestWorld world;
  world.keep_active(Area::around(kTarget, 8));
  auto ann = world.join("ann");
  auto bob = world.join("bob");
  ann.grant("nuclear");
  ann.go_to(kTarget.centre() + Vec3{0, -0.5, -4});
  ann.place("ampforge:nuclear_reactor", kBeside.below());
  ann.place("default:chest_locked", kTarget.below());
  world.inventory(kBeside).add("nuclear_fuel", "ampforge:uranium_lump 2");
  world.inventory(kTarget).add("main", "default:diamond 10");
  world.set(kTarget + NodePos{0, 0, 3}, "ghosts:reincarnator");
  ann.go_to(kAnnAway);
  bob.go_to(kBobAway);

  world.meta(kBeside).set_int("stress", 1'000'000);
  world.step(2);
  EXPECT_EQ(world.node(kBeside), "air");
  EXPECT_EQ(world.node(kTarget), "air");
  EXPECT_EQ(world.node(kTarget + NodePos{0, 0, 3}), "ghosts:reincarnator");
  sweep({world, bob});
  EXPECT_THAT(world.dropped_items(), testing::IsEmpty());
  EXPECT_EQ(bob->inventory.count("main", "default:diamond"), 0);
}

// Anybody may place a reactor, and an empty one has nothing to go off with: reached by another machine's blast, it goes
// as any machine does, and the full locked chest six nodes away stands.
TEST(Blasts, AnEmptyReactorReachedByAPacketSetsOffNoNuclearBlast) {
  TestWorld world;
  world.keep_active(Area::around(kTarget, 8));
  auto ann = world.join("ann");
  auto bob = world.join("bob");
  constexpr NodePos kChest = kBeside + NodePos{6, 0, 0}, kReactor = kBeside + NodePos{1, 0, 0};
  ann.go_to(kTarget.centre() + Vec3{0, -0.5, -4});
  ann.place("default:chest_locked", kChest.below());
  world.inventory(kChest).add("main", "default:diamond 10");
  ann.go_to({-12, -0.5, 0});
  bob.go_to(kTarget.centre() + Vec3{0, -0.5, -4});
  bob.place("ampforge:nuclear_reactor", kReactor.below());
  ASSERT_EQ(world.node(kReactor), "ampforge:nuclear_reactor");
  bob.go_to(kBobAway);

  oversize_packet({world, bob});
  EXPECT_NE(world.node(kReactor), "ampforge:nuclear_reactor");
  EXPECT_EQ(world.node(kChest), "default:chest_locked");
  EXPECT_EQ(world.inventory(kChest).count("main", "default:diamond"), 10);
  EXPECT_EQ(world.node(kBeside + NodePos{0, -5, 0}), "default:stone");
}

void nuclear_blast(Scene scene) {
  scene.world.set(kBeside, "ampforge:nuclear_reactor");
  scene.world.meta(kBeside).set_int("stress", 1'000'000);
  scene.world.step(2);
  ASSERT_EQ(scene.world.node(kBeside), "air");
}

// The guard keeps the reincarnator from every hand without the privilege, and no blast takes it either, with its
// charge. The ground about it goes as any ground does.
TEST(Blasts, NoneTakesTheReincarnator) {
  constexpr BlastKind kNuclear{"a reactor's nuclear blast", nuclear_blast, true};
  std::vector<BlastKind> kinds(std::begin(kBlasts), std::end(kBlasts));
  kinds.push_back(kNuclear);
  for (const BlastKind& blast : kinds) {
    SCOPED_TRACE(blast.name);
    TestWorld world;
    world.keep_active(Area::around(kTarget, 8));
    auto bob = world.join("bob");
    bob.go_to(kBobAway);
    world.set(kTarget, "ghosts:reincarnator");
    world.meta(kTarget).set_int("stored", 20);
    world.set(kBeside + NodePos{0, 1, 0}, "default:dirt");

    blast.set_off({world, bob});
    EXPECT_EQ(world.node(kTarget), "ghosts:reincarnator");
    EXPECT_EQ(world.meta(kTarget).get_int("stored"), 20);
    if (blast.set_off == lit_tnt || blast.set_off == nuclear_blast) {
      EXPECT_EQ(world.node(kBeside + NodePos{0, 1, 0}), "air");
    }
  }
}

}  // namespace
}  // namespace hollowdeep
