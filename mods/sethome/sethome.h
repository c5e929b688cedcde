#pragma once

#include "mods/default/default.h"
#include "mods/sethome/homes_file.h"

namespace hollowdeep::sethome {

// Named home points, and the commands that set, list and go to them.
class SetHome {
 public:
  explicit SetHome(Engine& engine);

 private:
  void home(Player& caller, std::string_view param);
  void sethome(Player& caller, std::string_view param);
  void showhomes(Player& caller, std::string_view param);

  bool allowed(Player& caller, std::string_view privilege) const;
  void travel(Player& caller, Vec3 home);
  void save();

  Engine& engine_;
  Homes homepos;
  PerPlayer<std::int64_t> last_moved;  // by the wall clock
  bool changed = false;
};

}  // namespace hollowdeep::sethome
