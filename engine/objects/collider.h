#pragma once

#include <array>

#include "engine/map/map.h"
#include "engine/objects/grid.h"
#include "engine/objects/object.h"

namespace hollowdeep {

struct Move {
  Vec3 by;
  double step_height = 0;
  bool keep_to_ground = false;  // goes nowhere that it would fall from
};

// What holds a body up where it is: a node (or unloaded land), or another body.
enum class Underfoot { nothing, node, body };

struct MoveResult {
  Vec3 pos;
  bool blocked[3] = {};  // by axis
  bool firmly = true;    // nothing stopped it but loaded nodes

  Vec3 without_blocked(Vec3 v) const { return {blocked[0] ? 0 : v.x, blocked[1] ? 0 : v.y, blocked[2] ? 0 : v.z}; }
};

// Sweeps bodies against walkable nodes, unloaded land and solid objects. A body passes freely out of an object that it
// already overlaps, so that two which were put in one place can part. A loaded node that it overlaps (one set or fallen
// where it stood, or a wider body put in its place) lets it out, and along as far as it goes no deeper, but never
// through or up it; only a body that nodes bury goes deeper in, rising, where that is its shortest way out into room.
// Along a node that it juts into only a little it walks as if it were that much narrower, and one that it juts into
// from the side it falls along. Every other node stops it as it stops any body, so that it goes nowhere that it does
// not fit.
class Collider {
 public:
  Collider(const Map& map, const Grid& solids) : map_(map), solids_(solids) {}

  MoveResult move(const Object& object, const Move& move);
  Underfoot underfoot(const Object& object);
  bool stands(const Object& object) { return underfoot(object) != Underfoot::nothing; }
  bool fits(const Box& body) const;  // overlaps no node's box, nor unloaded land

  // How far from its position any box so far has reached, which is how much wider a search for boxes must be.
  double reach() const { return reach_; }
  void allow_for(const Box& box);

 private:
  struct Obstacle {
    Box box;
    bool firm;
    bool beside = false;  // the body juts a little way into it from the side, and may fall along it
    bool body = false;    // another object's, not a node's
  };

  void begin(const Object& object);
  template <typename Visit>
  void visit_nodes(const Box& region, Visit visit) const;
  void gather(const Box& region);
  bool push_off_plates(Vec3& pos, bool rising) const;
  void lift_out_of_floor(Vec3& pos);
  void fit_to_room(Vec3 pos);
  void advance(MoveResult& result, Vec3 by, const Move& move);
  void walk(MoveResult& result, Vec3 by, const Move& move) const;
  const Obstacle* slide(Vec3& pos, int axis, double by) const;
  bool has_ground(Vec3 pos, double within) const { return slide(pos, 1, -within); }
  bool is_way_out(const Box& body, const Box& box, int axis, bool up) const;
  bool filled(const Box& region) const;

  const Map& map_;
  const Grid& solids_;
  double reach_ = 0;

  // Of the move in hand. The vectors are members so that a move allocates nothing.
  const Object* mover_ = nullptr;
  Box whole_;
  Box box_;  // the whole body, or less of it where it juts a little way into nodes
  std::vector<Obstacle> obstacles_;
  mutable std::vector<Box> node_boxes_, filling_;
  mutable std::array<std::vector<double>, 3> cuts_;
};

}  // namespace hollowdeep
