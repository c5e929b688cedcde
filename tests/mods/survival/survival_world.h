#pragma once

#include "mods/default/constants.h"
#include "mods/default/default.h"
#include "tests/support/test_world.h"

namespace hollowdeep {

// Ann, with her bars up, in a world where nothing else harms her or takes a hand in her death.
struct SurvivalWorld : TestWorld {
  explicit SurvivalWorld(bool damage = true)
      : TestWorld({.settings = {{"enable_damage", damage ? "true" : "false"}},
                   .on_disk = true,
                   .without = {"ghosts", "rodi", "zufeats", "game_rules"}}) {
    step(0.6);
  }

  Default& d() { return default_(); }
  double& food() { return d().food_level[*ann]; }
  double& saturation() { return d().food_saturation[*ann]; }
  double& exhaustion() { return d().food_exhaustion[*ann]; }

  void set_food(double level, double saturation_level) {
    food() = level;
    saturation() = saturation_level;
  }

  void put_on(std::string_view material) {
    for (const char* list : kArmourLists) ann->inventory.set(list, 1, cat("zuarmour:", list, "_", material));
  }

  void rejoin() {
    ann.leave();
    join("ann");
  }

  // The HUD elements with this texture or text.
  std::vector<HudElement> shown(std::string_view text) const {
    std::vector<HudElement> found;
    for (const auto& [id, element] : ann->hud.elements())
      if (element.text == text) found.push_back(element);
    return found;
  }
  int bar(std::string_view texture) const { return shown(texture).at(0).number; }

  TestPlayer ann = join("ann");
};

}  // namespace hollowdeep
