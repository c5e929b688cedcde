/*
 * Runs the game for the verbs and holds the current player by name, so each use looks the player
 * up again. Events reach record() while the game is still being built as well as later, and wait
 * there until they are taken. Long work asks the progress callback before each piece, so it is cut
 * short between steps or tiles and not inside one.
 */
#include "host/stage.h"

#include <chrono>

#include "host/command_error.h"

namespace hollowdeep {
namespace {

constexpr std::size_t kLogLinesKept = 1000;
constexpr int kLoadingTile = 80;

}  // namespace

Stage::Stage(WorldOptions options, Progress progress, const std::function<void(Game&)>& before_start)
    : progress_(std::move(progress)),
      game_(std::move(options), std::bind_front(&Stage::record, this), {}, before_start) {}

void Stage::record(Event event) {
  // The log gets a copy first, because the event is moved away below.
  if (event.type == Event::Type::log) recent_log_.push_back(event);
  if (recent_log_.size() > kLogLinesKept) recent_log_.pop_front();
  events_.push_back(std::move(event));
}

void Stage::join(std::string_view name) {
  const Server::JoinResult result = server().join(name);
  if (!result.player) throw CommandError(result.refusal);
  // Reached only on success, so a refused name leaves the current player as it was.
  current_ = name;
}

void Stage::act_as(std::string_view name) {
  if (!engine().objects.player(name))
    throw CommandError(cat(quote(name), " is not connected; connect with `join NAME`"));
  current_ = name;
}

Player& Stage::player() {
  if (Player* player = find_player()) return *player;
  throw CommandError("there is no current player; connect one with `join NAME`, or pick one with `as NAME`");
}

std::int64_t Stage::step(std::int64_t steps) {
  using Timer = std::chrono::steady_clock;
  std::int64_t done = 0;
  for (; done < steps && carry_on("Stepping", double(done) / double(steps)); ++done) {
    const Timer::time_point start = Timer::now();
    server().step();
    const double ms = std::chrono::duration<double, std::milli>(Timer::now() - start).count();
    step_times_ = {step_times_.steps + 1, step_times_.total_ms + ms, std::max(step_times_.max_ms, ms)};
  }
  return done;
}

void Stage::load(const Area& area) {
  const NodePos size = area.size();
  // Tiles count from 0 and span the full height: 200 nodes along x give (200 - 1) / 80 = 2, so
  // tiles 0 to 2, while 160 give just 0 and 1.
  const Area tiles{{}, {(size.x - 1) / kLoadingTile, 0, (size.z - 1) / kLoadingTile}};
  double done = 0;
  for (const NodePos tile : tiles) {
    if (!carry_on("Loading", done++ / double(tiles.volume()))) throw CommandError("interrupted");
    const NodePos corner = area.min + tile.times(kLoadingTile);
    // The last tile can reach past the area, and so can the top, hence the clipping.
    engine().map.load(area.clipped_to({corner, corner + NodePos{kLoadingTile - 1, size.y, kLoadingTile - 1}}));
  }
}

void Stage::load(const Pointed& target) {
  if (target.is_node()) engine().map.load(Area::between(target.under, target.above).clipped_to(kWholeMap));
}

void Stage::load(const Slot& slot) {
  if (slot.location.kind == InventoryLocation::Kind::node) engine().map.load(slot.location.pos);
}

bool Stage::shut_down() {
  // The answer is stored once shutdown() has returned, and later calls repeat it.
  if (is_running()) saved_at_shutdown_ = server().shutdown();
  return *saved_at_shutdown_;
}

}  // namespace hollowdeep
