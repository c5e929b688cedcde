/*
 * Defines two kinds of ammunition and what they do on impact. The callbacks hold no state; they
 * act on the projectile passed to them, which knows its kind and its master. Both kinds hurt an
 * object in the same way, but on hitting a node one just stops and the other blows up.
 */
#include "mods/rodi/content.h"
#include "mods/rodi/mob.h"
#include "mods/rodi/projectile.h"

namespace hollowdeep::rodi {
namespace {

// The blow is struck in the master's name, so without a master it does nothing. A mob hits with
// its own attack_power; the damage given at registration counts only for masters that are not
// mobs.
void punch_for_master(Projectile& projectile, Object& object) {
  Object* master = projectile.find_master();
  if (!master) return;
  const Mob* mob = as<Mob>(master);
  strike(object, *master, mob ? mob->kind.attack_power : projectile.kind.damage);
}

void stick(Projectile& arrow, Vec3, Node) {
  arrow.stop();
  arrow.dead = true;
}

void explode(Projectile& fireball, Vec3 pos, Node) {
  fireball.stop();
  Object* master = fireball.find_master();
  // The blast is credited to the master. If that one is gone, the fireball itself stands in, which
  // is why it is marked dead only afterwards.
  fireball.rodi.boom(pos, master ? *master : fireball, /*power=*/0.5, /*fire=*/0.9);
  fireball.dead = true;
}

}  // namespace

void register_projectiles(Rodi& rodi) {
  rodi.register_ammo("rodi:arrow", {
                                       .itemname = "throwing:arrow",
                                       .damage = 3,
                                       .one_only = true,
                                       .visual = "mesh",
                                       .mesh = "arrow.x",
                                       .textures = {"textures_arrowt.png"},
                                       .visual_size = {10, 10},
                                       .collisionbox = {{-0.01, -0.01, -0.01}, {0.01, 0.01, 0.01}},
                                       .hit_object = punch_for_master,
                                       .hit_node = stick,
                                   });
  rodi.register_ammo("rodi:fireball", {
                                          .itemname = "default:fireball",
                                          .damage = 2,
                                          .visual = "upright_sprite_color",
                                          .textures = {"items_fireball_active.png"},
                                          .visual_size = {0.5, 0.5},
                                          .collisionbox = {{-0.1, -0.1, -0.1}, {0.1, 0.1, 0.1}},
                                          .hit_object = punch_for_master,
                                          .hit_node = explode,
                                      });
}

}  // namespace hollowdeep::rodi
