#pragma once

#include "mods/default/functions/loose_items.h"
#include "mods/rodi/rodi.h"

namespace hollowdeep::rodi {

inline constexpr Vec3 kGravity{0, -9.8, 0};

// A full-strength punch of fleshy damage.
void strike(Object& victim, Object& puncher, int damage);

// Made by Rodi::add_projectile. The engine moves it through everything; its step looks back along the way.
class Projectile final : public Ammo {
 public:
  Projectile(Rodi& rodi, const AmmoKind& kind);

  void on_activate(std::string_view static_data, double away) override;
  std::string static_data() const override;
  void on_step(double seconds) override;
  std::string_view itemname() const override { return kind.itemname; }

  void stop();
  Object* find_master() const;

  Rodi& rodi;
  const AmmoKind& kind;
  ObjectId master, target;  // not stored, so a restored projectile vanishes in its first step
  double lifetimer = 0;     // seconds lived

 private:
  void lie_spent();
  void retrace_step(double seconds, const Object& shooter);
  bool is_stopped_by(Node node) const;
  void meet_objects(Vec3 point, const Object& shooter);
};

}  // namespace hollowdeep::rodi
