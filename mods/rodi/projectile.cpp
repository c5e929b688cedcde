#include "mods/rodi/projectile.h"

#include "engine/base/binding.h"
#include "mods/default/functions/numbers.h"

namespace hollowdeep::rodi {
namespace {

constexpr double kLongestLife = 60;
constexpr double kReach = 1;
constexpr double kSinkingSpeed = 4;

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
  victim.punch({.puncher = &puncher, .tool = &tool, .direction = normalized(victim.pos() - puncher.pos())});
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
  if (meets_node()) return;
  if (const Object* quarry = kind.fly ? rodi.engine.objects.find(target) : nullptr)
    kind.fly(*this, pos(), quarry->pos());
  if (kind.hit_object) meet_objects(*shooter);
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

// Anything but air, water and lava ends the flight, a plant as well as a wall.
bool Projectile::meets_node() {
  const Node node = rodi.engine.map.get(node_at(pos()));
  if (node.id == kAir || node.id == kIgnore) return false;
  if (rodi.water.contains(node)) {
    set_velocity({velocity().x / 3, -kSinkingSpeed, velocity().z / 3});
    return false;
  }
  if (rodi.lava.contains(node) || !kind.hit_node) return false;
  kind.hit_node(*this, pos(), node);
  return true;
}

// Objects are found by their feet, hence the second sweep. Going by name spares all of the shooter's kind.
void Projectile::meet_objects(const Object& shooter) {
  const std::string_view spared[] = {name(), name_of(shooter), ItemEntity::kName, "ghosts:ghostly_block"};
  for (const Vec3 centre : {pos(), raised(pos(), -1)}) {
    for (Object* object : rodi.engine.objects.within(centre, kReach)) {
      if (object->is_gone() || std::ranges::count(spared, std::string_view(name_of(*object))) > 0) continue;
      kind.hit_object(*this, *object);
      if (!kind.one_only) continue;
      dead = true;
      return remove();
    }
  }
}

}  // namespace hollowdeep::rodi
