/*
 * Gives each chest its visible lid, an entity that swings, sounds and passes clicks on to the node
 * beneath. Two checks keep lids and chests together. A lid removes itself when its node is no
 * longer a chest of its family, and the chest's timer calls keep_up_lid to replace a lid that is
 * missing or of another kind.
 */
#include "mods/default/containers/chest_lid.h"

#include "mods/default/functions/numbers.h"

namespace hollowdeep {
namespace {

// Half the width of the lid's box, and also the distance within which a chest looks for its lid.
constexpr double kLidRadius = 0.1;
constexpr double kSwingSeconds = 0.1;

struct Swing {
  Animation moving, at_rest;
  std::string_view sound;
};

constexpr Animation kNewLid{{1, 1}, 20};
constexpr Swing kOpening{{{10, 25}, 60}, {{25, 25}, 20}, "chestopen"};
// Closing starts at frame 25, where opening came to rest, and ends on frame 1, the pose of a new
// lid. Change these together or the lid will jump.
constexpr Swing kClosing{{{25, 40}, 60}, {{1, 1}, 1}, "chestclosed"};

class Lid : public Entity {
 public:
  // The lid lasts while it stands on one of `chests`.
  Lid(Engine& engine, const ChestKind& kind, std::shared_ptr<const NodeSet> chests)
      : engine_(engine), chests_(std::move(chests)) {
    set_body(
        {.box = {{-kLidRadius, -kLidRadius, -kLidRadius}, {kLidRadius, kLidRadius, kLidRadius}}, .physical = true});
    armour_groups = Groups{{"immortal", 1}, {"punch_operable", 1}, {"choppy", 18000}};
    appearance = {.visual = "mesh",
                  .mesh = "chest_proto.x",
                  .textures = {chest_image(kind.model, "3d")},
                  .visual_size = {4.8, 4.8},
                  .makes_footstep_sound = true};
    animation = kNewLid;
  }

  void on_step(double) override {
    // A whole family is accepted here, so a wooden lid on a locked chest stays until keep_up_lid
    // compares the names.
    if (!chests_->contains(engine_.map.get(node_at(pos())))) remove();
  }

  // The chest's own action runs as if the node had been clicked. It gets an empty stack, so it
  // cannot see or change what the player holds.
  void on_rightclick(Player& clicker) override {
    const NodePos chest = node_at(pos());
    ItemStack nothing;
    if (const auto& action = engine_.map.def(chest).on_rightclick)
      action(chest, engine_.map.get(chest), clicker, nothing);
  }

  void swing(const Swing& swing) {
    animation = swing.moving;
    engine_.effects.play({.name = std::string(swing.sound), .pos = pos(), .gain = 0.3, .max_hear_distance = 5});
    // The resting animation is copied, since the callback runs after this call has returned.
    engine_.after(kSwingSeconds, *this, [at_rest = swing.at_rest](Lid& lid) { lid.animation = at_rest; });
  }

 protected:
  Engine& engine_;

 private:
  std::shared_ptr<const NodeSet> chests_;
};

// It loses its lock once the chest's meta "unlocked" is set.
class DungeonLid final : public Lid {
 public:
  using Lid::Lid;

  void on_activate(std::string_view static_data, double) override {
    cht_ = notation::deserialize(static_data).value_or(notation::Value())["cht"].number().value_or(0);
  }
  std::string static_data() const override { return notation::serialize(notation::Table{{"cht", cht_}}); }

  void on_step(double seconds) override {
    Lid::on_step(seconds);
    // The period test comes first because it has to count the seconds of every step. It also
    // limits the reading of meta to about once a second.
    if (period_passed(cht_, seconds, 1) && engine_.map.read_meta(node_at(pos())).get_int("unlocked") == 1)
      appearance.textures = {chest_image(kWoodenChest.model, "3d")};
  }

 private:
  double cht_ = 0;  // seconds since it last looked
};

template <class Kind>
void register_family(Engine& engine, std::initializer_list<ChestKind> kinds) {
  std::vector<std::string> nodes;
  for (const ChestKind& kind : kinds) nodes.emplace_back(kind.node);
  const auto chests = std::make_shared<const NodeSet>(engine.items.nodes(std::move(nodes)));
  for (const ChestKind& kind : kinds)
    engine.objects.register_entity(kind.lid,
                                   [&engine, kind, chests] { return std::make_unique<Kind>(engine, kind, chests); });
}

}  // namespace

void register_lids(Default& d) {
  register_family<Lid>(d.engine, {kWoodenChest, kLockedChest, kSharedChest, kWormholeChest});
  // A family of its own, so a dungeon lid does not last on an ordinary chest, nor an ordinary lid
  // on a dungeon chest.
  register_family<DungeonLid>(d.engine, {kDungeonChest});

  d.form_branches.close_chest = [&objects = d.engine.objects](const Submission&, NodePos pos) {
    for (Object* object : objects.within(pos, kLidRadius))
      if (Lid* lid = as<Lid>(object)) lid->swing(kClosing);
  };
}

bool add_lid(Engine& engine, const ChestKind& kind, NodePos pos, int dir) {
  Entity* lid = engine.objects.spawn(kind.lid, pos);
  if (lid) lid->set_yaw(dir * kPi / 2);
  return lid != nullptr;
}

void keep_up_lid(Engine& engine, const ChestKind& kind, NodePos pos) {
  for (Object* object : engine.objects.within(pos, kLidRadius)) {
    Entity* entity = as<Entity>(object);
    // Objects that are not entities, such as players, are left where they are.
    if (!entity) continue;
    // The search ends at the first lid of the right kind; whatever the list holds after it is not
    // removed.
    if (entity->name() == kind.lid) return;
    entity->remove();
  }
  add_lid(engine, kind, pos, engine.map.read_meta(pos).get_int("dir"));
}

void open_lid(Engine& engine, const ChestKind& kind, NodePos pos) {
  for (Object* object : engine.objects.within(pos, kLidRadius))
    if (Lid* lid = as<Lid>(object); lid && lid->name() == kind.lid) return lid->swing(kOpening);
}

}  // namespace hollowdeep
