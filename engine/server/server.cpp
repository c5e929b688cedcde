#include "engine/server/server.h"

#include "engine/server/engine_store.h"
#include "engine/server/player_actions.h"
#include "engine/storage/file_copies.h"

namespace hollowdeep {
namespace {

constexpr Millis kSavePeriod = 10'000;

}  // namespace

void Server::start() {
  // A world that cannot be written is refused before anyone plays in it. Not sooner: a unit that cannot read one of
  // its files stops the start while the world is still exactly as it was. This commit also puts in place what the
  // last run committed but never wrote.
  commit();
  engine_.hooks.loaded.run();
  step();
  engine_.mapgen.start();
}

void Server::step() {
  Engine::Store& store = *engine_.store_;
  const Millis length = store.step_length;
  engine_.clock.advance(length);
  store.delayed_calls.begin_step();

  respawn_the_dead();
  store.delayed_calls.run_due(engine_.clock.now(), engine_.log);
  engine_.map.run_timers(length);
  engine_.map.run_rules(length);
  engine_.objects.step(length);
  engine_.hooks.step.run(to_seconds(length));
  engine_.map.run_liquids(length);
  settle();

  since_save_ += length;
  if (engine_.folder.take_written() || since_save_ >= kSavePeriod) save();
}

void Server::settle() {
  disconnect_the_banned();
  for (Player* player : engine_.objects.players()) update_craft_preview(engine_, *player);
  update_blocks();
  engine_.objects.end_step();
  engine_.map.end_step();
}

Server::JoinResult Server::join(std::string_view name) {
  if (!is_player_name(name)) return {.refusal = "a name is 1 to 20 letters, digits, \"_\" or \"-\""};
  if (engine_.objects.player(name)) return {.refusal = cat(name, " is connected already")};
  if (engine_.access.is_banned(name)) return {.refusal = cat(name, " is banned from this world")};
  if (auto refusal = engine_.hooks.prejoin.first_answer(name)) return {.refusal = std::move(*refusal)};

  const bool is_new = !engine_.objects.knows_player(name);
  Player* player = nullptr;
  try {
    player = &engine_.objects.connect(name, [this] { return engine_.mapgen.start_position(); });
  } catch (const StorageError& damage) {
    return {.refusal = damage.what()};
  }
  if (is_new) engine_.access.welcome(name);
  update_blocks();
  if (is_new) engine_.hooks.new_player.run(*player);
  engine_.hooks.join.run(*player);
  return {.player = player};
}

void Server::leave(Player& player) {
  engine_.hooks.leave.run(player);
  engine_.objects.disconnect(player);
}

void Server::keep_active(const Area& area) {
  engine_.map.load(area);
  kept_.push_back(area);
  update_blocks();
}

void Server::release_and_unload() {
  kept_.clear();
  update_blocks(true);
  settle();
}

bool Server::save() {
  Engine::Store& store = *engine_.store_;
  since_save_ = 0;
  engine_.hooks.saving.run();
  const auto settings_failure = engine_.settings.save();
  if (settings_failure) engine_.log.error(*settings_failure);
  engine_.folder.take_written();
  bool files_in_place = false;
  try {
    engine_.objects.save();
    engine_.map.save();
    store.world.now = engine_.clock.now();
    store.world.time_of_day = engine_.clock.time_of_day();
    write_world_record(store.database, store.world);
    files_in_place = commit();
  } catch (const StorageError& failure) {
    engine_.log.error(cat("The world was not saved: ", failure.what()));
    return false;
  }
  return !settings_failure && files_in_place;
}

bool Server::commit() {
  Engine::Store& store = *engine_.store_;
  carry_staged_files(engine_.folder, store.database);
  watcher_(SavePoint::before_commit);
  store.database.commit();
  watcher_(SavePoint::after_commit);
  // Only now, so that the files never hold a moment that the database does not.
  const auto failure = engine_.folder.publish();
  if (failure) engine_.log.error(*failure);
  watcher_(SavePoint::after_files);
  return !failure;
}

bool Server::shutdown() {
  Engine::Store& store = *engine_.store_;
  store.file_write_failed = false;
  // What was put off only until the next step finishes an action, such as spilling a dug container, and is not saved.
  store.delayed_calls.begin_step();
  store.delayed_calls.run_due(engine_.clock.now(), engine_.log);
  engine_.hooks.shutdown.run();
  engine_.objects.end_step();
  if (!save()) return false;
  // Drops the copies of the files just put in place, so that a world closed cleanly holds none.
  try {
    carry_staged_files(engine_.folder, store.database);
    drop_file_copies(engine_.folder, store.database);
    store.database.commit();
  } catch (const StorageError& failure) {
    engine_.log.error(cat("The world was saved, but its database keeps copies of the files: ", failure.what()));
    return false;
  }
  return !store.file_write_failed;
}

void Server::respawn_the_dead() {
  for (Player* player : engine_.objects.players()) {
    if (player->hp() > 0) continue;
    player->set_hp(Player::kMaxHp, {.cause = "respawn"});
    player->set_breath(Player::kMaxBreath);
    bool placed = false;
    engine_.hooks.respawn.run(*player, placed);
    if (!placed) player->set_pos(engine_.mapgen.start_position());
  }
}

void Server::update_blocks(bool unload_now) {
  std::vector<BlockPos> blocks;
  for (const Player* player : engine_.objects.players()) blocks.push_back(block_of(node_at(player->pos())));
  engine_.map.update_blocks(blocks, kept_, unload_now);
}

void Server::disconnect_the_banned() {
  for (Player* player : engine_.objects.players()) {
    if (!engine_.access.is_banned(player->name())) continue;
    engine_.events({.type = Event::Type::kick, .player = player->name()});
    leave(*player);
  }
}

}  // namespace hollowdeep
