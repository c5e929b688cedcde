/*
 * Looks for a few keywords in each chat message and answers its sender through tell. The checks
 * are independent, so one message can draw several hints, and the hook returns false whether or
 * not any was given.
 */
#include "mods/default/functions/chat_hints.h"

#include "engine/server/engine.h"

namespace hollowdeep {
namespace {

void give_hints(Player& sender, std::string_view message) {
  const std::string lowered = lower_case(message);
  const auto says = [&](std::string_view part) { return contains(lowered, part); };

  // The space before bug keeps words such as debug from matching.
  if (says(" bug") || says("report")) {
    sender.tell("It's ok to send reports on any errors found in-game into the chat.");
    sender.tell("kelverd reads logs and he will find your message for sure.");
  }
  if (says(" hud") || (says("lost") && says("item") && says("all"))) {
    sender.tell("If you can't see your hands or hotbar or any of the stat bars, then use.");
    sender.tell("the /hud chat commmand. Alternatively you may want to re-login.");
  }
  if (contains(message, " ghost")) sender.tell("Use a reincarnator.");
}

}  // namespace

void register_chat_hints(Engine& engine) {
  engine.hooks.chat.add([](Player& sender, std::string_view message) {
    give_hints(sender, message);
    return false;
  });
}

}  // namespace hollowdeep
