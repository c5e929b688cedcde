#pragma once

#include <map>

#include "engine/base/clock.h"
#include "engine/base/events.h"

namespace hollowdeep {

struct Sound {
  std::string name;  // "" plays nothing
  std::optional<Vec3> pos{};
  std::string to{};  // one player; else everyone in earshot
  double gain = 1;
  double max_hear_distance = 32;
  bool loop = false;
};

struct Particle {
  std::string texture;
  Vec3 pos{}, velocity{}, acceleration{};
  double life = 1;
  double size = 1;
  bool collides = false;
};

// Makes `amount` particles over `seconds` (each second, for ever, at 0), drawn between the two examples.
struct ParticleSpawner {
  std::string texture;
  int amount = 1;
  double seconds = 1;
  Particle min{}, max{};  // their own textures are not used
};

// Sounds and particles. Nothing is played or drawn here: each is reported as an event.
class Effects {
 public:
  Effects(const EventSink& sink, const Clock& clock);

  int play(const Sound& sound);  // a handle, never 0 for a sound that has a name
  void stop(int handle);

  void add_particle(const Particle& particle);
  int add_spawner(const ParticleSpawner& spawner);  // an id, never 0
  void delete_spawner(int id);
  bool is_spawning(int id) const;

 private:
  int next_id();
  void report(Event::Type type, const Sound& sound) const;

  const EventSink& sink_;
  const Clock& clock_;
  int last_id_ = 0;
  // Lasting effects are kept apart, so that a flood of brief ones cannot push them out.
  std::map<int, Sound> single_sounds_, loops_;
  std::map<int, Millis> timed_spawners_, endless_spawners_;  // to when they end
};

}  // namespace hollowdeep
