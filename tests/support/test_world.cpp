/*
 * Runs a whole game for a test and records what it reports. start() builds the Game with a
 * callback that sorts its events into chat by player, errors and a full list; stop() and kill()
 * destroy it, and start() builds the next on the same folder and options. The records belong to
 * the TestWorld, so they carry on over a restart. Between stop() and start() there is no game, so
 * engine(), map() and the helpers that use them must not be called.
 */
#include "tests/support/test_world.h"

#include "engine/map/voxel_buffer.h"
#include "mods/default/default.h"

namespace hollowdeep {

// GoogleTest finds these by argument type and uses them to print values in failure messages.
void PrintTo(const ItemStack& stack, std::ostream* out) { *out << '"' << stack.to_string() << '"'; }
void PrintTo(NodePos pos, std::ostream* out) { *out << format_pos(pos); }
void PrintTo(Vec3 pos, std::ostream* out) { *out << format_pos(pos); }

TestWorld::TestWorld() : TestWorld(Options{}) {}

TestWorld::TestWorld(Options options) : options_(std::move(options)) {
  // try_emplace leaves a language that the test has given.
  if (!options_.ask_language) options_.settings.try_emplace("language", "en");
  if (options_.on_disk) folder_.emplace();
  start();
}

TestWorld::~TestWorld() {
  // The game goes first, so that errors logged while it is destroyed are counted as well.
  game_.reset();
  for (const std::string& error : errors_) ADD_FAILURE() << "the engine logged an error: " << error;
}

Default& TestWorld::default_() { return unit<Default>(); }

TestPlayer TestWorld::join(std::string_view name) {
  const auto result = game_->server.join(name);
  if (!result.player) throw std::runtime_error(result.refusal);
  step();
  return {*this, std::string(name)};
}

void TestWorld::step() { game_->server.step(); }

void TestWorld::step(double seconds) {
  // The clock moves in whole steps, so it may end past the time asked for; with 0 seconds no step
  // runs.
  const Millis end = engine().clock.now() + to_millis(seconds);
  while (engine().clock.now() < end) step();
}

void TestWorld::stop() {
  if (!options_.on_disk) throw std::logic_error("a world that restarts needs the option on_disk");
  game_->server.shutdown();
  game_.reset();
}

void TestWorld::start() {
  const auto record = [this](Event event) {
    if (event.type == Event::Type::chat) chat_[event.player].push_back(event.text);
    if (event.type == Event::Type::log && event.name == "error") errors_.push_back(event.text);
    // This moves the event away, so it must stay after the lines that copy from it.
    events.push_back(std::move(event));
  };
  const WorldOptions world{.folder = folder_ ? folder_->path() : "",
                           .seed = options_.seed,
                           .flat = options_.flat,
                           .platform = options_.platform,
                           .settings = options_.settings};
  game_ = std::make_unique<Game>(world, record, options_.without, options_.before_start);
}

void TestWorld::restart() {
  stop();
  start();
}

void TestWorld::kill() {
  if (!options_.on_disk) throw std::logic_error("a world that restarts needs the option on_disk");
  // Leaves out the server's shutdown, which stop() runs first.
  game_.reset();
}

std::string TestWorld::path_of(std::string_view file) const { return folder_.value().path_of(file); }

void TestWorld::set(NodePos pos, std::string_view node, int param2) {
  // An unknown name fails the test here, with the name in the message, but the call goes on.
  EXPECT_TRUE(engine().items.find_node(node)) << "no such node: " << node;
  map().load(pos);
  map().set(pos, node, param2);
}

void TestWorld::fill(const Area& area, std::string_view node) {
  EXPECT_TRUE(engine().items.find_node(node)) << "no such node: " << node;
  VoxelBuffer buffer(map(), area);
  buffer.fill(area, engine().items.node(node));
  buffer.write_to(map());
}

std::string TestWorld::node(NodePos pos) {
  map().load(pos);
  return map().name(pos);
}

NodeMeta& TestWorld::meta(NodePos pos) {
  map().load(pos);
  return map().meta(pos);
}

void TestWorld::keep_active(const Area& area) { game_->server.keep_active(area); }
void TestWorld::unload() { game_->server.release_and_unload(); }

std::vector<Entity*> TestWorld::entities(std::string_view name) {
  auto found = engine().objects.entities();
  std::erase_if(found, [&](const Entity* entity) { return entity->name() != name; });
  return found;
}

std::vector<std::string> TestWorld::dropped_items() {
  std::vector<std::string> items;
  for (Entity* entity : entities(ItemEntity::kName)) items.push_back(as<ItemEntity>(entity)->item().to_string());
  return items;
}

std::vector<std::string> TestWorld::log_lines() const {
  std::vector<std::string> lines;
  for (const Event& event : events)
    if (event.type == Event::Type::log) lines.push_back(event.text);
  return lines;
}

std::vector<std::string> TestWorld::sounds() const {
  std::vector<std::string> names;
  for (const Event& event : events)
    if (event.type == Event::Type::sound) names.push_back(event.name);
  return names;
}

// Leaves the list empty, so the destructor has nothing to report for the errors taken.
std::vector<std::string> TestWorld::take_errors() { return std::exchange(errors_, {}); }

}  // namespace hollowdeep
