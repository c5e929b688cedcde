/*
 * Defines the built-in privileges and chat commands in two tables and registers both with an
 * engine. Each handler gets the engine, the caller and the raw text after the command's name,
 * parses that text itself, and answers through caller.tell(), leaving early on bad input. Handlers
 * do not check the caller's right to run them; the privilege column of their row is passed on to
 * engine.commands at registration.
 */
#include "engine/base/letters.h"
#include "engine/server/engine.h"

namespace hollowdeep {
namespace {

// Both results are views into the given text, which must outlive them. Trimming first keeps a
// leading blank from yielding an empty word: "  bob  hi there " gives "bob" and "hi there", and
// blank text gives two empty views.
std::pair<std::string_view, std::string_view> first_word_and_rest(std::string_view text) {
  text = trimmed(text);
  const std::string_view word(text.begin(), std::ranges::find_if(text, is_blank));
  return {word, trimmed(text.substr(word.size()))};
}

std::string listed(const NameSet& names) { return join(std::vector(names.begin(), names.end()), ", "); }

// Leaves out the space or the colon when the part after it is empty, so a bare command reads as
// its slash and name.
std::string usage(std::string_view name, const ChatCommand& command) {
  return cat("/", name, command.params.empty() ? "" : " ", command.params, command.description.empty() ? "" : ": ",
             command.description);
}

void help(Engine& engine, Player& caller, std::string_view param) {
  std::string_view topic = trimmed(param);
  // The slash is dropped only when no command is found with it, so a command whose own name starts
  // with a slash can still be looked up.
  if (topic.starts_with('/') && !engine.commands.find(topic)) topic.remove_prefix(1);  // given as it is typed
  // Asking for one command by name works whatever the caller may run; only the lists below are
  // filtered.
  if (const ChatCommand* command = engine.commands.find(topic)) return caller.tell(usage(topic, *command));
  if (!topic.empty() && topic != "all") return caller.tell(cat("There is no command /", topic, "."));

  NameSet allowed;
  for (const auto& [name, command] : engine.commands.all()) {
    const auto held = [&](const std::string& privilege) { return engine.access.has(caller, privilege); };
    // A command that requires no privilege passes, since all_of is true for an empty range.
    if (!std::all_of(command.privileges.begin(), command.privileges.end(), held)) continue;
    allowed.insert(name);
    if (topic == "all") caller.tell(usage(name, command));
  }
  // With "all" the usage lines have already been told one by one, and the summary is skipped.
  if (topic.empty()) caller.tell(cat("Commands: ", listed(allowed), ". Use /help <command> or /help all for more."));
}

void tell_privileges(Engine& engine, Player& caller, std::string_view name) {
  caller.tell(cat("Privileges of ", name, ": ", listed(engine.access.privileges(name))));
}

void privs(Engine& engine, Player& caller, std::string_view param) {
  const std::string_view asked = trimmed(param);
  const std::string_view name = asked.empty() ? caller.name() : asked;
  if (!engine.objects.knows_player(name)) return caller.tell(cat("There is no player ", name, "."));
  tell_privileges(engine, caller, name);
}

void msg(Engine& engine, Player& caller, std::string_view param) {
  const auto [name, text] = first_word_and_rest(param);
  // Catches both an empty parameter and a name with no message, as the rest is empty in either
  // case.
  if (text.empty()) return caller.tell("Usage: /msg <name> <message>");
  Player* receiver = engine.objects.player(name);
  if (!receiver) return caller.tell(cat(name, " is not connected."));
  receiver->tell(cat("Message from ", caller.name(), ": ", text));
  caller.tell("Message sent.");
}

// Shared by grant and revoke, which differ only in the call to Access and in the wording. Nothing
// changes until the name and the rest have passed their checks.
void change_privileges(Engine& engine, Player& caller, std::string_view param, bool granting) {
  const auto [name, rest] = first_word_and_rest(param);
  if (rest.empty()) return caller.tell("Name a player, then one or more privileges or \"all\".");
  if (!engine.objects.knows_player(name)) return caller.tell(cat("There is no player ", name, "."));

  // Commas count as blanks, so "fly,fast" means the same as "fly fast"; the set then drops
  // repeated words.
  const auto words = split(replace_all(rest, ",", " "), ' ');
  NameSet privileges(words.begin(), words.end());
  // "all" is itself not a privilege and leaves the set. What the player holds is added along with
  // what is registered, so that revoking also reaches held privileges that nobody registered.
  if (privileges.erase("all")) {
    privileges.merge(engine.access.privileges(name));
    for (const auto& [known, privilege] : engine.access.registered()) privileges.insert(known);
  }
  for (const std::string& privilege : privileges)
    granting ? engine.access.grant(name, privilege) : engine.access.revoke(name, privilege);

  const std::string deed = cat(caller.name(), granting ? " granted " : " revoked ", listed(privileges));
  engine.log.action(cat(deed, granting ? " to " : " from ", name));
  // A caller who changes their own privileges is not told of the deed, as the list that follows
  // already shows the outcome.
  if (name != caller.name()) engine.tell(name, deed);
  tell_privileges(engine, caller, name);
}

void grant(Engine& engine, Player& caller, std::string_view param) { change_privileges(engine, caller, param, true); }
void revoke(Engine& engine, Player& caller, std::string_view param) { change_privileges(engine, caller, param, false); }

void unban(Engine& engine, Player& caller, std::string_view param) {
  const std::string_view name = trimmed(param);
  // Access lifts the ban and reports in one call whether there was one, so no separate check comes
  // first.
  if (!engine.access.unban(name)) return caller.tell(cat(name, " is not banned."));
  engine.log.action(cat(caller.name(), " unbans ", name));
  caller.tell(cat("Unbanned ", name, "."));
}

void set_time(Engine& engine, Player& caller, std::string_view param) {
  const auto time = parse_number(param);
  if (!time || *time < 0 || *time > 24000) return caller.tell("Give a time from 0 to 24000.");
  // The clock takes a fraction of the day: 6000 becomes 0.25, and both ends, 0 and 1, are let
  // through.
  engine.clock.set_time_of_day(*time / 24000);
  caller.tell("Time of day changed.");
}

struct PrivilegeRow {
  std::string_view name, description;
  bool singleplayer;
};

// The last column is what Access falls back on in singleplayer: there "fly" and "fast" still have
// to be granted or lent, while the others are held from the start.
constexpr PrivilegeRow kPrivileges[] = {
    {"interact", "Can dig, place, use and move things", true},
    {"shout", "Can speak in the chat", true},
    {"server", "Can run the server's own commands", true},
    {"privs", "Can grant and revoke privileges", true},
    {"ban", "Can ban and unban players", true},
    {"settime", "Can set the time of day", true},
    {"fly", "Can fly", false},
    {"fast", "Can move fast", false},
};

// Views and a plain function pointer let the table be a compile-time constant; the engine is bound
// to the handler only at registration.
struct CommandRow {
  std::string_view name, params, description, privilege;
  void (*run)(Engine&, Player&, std::string_view);
};

constexpr CommandRow kCommands[] = {
    {"help", "[<command> | all]", "List the commands, or tell what one does", "", help},
    {"privs", "[<name>]", "Show a player's privileges", "", privs},
    {"msg", "<name> <message>", "Send a private message", "shout", msg},
    {"grant", "<name> <privilege>... | all", "Give privileges to a player", "privs", grant},
    {"revoke", "<name> <privilege>... | all", "Take privileges from a player", "privs", revoke},
    {"unban", "<name>", "Lift a ban", "ban", unban},
    {"time", "<0..24000>", "Set the time of day", "settime", set_time},
};

}  // namespace

void register_builtin_commands(Engine& engine) {
  for (const PrivilegeRow& row : kPrivileges)
    engine.access.register_privilege(row.name, {std::string(row.description), row.singleplayer});
  // The texts are copied into strings and the privilege column is split at blanks, so a row can
  // name several. The handlers keep a reference to the engine, which must outlive the commands.
  for (const CommandRow& row : kCommands)
    engine.commands.add(row.name, {std::string(row.params), std::string(row.description), split(row.privilege, ' '),
                                   std::bind_front(row.run, std::ref(engine))});
}

}  // namespace hollowdeep
