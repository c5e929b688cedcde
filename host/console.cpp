/*
 * Runs a typed command against a staged world and gathers what came of it into a reply. The line's
 * first word picks a verb, the verb reads the rest and acts, and the server then settles before
 * the events are collected, so the reply holds the consequences too. The reply can be worded for a
 * person or turned into JSON.
 */
#include "host/console.h"

#include "host/readable.h"
#include "host/readable_events.h"
#include "host/verbs.h"
#include "host/words.h"

namespace hollowdeep {
namespace {

// Players' text must not steer the terminal.
std::string without_control_codes(std::string text) {
  // Bytes are compared unsigned, since as signed chars the parts of a UTF-8 letter would be
  // negative and turn into question marks.
  std::ranges::replace_if(
      text, [](unsigned char byte) { return (byte < ' ' && byte != '\n' && byte != '\t') || byte == 0x7F; }, '?');
  return text;
}

// Where the game turned the action down in silence, or did something out of sight, the reply says so, unless the verb
// has given a hint already.
void tell_quiet_outcome(const std::string& quiet_outcome, Reply& reply) {
  if (quiet_outcome.empty() || !reply.hint.empty() || (reply.fields.is_object() && reply.fields.contains("hint")))
    return;
  if (reply.error) {
    reply.hint = quiet_outcome;
  } else {
    if (!reply.fields.is_object()) reply.fields = Json::object();
    reply.fields["hint"] = quiet_outcome;
  }
}

}  // namespace

Json Reply::json() const {
  Json reply{{"ok", ok()}};
  if (error) reply["error"] = *error;
  if (!hint.empty()) reply["hint"] = hint;
  // The verb's fields go in after ok, error and hint and replace a key of the same name; events is
  // set last and wins over them.
  if (fields.is_object()) reply.update(fields);
  Json& list = reply["events"] = Json::array();
  for (const Event& event : events) list.push_back(json_of(event));
  return reply;
}

Console::Console(WorldOptions options, Progress progress, const std::function<void(Game&)>& before_start)
    : stage_(std::move(options), std::move(progress), before_start) {
  if (stage_.engine().options.singleplayer) stage_.join(Access::kSinglePlayer);
  stage_.server().settle();
}

Reply Console::ready() { return {.fields = {{"ready", true}}, .events = stage_.take_events()}; }

void Console::dispatch(std::string_view line, Reply& reply) {
  if (!stage_.is_running()) throw CommandError("the world has been shut down");
  reply.verb = &find_verb(take_word(line));
  Arguments args(stage_.engine(), line, reply.verb->usage());
  reply.fields = reply.verb->run(stage_, args);
}

Reply Console::run(std::string_view line) {
  const Log& log = stage_.engine().log;
  Reply reply;
  // A remark left by an earlier command must not be told as the outcome of this one.
  if (Player* player = stage_.find_player()) player->quiet_outcome.clear();
  try {
    dispatch(line, reply);
  } catch (const CommandError& mistake) {
    reply.error = mistake.what();
    reply.hint = mistake.hint;
  } catch (const ActionError& mistake) {
    reply.error = mistake.what();
    reply.hint = mistake.hint;
  } catch (const std::exception& failure) {
    // Only failures that are neither kind of mistake above are logged here as well as reported.
    reply.error = failure.what();
    log.error(cat(quote(line), " failed: ", failure.what()));
  }
  if (stage_.is_running()) log.guard("settling", [&] { stage_.server().settle(); });
  // The player is looked up again, as the command may have removed the one found above or ended
  // the world.
  if (Player* player = stage_.is_running() ? stage_.find_player() : nullptr)
    tell_quiet_outcome(std::exchange(player->quiet_outcome, {}), reply);
  reply.events = stage_.take_events();
  return reply;
}

std::string Console::readable(const Reply& reply) {
  std::string text = readable_events(stage_, reply.events);
  if (reply.error)
    text += cat("error: ", *reply.error, reply.hint.empty() ? "" : cat(" (", reply.hint, ')'), '\n');
  else if (reply.verb && reply.fields.is_object())
    text += (reply.verb->show ? reply.verb->show : show_fields)(stage_, reply.fields);
  return without_control_codes(std::move(text));
}

}  // namespace hollowdeep
