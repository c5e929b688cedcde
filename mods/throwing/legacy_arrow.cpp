/*
 * Keeps an old kind of arrow entity working: it flies until it hits something near it, or turns
 * back into an item when it enters a node.
 */
#include "mods/rodi/projectile.h"
#include "mods/throwing/throwing.h"

namespace hollowdeep::throwing {
namespace {

constexpr std::string_view kName = "throwing:arrow_entity";
constexpr Millis kArmedAfter = 200;
constexpr int kDamage = 3;

class LegacyArrow final : public Entity {
 public:
  explicit LegacyArrow(Default& default_) : default_(default_) {
    set_body({.box = {}});
    appearance = {.visual = "wielditem", .textures = {"textures_arrow_texture.png"}, .visual_size = {0.1, 0.1}};
  }

  void on_step(double seconds) override {
    timer_ += to_millis(seconds);
    // struck_something also deals the damage, so the order of this test matters: nothing is hurt
    // in the first 200 ms.
    if (timer_ > kArmedAfter && struck_something()) return remove();
    // The item drops at the previous position, outside the node just entered. The first step has
    // none and cannot drop.
    if (lastpos_ && default_.engine.map.get(node_at(pos())).id != kAir) {
      default_.add_item(*lastpos_, kArrow);
      return remove();
    }
    lastpos_ = pos();
  }

 private:
  bool struck_something() {
    auto victims = default_.engine.objects.within(pos(), 1);
    // The search around the arrow finds the arrow itself too, so its own type must be filtered
    // out.
    std::erase_if(victims, [](Object* object) { return as<LegacyArrow>(object) || as<ItemEntity>(object); });
    for (Object* victim : victims) rodi::strike(*victim, *this, kDamage);
    return !victims.empty();
  }

  Default& default_;
  Millis timer_ = 0;
  std::optional<Vec3> lastpos_;
};

}  // namespace

void register_legacy_arrow(Default& default_) { default_.engine.objects.register_entity<LegacyArrow>(kName, default_); }

}  // namespace hollowdeep::throwing
