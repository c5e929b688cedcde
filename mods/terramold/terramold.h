#pragma once

#include "mods/default/default.h"
#include "mods/terramold/core/region.h"

namespace hollowdeep::terramold {

class Editor;
class Gui;
class Scripts;

// The entities that show one player's selection.
struct Markers {
  std::array<ObjectId, 2> corners;
  std::vector<ObjectId> walls;
};

struct Probability {
  NodePos pos;
  double prob = 0;  // out of 256

  template <class Visitor>
  void visit_fields(Visitor&& visit) {
    visit("pos", pos);
    visit("prob", prob);
  }
};

// World editing: the selections, the double-slash commands that act on them, and in creative worlds their pages in the
// inventory screen. None of its state outlives the run.
class Terramold {
 public:
  Terramold(Engine& engine, Default& default_);
  ~Terramold();

  void player_notify(PlayerName player, std::string_view message) const {
    engine.tell(player, cat("Terramold -!- ", message));
  }
  PerPlayer<NodePos>& corner(int number) { return number == 1 ? pos1 : pos2; }
  Scripts& scripts();

  Engine& engine;
  Default& default_;

  PerPlayer<NodePos> pos1, pos2;
  PerPlayer<std::string> set_pos;  // what a punch selects: "pos1", "pos1only", "pos2" or "prob"
  PerPlayer<bool> inspect;
  PerPlayer<NodePos> prob_pos;
  PerPlayer<std::vector<Probability>> prob_list;
  PerPlayer<Markers> markers;
  PerPlayer<std::function<void(Editor&)>> safe_region_callback;  // a large edit that waits for //y
  std::unique_ptr<Gui> gui;

 private:
  std::unique_ptr<Scripts> scripts_;
};

}  // namespace hollowdeep::terramold
