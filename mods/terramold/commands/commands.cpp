/*
 * Turns tables of commands into chat commands and answers for edits that are waiting. Each handler
 * goes through run_for(), which makes an Editor for the caller and tells the player of a Refusal.
 * //y and //n work on the one edit that Editor::safe_region() has parked for that player.
 */
#include "mods/terramold/commands/commands.h"

namespace hollowdeep::terramold {
namespace {

Editor::Body& pending(Editor& editor) {
  Editor::Body* body = editor.terramold.safe_region_callback.find(editor.player);
  // An answered edit leaves an empty function behind, which counts as nothing pending, just like
  // no entry.
  if (!body || !*body) throw Refusal("no operation pending");
  return *body;
}

// Every edit that can wait needs the editing privilege, and an operator who takes it away stops the edit that
// is waiting too: it stays parked until the privilege comes back.
void confirm(Editor& editor, const std::string&) {
  Editor::Body& body = pending(editor);
  if (!editor.engine.access.has(editor.player, "terramold"))
    throw Refusal("you are not allowed to use this function (missing privileges: terramold)");
  // Called only for its Refusal: if the selection is gone, the edit stays parked instead of being
  // lost.
  editor.region();
  // The slot is emptied before the edit runs, so an edit that throws cannot be confirmed twice,
  // and one that parks another edit does not have it wiped afterwards.
  std::exchange(body, {})(editor);
}

void cancel(Editor& editor, const std::string&) { pending(editor) = {}; }

// No privilege is asked for here, as confirm() tests it itself and cancelling needs none. The
// names hold one slash; the other is the one that starts a chat command.
constexpr Command kAnswers[] = {
    {"/y", "", "Confirm a pending operation", confirm, ""},
    {"/n", "", "Cancel a pending operation", cancel, ""},
};

constexpr std::pair<std::string_view, std::string_view> kShortNames[] = {
    {"/i", "/inspect"},
    {"/rst", "/reset"},
    {"/mk", "/mark"},
    {"/umk", "/unmark"},
    {"/1", "/pos1"},
    {"/2", "/pos2"},
    {"/fp", "/fixedpos"},
    {"/v", "/volume"},
    {"/s", "/set"},
    {"/r", "/replace"},
    {"/ri", "/replaceinverse"},
    {"/hspr", "/hollowsphere"},
    {"/spr", "/sphere"},
    {"/hdo", "/hollowdome"},
    {"/do", "/dome"},
    {"/hcyl", "/hollowcylinder"},
    {"/cyl", "/cylinder"},
    {"/pyr", "/pyramid"},
    {"/spl", "/spiral"},
    {"/m", "/move"},
    {"/c", "/copy"},
    {"/stk", "/stack"},
    {"/sch", "/stretch"},
    {"/tps", "/transpose"},
    {"/fl", "/flip"},
    {"/rot", "/rotate"},
    {"/ort", "/orient"},
    {"/hi", "/hide"},
    {"/sup", "/suppress"},
    {"/hlt", "/highlight"},
    {"/rsr", "/restore"},
    {"/l", "/skrit"},
    {"/lt", "/skrittransform"},
    {"/clro", "/clearobjects"},
};

}  // namespace

void run_for(Terramold& terramold, Player& player, const Editor::Body& work) {
  // The Editor lives for this call only. A parked edit therefore gets a new one from the //y that
  // runs it.
  Editor editor(terramold, player);
  try {
    work(editor);
  } catch (const Refusal& refusal) {
    editor.notify(refusal.what());
  }
}

void register_commands(Terramold& terramold, std::span<const Command> commands) {
  for (const Command& command : commands) {
    // The handler keeps a reference to the row, so the table must outlive it, as the static ones
    // do. The parameter is copied into a string for the row's function.
    const auto run = [&terramold, &command](Player& caller, std::string_view param) {
      run_for(terramold, caller, [&](Editor& editor) { command.run(editor, std::string(param)); });
    };
    terramold.engine.commands.add(command.name, {std::string(command.params), std::string(command.description),
                                                 split(command.privileges, ' '), run});
  }
}

void register_confirmation(Terramold& terramold) { register_commands(terramold, kAnswers); }

void register_short_commands(Engine& engine) {
  // A name that fails is logged and the others are still added.
  for (const auto& [alias, command] : kShortNames) alias_chatcommand(engine, alias, command);
}

bool alias_chatcommand(Engine& engine, std::string_view alias, std::string_view command) {
  // The alias gets the whole command, privileges included, so the original must be registered
  // before it. A name already taken is left as it is.
  const ChatCommand* original = engine.commands.find(command);
  if (!original) {
    engine.log.error(cat("terramold_shortcommands: original command ", command, " does not exist"));
  } else if (engine.commands.find(alias)) {
    engine.log.error(cat("terramold_shortcommands: alias ", alias, " already exists"));
  } else {
    engine.commands.add(alias, *original);
    return false;
  }
  return true;
}

}  // namespace hollowdeep::terramold
