#pragma once

#include "mods/default/default.h"

namespace hollowdeep::gravix_kill_mod {

// /kill, /killme and /hp. They take effect in the next step.
class KillCommands {
 public:
  KillCommands(Engine& engine, Default& default_);

 private:
  struct Order {
    std::string name, reason;  // the reason is the caller's name, unless the player took their own life
    int hp = 0;
    bool own = false;  // by /killme
  };

  void kill(Player& caller, std::string_view param);
  void killme(Player& caller, std::string_view);
  void hp(Player& caller, std::string_view param);
  void carry_out();

  Default& default_;
  Engine& engine_ = default_.engine;
  std::vector<Order> kill_list, hp_list;
};

}  // namespace hollowdeep::gravix_kill_mod
