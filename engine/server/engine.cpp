/*
 * Puts the engine together from a world's stored record and gives units the operations they share.
 * The store reads or creates the record first, and the clock and the map generator start from it.
 * The built-in registrations come last, when the members they use exist. Afterwards the methods
 * hand their work on: delayed calls to the store, digs to the node's action, files to the world
 * folder.
 */
#include "engine/server/engine.h"

#include <chrono>
#include <filesystem>
#include <random>

#include "engine/server/engine_store.h"
#include "engine/server/falling_nodes.h"
#include "engine/server/plain_item.h"
#include "engine/storage/file_copies.h"

namespace hollowdeep {
namespace {

std::uint64_t fresh_seed() {
  std::random_device device;
  return std::uint64_t{device()} << 32 | device();
}

std::int64_t wall_clock_at_start(const WorldOptions& options, const WorldRecord& world) {
  constexpr std::int64_t kFixedStart = 1'400'000'000;
  // A run with a chosen seed gets a clock that repeats: the fixed start plus the world's own time,
  // so a world at 5000 ms starts at 1'400'000'005.
  if (options.seed) return kFixedStart + world.now / 1000;
  const auto since_1970 = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::seconds>(since_1970).count();
}

// The callbacks keep a reference and look up the engine's members only when called, so they may be
// made while the engine is still being built.
Objects::Server server_for_objects(Engine& engine) {
  return {
      .damage_enabled = [&engine] { return engine.settings.is_on("enable_damage"); },
      .has_privilege = [&engine](const Player& player,
                                 std::string_view name) { return engine.access.has(player, name); },
      .died = [&engine](Player& player) { engine.hooks.death.run(player); },
      .moving = [&engine](Player& player, Vec3 to) { engine.hooks.player_moving.run(player, to); },
      .moved = [&engine](Player& player, Vec3 left) { engine.hooks.player_moved.run(player, left); },
  };
}

}  // namespace

Engine::Store::Store(WorldFolder& folder, const WorldOptions& options, const Log& log) : database(folder) {
  // Before anything reads a file, and without touching one: the start's commit puts them in place.
  for (const FileSetAside& file : restage_file_copies(folder, database)) log.print(what_the_start_did(folder, file));
  // A stored world keeps its own seed and flatness; the options decide them only for a new one.
  if (const auto stored = read_world_record(database))
    world = *stored;
  else
    world = {.seed = options.seed ? *options.seed : fresh_seed(), .flat = options.flat};
  // Committed when the server starts, once the units have read their files.
  write_world_record(database, world);
}

Engine::Engine(WorldOptions world_options, EventSink sink)
    : options(std::move(world_options)),
      events(std::move(sink)),
      folder(options.folder),
      store_(std::make_unique<Store>(folder, options, log)),
      settings(folder, options.settings),
      clock(store_->world.now, store_->world.time_of_day, wall_clock_at_start(options, store_->world)),
      random(options.seed ? mix_seed(*options.seed, store_->world.now) : fresh_seed()),
      map(items, store_->database, clock, random, log),
      mapgen(*(store_->mapgen = std::make_unique<Mapgen>(map, log, store_->world.seed, store_->world.flat))),
      access(store_->database, options.singleplayer),
      objects(map, store_->database, clock, events, log, server_for_objects(*this)),
      actions(builtin_actions(*this)) {
  // Without the setting a step is 100 ms; 0 becomes 1, and 5000 becomes 1000.
  store_->step_length = std::clamp(to_int(settings.get_number("step_ms").value_or(100)), 1, 1000);
  register_builtin_commands(*this);
  register_plain_item(*this);
  register_falling_node(*this);
}

// The generator works on the map, which is destroyed before the store that owns the generator, so
// the generator has to go first.
Engine::~Engine() { store_->mapgen.reset(); }

void Engine::after(double seconds, std::function<void()> call) {
  store_->delayed_calls.add(clock.now() + to_millis(seconds), std::move(call));
}

void Engine::tell(std::string_view player, std::string_view text) {
  if (Player* found = objects.player(player)) found->tell(text);
}

void Engine::tell_all(std::string_view text) {
  for (Player* player : objects.players()) player->tell(text);
}

void Engine::dig(NodePos pos, Object* digger) {
  const Node node = map.get(pos);
  if (node.id == kIgnore) return;
  const NodeDef& def = items.def(node);
  log.guard("dig action", [&] { (def.on_dig ? def.on_dig : actions.dig_node)(pos, node, digger); });
  // A dig action may refuse and leave the node as it was; then nothing around it has lost support.
  if (map.get(pos) != node) check_falling(pos);
}

void Engine::check_falling(NodePos pos) { drop_unsupported_nodes(*this, pos); }

void Engine::give_or_drop(Player& player, const ItemStack& stack) {
  const ItemStack left = player.inventory.add("main", stack);
  if (!left.empty()) actions.spawn_item(raised(player.pos(), 0.5), left);
}

bool Engine::save_file(std::string_view name, std::string_view content) {
  const auto failure = folder.stage(name, content);
  if (!failure) return true;
  log.error(*failure);
  store_->file_write_failed = true;
  return false;
}

// The program lies somewhere below the folder that holds mods/, so the search goes up from there.
std::string Engine::unit_folder(std::string_view unit) const {
  namespace fs = std::filesystem;
  const fs::path relative = fs::path("mods") / unit;
  std::error_code ignored;
  // From /srv/game/bin/server this tries that path, then /srv/game/bin, then /srv/game. It stops
  // at the root, and an unreadable link gives an empty path, so the loop is skipped and the
  // relative path is returned.
  for (fs::path at = fs::read_symlink("/proc/self/exe", ignored); at.has_relative_path(); at = at.parent_path())
    if (fs::exists(at / relative / "CMakeLists.txt", ignored)) return at / relative;
  return relative;
}

std::uint64_t Engine::map_seed() const { return store_->world.seed; }
double Engine::step_seconds() const { return to_seconds(store_->step_length); }

}  // namespace hollowdeep
