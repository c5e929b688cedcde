#pragma once

#include "mods/default/default.h"
#include "tests/support/test_world.h"

namespace hollowdeep {

struct GhostWorld : testing::Test {
  Default& d() { return world.default_(); }

  void die() {
    ann->set_hp(0);
    world.step(0.2);
  }

  void become_ghost() {
    die();
    ann.submit({{"g_close", ""}});
    world.step();
  }

  void rejoin() {
    ann.leave();
    world.join("ann");
  }

  // The text of the HUD element of that name; "" when there is none.
  std::string hud_text(std::string_view name) const {
    for (const auto& [id, element] : ann->hud.elements())
      if (element.name == name) return element.text;
    return "";
  }

  TestWorld world{{.on_disk = true}};
  TestPlayer ann = world.join("ann");
};

}  // namespace hollowdeep
