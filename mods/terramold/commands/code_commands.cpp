/*
 * Runs code that the administrator enters, once or for each node of the region, and replies with
 * the outcome. Both commands call require_administrator() right before the code goes to scripts();
 * its Refusal becomes the reply.
 */
#include "mods/terramold/commands/commands.h"
#include "mods/terramold/scripts/scripts.h"

namespace hollowdeep::terramold {
namespace {

// Tested here rather than by the chat, so that it also binds the editing pages and //y.
void require_administrator(const Editor& editor) {
  // All three must hold: the player bears the name in the settings and has both privileges.
  const Engine& engine = editor.engine;
  if (engine.settings.get("name") != editor.player.name() || !engine.access.has(editor.player, "terramold") ||
      !engine.access.has(editor.player, "server"))
    throw Refusal("this command can only be run by the server administrator");
}

void tell_outcome(const Editor& editor, const std::optional<std::string>& error) {
  editor.notify(error ? "code error: " + *error : "code successfully executed");
}

void run_once(Editor& editor, const std::string& code) {
  require_administrator(editor);
  tell_outcome(editor, editor.terramold.scripts().skrit(code));
}

void run_for_each_node(Editor& editor, const std::string& code) {
  // The body may wait for //y, so it holds its own copy of the code and tests the administrator
  // when it runs, not when the command was typed.
  editor.safe_region([code](Editor& e) {
    require_administrator(e);
    tell_outcome(e, e.terramold.scripts().skrittransform(e.region(), code));
  });
}

constexpr Command kCommands[] = {
    {"/skrit", "<code>", "Executes <code> as a Skrit chunk in the global namespace", run_once, "terramold server"},
    {"/skrittransform", "<code>",
     "Executes <code> as a Skrit chunk in the global namespace with the variable pos available, for each node in the "
     "current Terramold region",
     run_for_each_node, "terramold server"},
};

}  // namespace

void register_code_commands(Terramold& terramold) { register_commands(terramold, kCommands); }

}  // namespace hollowdeep::terramold
