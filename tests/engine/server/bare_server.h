#pragma once

#include <gmock/gmock.h>

#include "engine/server/player_actions.h"
#include "engine/server/server.h"

namespace hollowdeep {

// The engine without the game: a flat world of "t:stone", and whatever a test registers.
struct BareServer {
  explicit BareServer(WorldOptions options = {})
      : engine(flat(std::move(options)), [this](Event event) { events.push_back(std::move(event)); }) {
    ItemDef hand;
    hand.tool_capabilities = ToolCapabilities{.groups = {{"soft", {.times = {{1, 0.5}}}}}};
    engine.items.register_hand(hand);
    add_node("t:stone");
    engine.items.add_alias("mapgen_stone", "t:stone");
    server.start();
  }

  ~BareServer() { EXPECT_THAT(take("error"), testing::IsEmpty()); }

  static WorldOptions flat(WorldOptions options) {
    options.flat = true;
    options.seed = 1;
    return options;
  }

  // The hand can dig it.
  void add_node(std::string_view name, NodeDef def = {}) {
    def.groups.set("soft", 1);
    engine.items.register_node(name, std::move(def));
  }

  Player& join(std::string_view name) { return *server.join(name).player; }
  PlayerActions as(Player& player) { return {engine, player}; }

  void step(int steps = 1) {
    while (steps--) server.step();
  }

  // The texts of the log lines of a level, or of the chat lines to a player, since the last call.
  std::vector<std::string> take(std::string_view level_or_player) {
    std::vector<std::string> texts;
    std::erase_if(events, [&](const Event& event) {
      const bool wanted = (event.type == Event::Type::log && event.name == level_or_player) ||
                          (event.type == Event::Type::chat && event.player == level_or_player);
      if (wanted) texts.push_back(event.text);
      return wanted;
    });
    return texts;
  }

  std::vector<Event> events;
  Engine engine;
  Server server{engine};
};

}  // namespace hollowdeep
