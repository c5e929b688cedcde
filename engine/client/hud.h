#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/node_def.h"

namespace hollowdeep {

struct HudElement {
  enum class Kind { image, text, statbar, waypoint };

  Kind kind = Kind::image;
  std::string name;
  std::string text;  // an image's or a statbar's texture; a waypoint's distance suffix
  int number = 0;    // a statbar's half-icons; a text's or a waypoint's colour
  int direction = 0;
  Vec2 position, offset, alignment, scale, size;
  Vec3 world_pos;
};

struct HudFlags {
  bool hotbar = true, healthbar = true, breathbar = true, crosshair = true, wielditem = true;
};

// What lies over one player's view. It starts afresh at every join, and so do its ids, which count from 1.
class Hud {
 public:
  int add(HudElement element);
  HudElement* find(int id);  // to read or change it
  void remove(int id);
  const std::map<int, HudElement>& elements() const { return elements_; }

  HudFlags flags;
  int hotbar_slots = 8;
  std::string hotbar_image, hotbar_selected_image;

 private:
  std::map<int, HudElement> elements_;
  int last_id_ = 0;
};

struct Sky {
  struct Tint {
    double r = 0, g = 0, b = 0, a = 0;
  };

  std::string type = "regular";
  Tint colour;
  std::vector<std::string> textures;
  std::string moon_texture;
  std::optional<double> day_night_ratio;  // 0 to 1, in place of the time of day's
};

}  // namespace hollowdeep
