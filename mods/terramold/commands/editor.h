#pragma once

#include "mods/terramold/terramold.h"

namespace hollowdeep::terramold {

// An id, an alias, the beginning of an id without its unit, or a description in any letter case.
const NodeDef* normalize_nodename(const Items& items, std::string_view text);

struct Heading {
  Axis axis;
  int sign;
};
Heading player_axis(const Player& player);

// Without an exponent, however large.
std::string whole_number(double number);

// One player at work. What cannot be had is thrown as a Refusal, which becomes the command's reply.
class Editor {
 public:
  using Body = std::function<void(Editor&)>;

  Editor(Terramold& terramold, Player& player) : terramold(terramold), player(player) {}

  void notify(std::string_view message) const { terramold.player_notify(player, message); }
  void report(Count count, std::string_view what) const { notify(cat(whole_number(double(count)), " ", what)); }

  bool has_region() const { return terramold.pos1.has(player) && terramold.pos2.has(player); }
  Area region() const;
  double volume() const { return double(region().volume()); }
  NodePos pos1() const;
  ContentId node(std::string_view text, std::string_view refusal = "invalid node name: ") const;
  Heading heading(char axis) const;  // "?" is where the player looks

  void select(int number, NodePos pos) const;
  void select(const Area& region) const;

  // Runs the edit, or keeps it for //y when it may touch many nodes. It sees the selection as it is when it runs.
  void safe_region(double estimate, Body body);
  void safe_region(Body body) { safe_region(volume(), std::move(body)); }

  Terramold& terramold;
  Player& player;
  Engine& engine = terramold.engine;
  Map& map = engine.map;
};

}  // namespace hollowdeep::terramold
