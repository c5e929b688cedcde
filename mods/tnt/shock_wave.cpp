/*
 * Hurts and throws the objects within a blast's reach. strike_objects sends each one to
 * strike_player or strike_entity, and both get damage and thrust from hit_on, which weighs
 * distance against how much of the body the blast can see. Players are also given a Swayer, a
 * short-lived entity that moves beside them and finally detaches them. Without an effector no
 * damage is dealt, though players are still pushed.
 */
#include "mods/tnt/blast.h"

// What a blast does to players and entities.
namespace hollowdeep::tnt {
namespace {

constexpr double kSampleGap = 0.1;
constexpr Box kPlayerSamples{{-0.4, 0.6, -1.4}, {0.4, 1.4, 0.4}};

// Goes along with a thrown player for a moment, and then shakes the player out of any vehicle.
class Swayer final : public Entity {
 public:
  explicit Swayer(Engine& engine) : engine_(engine) {
    set_body({.box = {{-0.5, -1, -0.5}, {0.5, 1, 0.5}}, .physical = true, .collides_with_objects = false});
    appearance.visual = "cube";
    appearance.textures.assign(6, "trans.png");
  }

  void on_step(double seconds) override {
    // Looked up by id at each step, because the player may leave before the time is up. The swayer
    // then still removes itself.
    Player* player = engine_.objects.player(wielder);
    tmr_ += to_millis(seconds);
    if (tmr_ > 500) {
      if (player) player->detach();
      return remove();
    }
    if (!player) return;
    set_velocity(acc_dir);
    set_acceleration(vel_dir);
  }

  ObjectId wielder;
  Vec3 acc_dir, vel_dir;

 private:
  Engine& engine_;
  Millis tmr_ = 0;
};

struct Hit {
  double damage;
  Vec3 vel_dir, acc_dir;
};

// The share of the points in `samples` that the blast can see.
double exposure(const Map& map, Vec3 centre, const Box& samples, double sight_step) {
  const Area grid{{}, node_at((samples.max - samples.min) / kSampleGap - Vec3{0.499, 0.499, 0.499})};
  // A box too small to sample counts as fully exposed, which also keeps the division below away
  // from an empty grid.
  if (grid.empty()) return 1;
  int seen = 0;
  for (const NodePos point : grid)
    seen += map.line_of_sight(centre, samples.min + point.centre() * kSampleGap, sight_step);
  return double(seen) / double(grid.volume());
}

// Works out damage and thrust. With power 4 the reach is 8, so a fully exposed body 4 away has
// impact 0.5, damage (0.25 + 0.5) * 32 + 1 = 25, vel_dir of length 25 and acc_dir of length 12.5.
// A body wholly behind cover has impact 0 but still takes 1.
Hit hit_on(const Map& map, const Blast& blast, const Object& object) {
  const Vec3 body = raised(object.pos(), -0.5), margin{kSampleGap, kSampleGap, kSampleGap};
  const Box inside{object.body().box.min + margin, object.body().box.max - margin};
  // Players are sampled over a fixed box with finer sight steps, other objects over their own box
  // shrunk by the margin.
  const double exposed = object.is_player() ? exposure(map, blast.centre, kPlayerSamples.moved(body), 0.2)
                                            : exposure(map, blast.centre, inside.moved(body), 0.5);

  const Vec3 away = body - blast.centre;
  const double impact = (1 - length(away) / blast.reach()) * exposed;
  const double damage = (impact * impact + impact) * 8 * blast.power + 1;
  // A body exactly at the centre has no direction away from it, so it is thrown straight up.
  const Vec3 vel_dir = (away == Vec3{} ? Vec3{0, 1, 0} : normalized(away)) * damage;
  // The body point lies half a node below the object's position and can fall just outside the
  // reach. At 8.5 of 8, fully exposed, the formula gives -0.875, which becomes 0.
  return {std::max(damage, 0.0), vel_dir, vel_dir * impact};
}

void punch(Object& victim, Object& effector, double damage) {
  const ToolCapabilities tool{.damage_groups = {{"fleshy", int(std::lround(damage))}}};
  victim.punch({.puncher = &effector,
                .seconds_since_last = 10000,
                .tool = &tool,
                .direction = normalized(victim.pos() - effector.pos()),
                .cause = "blast"});
}

void strike_player(Default& default_, const Blast& blast, Player& player) {
  const Hit hit = hit_on(default_.engine.map, blast, player);
  const Groups* armour = default_.armgr.find(player.name());
  // The armour's blast value is the percentage that gets through: 50 turns 25 damage into 12.5,
  // which punch rounds to 13.
  const int percent = armour && armour->has("blast") ? (*armour)["blast"] : 100;
  if (blast.effector) punch(player, *blast.effector, hit.damage * percent / 100);

  auto* swayer = as<Swayer>(default_.engine.objects.spawn(kSwayer, raised(player.pos(), 0.5)));
  if (!swayer) return;
  swayer->wielder = player.id();
  swayer->acc_dir = hit.acc_dir;
  swayer->vel_dir = hit.vel_dir;
  swayer->set_yaw(player.look_yaw() - kPi / 2);
  player.push(hit.acc_dir);
}

// Ghostly blocks, markers and the like hang where they are. Nothing would ever stop one that was thrown.
bool is_fixture(const Entity& entity) {
  return !entity.body().physical && !entity.stops_itself() && entity.velocity() == Vec3{};
}

void strike_entity(Engine& engine, const Blast& blast, Entity& entity) {
  // The fuse that is exploding is still among the objects here, since it removes itself only after
  // boom returns.
  if (entity.name() == ItemEntity::kName || entity.name() == kTnt || entity.name() == kSwayer) return;
  if (!blast.effector) return engine.log.print("no effector on_blast");
  const Hit hit = hit_on(engine.map, blast, entity);
  punch(entity, *blast.effector, hit.damage);
  // The punch may have destroyed the entity, so this is checked before it is thrown.
  if (entity.is_gone() || is_fixture(entity)) return;
  entity.set_acceleration(hit.acc_dir);
  entity.set_velocity(hit.vel_dir);
}

}  // namespace

void strike_objects(Default& default_, const Blast& blast) {
  for (Object* object : default_.engine.objects.within(blast.centre, blast.reach())) {
    // An earlier strike in this loop may have removed an object that is still in the list.
    if (object->is_gone()) continue;
    if (Player* player = as_player(object))
      strike_player(default_, blast, *player);
    else
      strike_entity(default_.engine, blast, *as<Entity>(object));
  }
}

void register_swayer(Engine& engine) { engine.objects.register_entity<Swayer>(kSwayer, engine); }

}  // namespace hollowdeep::tnt
