#include "mods/rodi/projectile.h"

#include "engine/base/binding.h"
#include "mods/default/functions/numbers.h"
#include "mods/rodi/mob.h"

namespace hollowdeep::rodi {
namespace {

constexpr double kLongestLife = 60;
constexpr double kReach = 1;
constexpr double kSinkingSpeed = 4;
constexpr double kRetraceGap = 0.5;

struct SavedFields {
  double lifetimer;
  bool dead, collect, collected;

  template <class Visitor>
  void visit_fields(Visitor&& visit) {
    visit("lifetimer", lifetimer);
    visit("dead", dead);
    visit("collect", collect);
    visit("collected", collected);
  }
};

const std::string& name_of(const Object& object) {
  return object.is_player() ? static_cast<const Player&>(object).name() : static_cast<const Entity&>(object).name();
}

}  // namespace

void strike(Object& victim, Object& puncher, int damage) {
  const ToolCapabilities tool{.max_drop_level = 1,
                              .groups = {{"fleshy", {.times = {{1, 1}, {2, 1}, {3, 1}}}}},
                              .damage_groups = {{"fleshy", damage}}};
  // A player's shot is a player's harm, and an arrow that flies by itself is an entity's.
  victim.punch({.puncher = &puncher,
                .tool = &tool,
                .direction = normalized(victim.pos() - puncher.pos()),
                .cause = as<Mob>(&puncher) ? "mob" : ""});
}

Projectile::Projectile(Rodi& rodi, const AmmoKind& kind) : rodi(rodi), kind(kind) {
  set_body({.box = kind.collisionbox});
  appearance.visual = kind.visual;
  appearance.mesh = kind.mesh;
  appearance.textures = kind.textures;
  appearance.visual_size = kind.visual_size;
}

void Projectile::on_activate(std::string_view static_data, double) {
  SavedFields saved{};
  notation::decode(notation::deserialize(static_data).value_or(notation::Value()), saved);
  lifetimer = saved.lifetimer;
  dead = saved.dead;
  collect = saved.collect;
  collected = saved.collected;
}

std::string Projectile::static_data() const {
  return notation::serialize(notation::encode(SavedFields{lifetimer, dead, collect, collected}));
}

void Projectile::on_step(double seconds) {
  advance(lifetimer, seconds);
  const Object* shooter = find_master();
  if (lifetimer > kLongestLife || !shooter) return remove();
  if (dead) return lie_spent();

  set_yaw(std::atan2(-velocity().x, velocity().z));
  retrace_step(seconds, *shooter);
  if (is_gone()) return;

  const Node node = rodi.engine.map.get(node_at(pos()));
  if (is_stopped_by(node)) return kind.hit_node(*this, pos(), node);
  if (rodi.water.contains(node)) set_velocity({velocity().x / 3, -kSinkingSpeed, velocity().z / 3});
  if (const Object* quarry = kind.fly ? rodi.engine.objects.find(target) : nullptr)
    kind.fly(*this, pos(), quarry->pos());
  meet_objects(pos(), *shooter);
}

void Projectile::stop() {
  set_velocity({});
  set_acceleration({});
}

Object* Projectile::find_master() const { return rodi.engine.objects.find(master); }

void Projectile::lie_spent() {
  collect = true;
  const bool unsupported = rodi.engine.map.get(node_at(raised(pos(), -0.2))).id == kAir;
  unsupported ? set_acceleration(kGravity) : stop();
}

// A shot covers two nodes in a step, enough to pass a wall or an animal. It is put back into the first node that stops
// it. One that flies on after a hit strikes only where the step ends, or it would do so several times over.
void Projectile::retrace_step(double seconds, const Object& shooter) {
  const Vec3 way = (velocity() - acceleration() * (seconds / 2)) * seconds;
  const Vec3 start = pos() - way;
  const int parts = to_int(std::ceil(length(way) / kRetraceGap));
  for (int part = 1; part < parts && !is_gone(); ++part) {
    const Vec3 point = start + way * (double(part) / parts);
    // An archer may shoot from a ladder or a doorway.
    const bool has_left_start = node_at(point) != node_at(start);
    if (has_left_start && is_stopped_by(rodi.engine.map.get(node_at(point)))) {
      set_pos(point);
      return;
    }
    if (kind.one_only) meet_objects(point, shooter);
  }
}

// Anything but air, water and lava ends the flight, a plant as well as a wall.
bool Projectile::is_stopped_by(Node node) const {
  if (!kind.hit_node) return false;
  return node.id != kAir && node.id != kIgnore && !rodi.water.contains(node) && !rodi.lava.contains(node);
}

// Objects are found by their feet, hence the second sweep. Going by name spares all of the shooter's kind.
void Projectile::meet_objects(Vec3 point, const Object& shooter) {
  if (!kind.hit_object) return;
  const std::string_view spared[] = {name(), name_of(shooter), ItemEntity::kName, "ghosts:ghostly_block"};
  for (const Vec3 centre : {point, raised(point, -1)}) {
    for (Object* object : rodi.engine.objects.within(centre, kReach)) {
      if (object->is_gone() || std::ranges::count(spared, std::string_view(name_of(*object))) > 0) continue;
      if (object == shooter.parent()) continue;  // the archer's own boat or cart
      kind.hit_object(*this, *object);
      if (!kind.one_only) continue;
      dead = true;
      return remove();
    }
  }
}

}  // namespace hollowdeep::rodi
