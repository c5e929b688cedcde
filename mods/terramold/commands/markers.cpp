/*
 * Keeps the entities that show a player's selection: a cube on each set corner and, once both are
 * set, four upright walls round the region. The ids are kept per player in terramold.markers, and
 * a redraw removes the entities behind the old ids before it spawns new ones. mark_pos ends in
 * mark_region, so the walls follow a changed corner. The entity names must go through
 * register_markers before a marker can be spawned.
 */
#include "mods/terramold/commands/markers.h"

namespace hollowdeep::terramold {
namespace {

constexpr std::string_view kWall = "terramold:region_cube";
constexpr double kWallThickness = 0.2;

void remove_entity(Engine& engine, ObjectId id) {
  if (auto* entity = as<Entity>(engine.objects.find(id))) entity->remove();
}

void remove_walls(Terramold& terramold, PlayerName player) {
  // The stored list is emptied before the first entity goes, so the removed walls leave no ids
  // behind in it.
  for (const ObjectId wall : std::exchange(terramold.markers[player].walls, {})) remove_entity(terramold.engine, wall);
}

class Marker final : public Entity {
 public:
  explicit Marker(Terramold& terramold) : terramold_(terramold) {}

  void on_activate(std::string_view, double) override {
    set_kept(false);
    if (name() == kWall) {
      appearance = {.visual = "upright_sprite", .textures = {"terramold_cube.png"}, .visual_size = {10, 10}};
      return;
    }
    set_body({.box = {{-0.55, -0.55, -0.55}, {0.55, 0.55, 0.55}}});
    appearance = {.visual = "cube",
                  .textures = std::vector(6, replace_all(name(), ":", "_") + ".png"),
                  .visual_size = {1.1, 1.1}};
  }

  // add_marker sets the player's name straight after the spawn, so a marker that reaches a step
  // without one was not made there and removes itself. The others need no further steps.
  void on_step(double) override { player_name.empty() ? remove() : set_stepping(false); }

  void on_punch(const Punch&) override {
    if (name() == kWall) remove_walls(terramold_, player_name);
    remove();
  }

  std::string player_name;

 private:
  Terramold& terramold_;
};

Marker* add_marker(Terramold& terramold, std::string_view name, Vec3 pos, PlayerName player) {
  if (!within_map(node_at(pos))) return nullptr;
  terramold.engine.map.load(node_at(pos));
  auto* marker = as<Marker>(terramold.engine.objects.spawn(name, pos));
  if (marker) marker->player_name = player;
  return marker;
}

void add_wall(Terramold& terramold, PlayerName player, const Area& region, Axis facing, double side) {
  Vec3 half = region.size().centre() / 2;
  const Vec3 centre = (region.min + region.max).centre() / 2;
  // Needs the true half size, so it must come before half[facing] is cut to the wall thickness.
  // With a half size of 2.5 and side -1 the wall stands 2.5 below the centre on that axis.
  Marker* wall = add_marker(terramold, kWall, centre + along(facing, side * half[facing]), player);
  if (!wall) return;

  // 2 - facing swaps x and z: a wall that faces z is as wide as the region is in x.
  wall->appearance.visual_size = {2 * half[2 - facing], 2 * half.y};
  half[facing] = kWallThickness;
  wall->set_body({.box = {-half, half}});
  wall->set_yaw(facing == 0 ? kPi / 2 : 0);
  terramold.markers[player].walls.push_back(wall->id());
}

}  // namespace

void register_markers(Terramold& terramold) {
  for (const std::string_view name : {std::string_view("terramold:pos1"), std::string_view("terramold:pos2"), kWall})
    terramold.engine.objects.register_entity<Marker>(name, terramold);
}

void mark_pos(Terramold& terramold, PlayerName player, int number) {
  ObjectId& shown = terramold.markers[player].corners[number - 1];
  remove_entity(terramold.engine, shown);
  if (const NodePos* pos = terramold.corner(number).find(player))
    if (const Marker* marker = add_marker(terramold, cat("terramold:pos", number), *pos, player)) shown = marker->id();
  mark_region(terramold, player);
}

void mark_region(Terramold& terramold, PlayerName player) {
  // Comes before the check, so the walls also go when a corner is no longer set.
  remove_walls(terramold, player);
  const NodePos *first = terramold.pos1.find(player), *second = terramold.pos2.find(player);
  if (!first || !second) return;
  for (const Axis facing : {2, 0})
    for (const double side : {-1, 1}) add_wall(terramold, player, Area::between(*first, *second), facing, side);
}

void unmark(Terramold& terramold, PlayerName player) {
  for (const ObjectId corner : terramold.markers[player].corners) remove_entity(terramold.engine, corner);
  remove_walls(terramold, player);
}

}  // namespace hollowdeep::terramold
