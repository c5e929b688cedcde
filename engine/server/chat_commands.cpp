/*
 * Splits a typed line into a command name and its parameter text, and runs the command once the
 * caller has every privilege it lists.
 */
#include "engine/server/chat_commands.h"

#include "engine/objects/player.h"
#include "engine/server/access.h"

namespace hollowdeep {

void ChatCommands::add(std::string_view name, ChatCommand command) {
  commands_[std::string(name)] = std::move(command);
}

void ChatCommands::dispatch(Player& caller, std::string_view line) const {
  const std::string_view name = line.substr(0, line.find(' '));
  const ChatCommand* command = find(name);
  if (!command) return caller.tell(cat("There is no command /", name, ". Try /help."));

  std::vector<std::string> missing;
  for (const std::string& privilege : command->privileges)
    if (!access_.has(caller, privilege)) missing.push_back(privilege);
  if (!missing.empty())
    return caller.tell(cat("You may not run /", name, " (missing privileges: ", join(missing, ", "), ")."));

  std::string_view param = line.substr(name.size());
  // With nothing but blanks left, find_first_not_of gives npos, and min cuts that to the whole
  // length, so the command gets an empty parameter.
  param.remove_prefix(std::min(param.find_first_not_of(' '), param.size()));
  command->run(caller, param);
}

}  // namespace hollowdeep
