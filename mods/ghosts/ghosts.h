#pragma once

#include "mods/default/default.h"

namespace hollowdeep::ghosts {

// Death and the ghost life. One who dies either returns at once and drops everything, or haunts the world until a
// reincarnator gives a share of the items back.
class Ghosts {
 public:
  Ghosts(Engine& engine, Default& default_);

 private:
  void on_join(Player& player);
  void on_leave(Player& player);
  void on_death(Player& player);
  void on_respawn(Player& player);
  void on_fields_receive(const Submission& submission);
  void offer_choice(Player& player);
  void end_choice(Player& player);

  Default& default_;
  PlayerFlags choosing_;       // an answer to the choice is awaited
  bool second_entry_ = false;  // sort_inv is seeing a submission again
};

}  // namespace hollowdeep::ghosts
