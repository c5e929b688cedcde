/*
 * Registers the arrow item and three bows. Using a bow calls shoot, which launches a rodi
 * projectile and reports whether it did; only a successful shot wears the bow.
 */
#include "mods/throwing/throwing.h"

#include "mods/default/crafting/item_rows.h"
#include "mods/rodi/projectile.h"

namespace hollowdeep::throwing {
namespace {

struct Bow {
  ItemRow item;
  int shots;
};

constexpr Bow kBows[] = {
    {{"throwing:bow_wood", "Wood Bow", "throwing_bow_wood0.png"}, 50},
    {{"throwing:bow_stone", "Stone Bow", "throwing_bow_stone.png"}, 100},
    {{"throwing:bow_steel", "Steel Bow", "throwing_bow_steel.png"}, 200},
};

constexpr double kArrowSpeed = 19, kAirDrag = 2;

// The arrows must lie in the slot after the bow.
bool shoot(rodi::Rodi& rodi, Player& archer) {
  if (archer.inventory.get("main", archer.wield_slot() + 1).name != kArrow) return false;
  rodi::Projectile* arrow = rodi.add_projectile("rodi:arrow", raised(archer.pos(), 1.5), archer);
  // The arrow item is taken only after the projectile exists, so a failed launch costs nothing.
  if (!arrow) return false;
  archer.inventory.remove("main", kArrow);

  const Vec3 aim = archer.look_dir();
  arrow->set_velocity(aim * kArrowSpeed);
  // Drag is a constant pull against the horizontal aim, not one that follows the speed: aiming
  // along {1, 0, 0} adds {-2, 0, 0} to gravity.
  arrow->set_acceleration(rodi::kGravity - Vec3{aim.x, 0, aim.z} * kAirDrag);
  rodi.engine.effects.play({.name = "throwing_sound", .pos = archer.pos()});
  return true;
}

}  // namespace

Throwing::Throwing(Engine& engine, Default& default_, rodi::Rodi& rodi) {
  register_item(engine, item_from({kArrow, "Arrow", "items_arrow.png"}));
  for (const Bow& bow : kBows) {
    ItemDef def = item_from(bow.item);
    def.on_use = [&rodi, &bow](ItemStack& stack, Player& archer, const Pointed&) {
      // The wear is a fixed share per shot, so the wooden bow loses a fiftieth of kMaxWear each
      // time.
      if (shoot(rodi, archer)) stack.add_wear(kMaxWear / bow.shots);
    };
    engine.items.register_tool(bow.item.id, def);
  }
  register_legacy_arrow(default_);
  engine.log.print("[OK] Throwing loaded");
}

}  // namespace hollowdeep::throwing
