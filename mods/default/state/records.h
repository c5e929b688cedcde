#pragma once

#include "engine/client/hud.h"

// What the per-player tables hold. `visit_fields` gives the names that the save file uses.
namespace hollowdeep {

// Only `lava_damage` (added to contact damage) and `atack` (the player has just hit a mob) have an effect.
struct Status {
  double speed = 0, add_damage = 0, heal = 0, jump = 0;
  bool wobble = false;
  double regen = 0, proof = 0, diggin = 0;
  int lava_damage = 0;
  double aqualung = 0, nv = 0, hunger = 0, poison = 0, wither = 0, health_boost = 0;
  bool atack = false;

  template <class Visitor>
  void visit_fields(Visitor&& visit) {
    visit("speed", speed);
    visit("add_damage", add_damage);
    visit("heal", heal);
    visit("jump", jump);
    visit("wobble", wobble);
    visit("regen", regen);
    visit("proof", proof);
    visit("diggin", diggin);
    visit("lava_damage", lava_damage);
    visit("aqualung", aqualung);
    visit("nv", nv);
    visit("hunger", hunger);
    visit("poison", poison);
    visit("wither", wither);
    visit("health_boost", health_boost);
    visit("atack", atack);
  }
};

// What boons add to a player's physics. It is kept apart from the stored values, which other effects multiply and
// divide, so that the two kinds can end in any order.
struct PhysicsBonus {
  double speed = 0, jump = 0, fall_tolerance = 0, attack_power = 0, efficiency = 0;

  bool operator==(const PhysicsBonus&) const = default;
};

// How far a player had fallen by the step in which her feet first came down into a node, for the last two nodes that
// they came down into on the way.
struct FallMarks {
  struct Mark {
    int node_y;
    double fallen;
  };
  std::optional<Mark> before, last;

  void mark(int node_y, double fallen) {
    if (last && node_y >= last->node_y) return;
    before = last;
    last = Mark{node_y, fallen};
  }
  // By the step in which her feet first came as low as the node at `node_y`, if they have.
  std::optional<double> fallen_by(int node_y) const {
    for (const std::optional<Mark>& mark : {before, last})
      if (mark && mark->node_y <= node_y) return mark->fallen;
    return std::nullopt;
  }
};

struct PlayerModel {
  double animation_speed = 30;
  std::vector<std::string> textures;
  NameMap<Vec2> animations;  // first and last frame
  Vec2 visual_size{1, 1};
};

// The HUD ids of the experience bar and of the level beside it.
struct ExperienceHud {
  int b = 0, t = 0;

  template <class Visitor>
  void visit_fields(Visitor&& visit) {
    visit("b", b);
    visit("t", t);
  }
};

struct EveryHud {
  ExperienceHud xp;

  template <class Visitor>
  void visit_fields(Visitor&& visit) {
    visit("xp", xp);
  }
};

// The HUD marker of a beacon that is switched on.
struct Waypoint {
  std::string name, text;
  int number = 0xFF9000;
  NodePos world_pos;

  HudElement hud_element() const;

  template <class Visitor>
  void visit_fields(Visitor&& visit) {
    std::string kind = "waypoint";
    visit("hud_elem_type", kind);
    visit("name", name);
    visit("text", text);
    visit("number", number);
    visit("world_pos", world_pos);
  }
};

struct TeleportPad {
  NodePos p;
  std::string i;  // the spot name

  template <class Visitor>
  void visit_fields(Visitor&& visit) {
    visit("p", p);
    visit("i", i);
  }
};

// A ghost fades: its HP limit falls with time.
struct GhostMaxHp {
  double time_before_diminish = 1;
  int max_hp = 20;
  bool enabled = true;

  template <class Visitor>
  void visit_fields(Visitor&& visit) {
    visit("time_before_diminish", time_before_diminish);
    visit("max_hp", max_hp);
    visit("enabled", enabled);
  }
};

// HUD ids.
struct GhostHud {
  int vision = 0, counter = 0;
};

// What has tired a player in the current step.
struct ActivityStates {
  bool walk = false, sprint = false, swim = false, jump = false;
  bool hurt = false, poison1 = false, dig = false, regen = false;

  bool operator==(const ActivityStates&) const = default;
};

// How far a double tap of the forward key has got.
struct SprintKeys {
  bool pressed = false, released = false;
};

}  // namespace hollowdeep
