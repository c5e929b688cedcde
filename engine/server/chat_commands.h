#pragma once

#include "engine/base/text.h"

namespace hollowdeep {

class Access;
class Engine;
class Player;

struct ChatCommand {
  std::string params;
  std::string description;
  std::vector<std::string> privileges;
  std::function<void(Player& caller, std::string_view param)> run;  // replies with caller.tell()
};

// The commands that players type after a slash.
class ChatCommands {
 public:
  explicit ChatCommands(const Access& access) : access_(access) {}

  void add(std::string_view name, ChatCommand command);  // again replaces
  const ChatCommand* find(std::string_view name) const { return find_in(commands_, name); }
  const NameMap<ChatCommand>& all() const { return commands_; }

  // `line` is what follows the slash. Checks the caller's privileges, and tells the caller of a refusal.
  void dispatch(Player& caller, std::string_view line) const;

 private:
  const Access& access_;
  NameMap<ChatCommand> commands_;
};

// /help, /privs, /msg, /grant, /revoke, /unban and /time, and the engine's privileges.
void register_builtin_commands(Engine& engine);

}  // namespace hollowdeep
