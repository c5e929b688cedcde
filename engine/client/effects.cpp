/*
 * Turns requests for sounds and particle effects into events, and remembers by number what may
 * later be stopped or asked about. Sounds and spawners draw on one counter. The sink and the clock
 * are held by reference, so both must outlive the object.
 */
#include "engine/client/effects.h"

#include <limits>

#include "engine/base/text.h"

namespace hollowdeep {
namespace {

// Nothing tells us when a sound has played out, and not every endless effect is ever ended, so the oldest are
// forgotten.
constexpr std::size_t kMostRemembered = 4096;

template <class Effect>
void remember(std::map<int, Effect>& effects, int id, Effect effect) {
  // Ids grow, so the first key is the oldest until the counter wraps. Erasing before inserting
  // keeps the map within the limit.
  if (effects.size() >= kMostRemembered) effects.erase(effects.begin());
  effects.insert_or_assign(effects.end(), id, std::move(effect));
}

}  // namespace

Effects::Effects(const EventSink& sink, const Clock& clock) : sink_(sink), clock_(clock) {}

// After the largest int comes 1 again (max % max + 1), so 0 is never handed out and the sum cannot
// overflow.
int Effects::next_id() { return last_id_ = last_id_ % std::numeric_limits<int>::max() + 1; }

void Effects::report(Event::Type type, const Sound& sound) const {
  if (sink_) sink_({.type = type, .player = sound.to, .name = sound.name, .pos = sound.pos});
}

int Effects::play(const Sound& sound) {
  if (sound.name.empty()) return 0;
  const int handle = next_id();
  remember(sound.loop ? loops_ : single_sounds_, handle, sound);
  report(Event::Type::sound, sound);
  return handle;
}

void Effects::stop(int handle) {
  // extract removes the sound as it finds it, so stopping a handle twice reports one stop.
  for (auto* sounds : {&loops_, &single_sounds_})
    if (const auto stopped = sounds->extract(handle)) report(Event::Type::sound_stop, stopped.mapped());
}

void Effects::add_particle(const Particle& particle) {
  if (sink_) sink_({.type = Event::Type::particles, .name = particle.texture, .pos = particle.pos});
}

int Effects::add_spawner(const ParticleSpawner& spawner) {
  const int id = next_id();
  if (spawner.seconds > 0)
    remember(timed_spawners_, id, clock_.now() + to_millis(spawner.seconds));
  else
    remember(endless_spawners_, id, std::numeric_limits<Millis>::max());
  // One event stands for the whole spawner, at the middle of its box: corners (0,0,0) and (4,2,0)
  // give (2,1,0).
  add_particle({.texture = spawner.texture, .pos = (spawner.min.pos + spawner.max.pos) / 2});
  return id;
}

void Effects::delete_spawner(int id) {
  timed_spawners_.erase(id);
  endless_spawners_.erase(id);
}

bool Effects::is_spawning(int id) const {
  const Millis* end = find_in(timed_spawners_, id);
  // Timed entries stay in the map after their end, so the clock decides; an endless one spawns for
  // as long as it is remembered.
  return end ? clock_.now() < *end : endless_spawners_.contains(id);
}

}  // namespace hollowdeep
