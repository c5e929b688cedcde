#pragma once

#include "engine/objects/object.h"

namespace hollowdeep {

// A mob, as the code that treats players and mobs alike sees one. Mob entities derive from this too, so
// as<Wearer>(object) tells a mob from any other object.
class Wearer {
 public:
  virtual int mob_id() const = 0;
  virtual std::string skin() const { return {}; }    // a humanoid's texture
  virtual std::string weapon() const { return {}; }  // the item that it wields

 protected:
  ~Wearer() = default;
};

// What an object goes by in the per-player tables: a player's name, or "rodi_" and a mob's id. Nothing for the rest.
std::optional<std::string> wearer_key(const Object& object);

}  // namespace hollowdeep
