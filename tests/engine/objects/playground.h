/*
 * Gives the object tests a world to act in, with an entity whose behaviour each test sets. The
 * constructor registers that entity and the slab before it activates the land, because activation
 * also restores what an earlier world left in the same folder. The label given to crate() travels
 * as static data: on_activate() takes it in, static_data() hands it back for storing, and a
 * restored crate gets it again with the seconds it was away.
 */
#pragma once

#include "tests/engine/server/bare_server.h"

namespace hollowdeep {

// A physical half-node cube that does whatever a test hangs on it.
struct Crate : Entity {
  Crate() { set_body({.box = {{-0.25, -0.25, -0.25}, {0.25, 0.25, 0.25}}, .physical = true}); }

  void on_activate(std::string_view static_data, double seconds_away) override {
    // A fresh spawn has been away for 0 seconds, so a crate labelled poison can be made and
    // stored, and throws only when it is restored.
    if (static_data == "poison" && seconds_away > 0) throw std::runtime_error("poisoned");
    label = static_data;
    away = seconds_away;
  }
  std::string static_data() const override {
    ++times_described;
    return label;
  }
  void on_step(double) override {
    if (stepped) stepped();
  }
  void on_punch(const Punch& punch) override {
    if (punched) punched(punch);
  }

  std::string label;
  double away = 0;
  mutable int times_described = 0;
  std::function<void()> stepped;
  std::function<void(const Punch&)> punched;
};

// The floor's top is at y -0.5, and the land around the origin is active.
struct Playground : BareServer {
  static constexpr Vec3 kGravity{0, -10, 0};

  explicit Playground(std::string folder = {}, std::string damage = "true")
      : BareServer({.folder = std::move(folder), .settings = {{"enable_damage", std::move(damage)}}}) {
    objects.register_entity<Crate>("t:crate");
    add_node("t:slab", shaped({{{-0.5, -0.5, -0.5}, {0.5, 0, 0.5}}}));
    activate();
  }

  static NodeDef shaped(std::vector<Box> boxes) {
    NodeDef def;
    def.drawtype = Drawtype::nodebox;
    def.param2 = Param2::facedir;
    def.node_box.fixed = std::move(boxes);
    return def;
  }

  void activate() { server.keep_active(Area::around({}, 20)); }
  void fill(const Area& area, std::string_view node) {
    for (const NodePos pos : area) engine.map.set(pos, node);
  }

  Crate& crate(Vec3 pos, std::string_view label = {}) {
    return *hollowdeep::as<Crate>(objects.spawn("t:crate", pos, label));
  }
  Crate& falling_crate(Vec3 pos) {
    Crate& made = crate(pos);
    made.set_acceleration(kGravity);
    return made;
  }
  // Sorted, so that tests need not know the order of entities(). Duplicates stay in, so a crate
  // restored twice shows.
  std::vector<std::string> labels() const {
    std::vector<std::string> all;
    for (Entity* entity : objects.entities()) all.push_back(hollowdeep::as<Crate>(entity)->label);
    std::ranges::sort(all);
    return all;
  }

  // Bound before the constructor's body runs, which already uses it.
  Objects& objects = engine.objects;
};

}  // namespace hollowdeep
