/*
 * Words a batch of events for the person at the controls. Each event gives a line or nothing, then
 * the sounds are gathered into one line, and the form still open comes last, in full. What is
 * meant for the current player stands bare, while chat and forms for others are marked with the
 * name.
 */
#include "host/readable_events.h"

#include <algorithm>

#include "host/screens.h"

namespace hollowdeep {
namespace {

constexpr std::size_t kSoundsNamed = 4;

// There may be no current player, and then nothing counts as theirs.
bool is_for_current_player(Stage& stage, const Event& event) {
  const Player* current = stage.find_player();
  return current && current->name() == event.player;
}

// "ann: HP 17 (-3, fall)"
std::string hp_line(const Event& event) {
  // A loss brings its own minus sign, so only a gain needs a sign added.
  std::vector<std::string> about{cat(event.change > 0 ? "+" : "", event.change)};
  if (!event.name.empty()) about.push_back(event.text.empty() ? event.name : cat(event.name, ' ', event.text));
  return cat(event.player, ": HP ", event.hp, " (", join(about, ", "), ")\n");
}

std::string event_line(Stage& stage, const Event& event) {
  if (is_logged(event, "error")) return cat("error logged: ", event.text, '\n');
  if (is_logged(event, "print")) return cat(event.text, '\n');
  if (event.type == Event::Type::death) return cat(event.player, " died.\n");
  if (event.type == Event::Type::kick) return cat(event.player, " was disconnected.\n");
  if (event.type == Event::Type::hp) return hp_line(event);

  const bool is_mine = is_for_current_player(stage, event);
  if (event.type == Event::Type::chat) return cat(is_mine ? "" : cat("[to ", event.player, "] "), event.text, '\n');
  // The current player's own forms give no line here, because shown_form() draws the last one.
  if (event.type == Event::Type::form && !is_mine)
    return cat("[to ", event.player, "] the form ", quote(event.name), '\n');
  return {};
}

// However many forms were shown, only the last is still on the screen.
std::string shown_form(Stage& stage, std::span<const Event> events) {
  const bool was_shown = std::ranges::any_of(events, [&](const Event& event) {
    return event.type == Event::Type::form && is_for_current_player(stage, event);
  });
  // A form shown and closed again within the batch is not drawn. stage.player() is asked only
  // after an event matched the current player, so there is one.
  if (!was_shown || !stage.player().open_form) return {};
  return readable_form(stage.engine(), stage.player(), stage.actions().screen());
}

std::string sounds_line(Stage& stage, std::span<const Event> events) {
  std::vector<std::string> names;
  for (const Event& event : events) {
    // A sound without a player is heard by everyone.
    const bool is_heard =
        event.type == Event::Type::sound && (event.player.empty() || is_for_current_player(stage, event));
    if (is_heard && std::ranges::find(names, event.name) == names.end()) names.push_back(event.name);
  }
  if (names.empty()) return {};
  // Counted before the resize below cuts the list. Six different sounds read "(heard: a, b, c, d
  // and 2 more)", and a repeated one counts once.
  const std::string more = names.size() > kSoundsNamed ? cat(" and ", names.size() - kSoundsNamed, " more") : "";
  names.resize(std::min(names.size(), kSoundsNamed));
  return cat("(heard: ", join(names, ", "), more, ")\n");
}

}  // namespace

bool is_logged(const Event& event, std::string_view level) {
  // A log event keeps its level in the name field.
  return event.type == Event::Type::log && event.name == level;
}

std::string readable_events(Stage& stage, std::span<const Event> events) {
  std::string text;
  for (const Event& event : events) text += event_line(stage, event);
  return text + sounds_line(stage, events) + shown_form(stage, events);
}

}  // namespace hollowdeep
