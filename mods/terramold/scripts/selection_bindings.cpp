/*
 * Exposes Terramold's selection state, marker commands and inventory pages to scripts.
 * bind_selection publishes the per-player maps as live tables and wraps native commands;
 * bind_pages does the same for the Gui and lets scripts add pages and handlers of their own.
 * Script callbacks are wrapped in C++ closures that call back into the interpreter with the
 * player's name. The closures hold references to the interpreter, the engine, Terramold or its
 * Gui, so these must outlive whatever keeps the closures.
 */
#include "engine/script/live_table.h"
#include "mods/terramold/commands/commands.h"
#include "mods/terramold/commands/markers.h"
#include "mods/terramold/gui/gui.h"
#include "mods/terramold/scripts/bindings.h"

namespace hollowdeep::terramold {
namespace {

using script::Value;

// Builds a native page from a script's option table. A name that is missing or not a string
// becomes empty, and a callback is set only where the option holds a function.
Gui::Page page_from(script::Interpreter& interpreter, const script::Table& options) {
  Gui::Page page{options.get("name").as_string().value_or("")};
  notation::decode(interpreter.to_data(options.get("privs")), page.privs);
  if (const Value build = options.get("get_formspec"); build.function())
    page.get_formspec = [&interpreter, build](Player& player) {
      // A builder that returns something other than a string yields an empty form.
      return call_back(interpreter, build, {player.name()}).as_string().value_or("");
    };
  if (const Value act = options.get("on_select"); act.function())
    page.on_select = [&interpreter, act](Player& player) { call_back(interpreter, act, {player.name()}); };
  return page;
}

}  // namespace

void bind_selection(script::Module& module, script::Interpreter& interpreter, Terramold& terramold) {
  const NameMap<script::LiveField> fields{
      {"pos1", script::live(terramold.pos1.entries)},         {"pos2", script::live(terramold.pos2.entries)},
      {"set_pos", script::live(terramold.set_pos.entries)},   {"inspect", script::live(terramold.inspect.entries)},
      {"prob_pos", script::live(terramold.prob_pos.entries)}, {"prob_list", script::live(terramold.prob_list.entries)}};
  const Value state = script::live_table(interpreter, fields);
  for (const auto& [name, field] : fields) module.constant(name, state.table()->get(name));

  Engine& engine = terramold.engine;
  // Defines mark_pos1 and mark_pos2. The number is captured by value, because the loop variable is
  // gone by the time a script calls.
  for (const int number : {1, 2})
    module.define(cat("mark_pos", number),
                  [&terramold, number](std::string_view player) { mark_pos(terramold, player, number); });
  module.define("mark_region", [&terramold](std::string_view player) { mark_region(terramold, player); })
      .define("player_notify",
              [&terramold](std::string_view player, std::string_view text) { terramold.player_notify(player, text); })
      .define("alias_chatcommand",
              [&engine](std::string_view alias, std::string_view command) {
                return alias_chatcommand(engine, alias, command);
              })
      .define("normalize_nodename",
              [&engine](std::string_view text) {
                const NodeDef* def = normalize_nodename(engine.items, text);
                // A name that resolves to no node gives an empty Value, not an error.
                return def ? Value(def->name) : Value();
              })
      .define("player_axis", [&engine](std::string_view name) {
        const Player* player = engine.objects.player(name);
        if (!player) throw script::Error(cat(name, " is not connected"));
        const Heading heading = player_axis(*player);
        // Two results: the axis as a letter, so that axis 2 gives "z", and the sign of the heading
        // along it.
        return script::Values{cat(char('x' + heading.axis)), heading.sign};
      });
}

void bind_pages(script::Module& module, script::Interpreter& interpreter, Terramold& terramold) {
  // The Gui exists only when creative_mode is on, so this must not be called without it.
  Gui& gui = *terramold.gui;
  // Builds a new table from gui.pages at each call. Scripts see a page's name and privileges, but
  // not its callbacks.
  const auto read_pages = [&gui] {
    notation::Table pages;
    for (const auto& [identifier, page] : gui.pages)
      pages.set(identifier, notation::Table{{"name", page.name}, {"privs", notation::encode(page.privs)}});
    return notation::Value(pages);
  };

  module.constant("pages", script::live_table(interpreter, {{"pages", {read_pages}}}).table()->get("pages"))
      .define("get_formspec_header",
              [&gui](std::string_view identifier) { return gui.get_formspec_header(identifier).text(); })
      .define("show_page",
              [&](std::string_view name, std::string_view identifier) {
                // A player who is not connected is passed over silently, whereas player_axis
                // raises an error.
                if (Player* player = terramold.engine.objects.player(name)) gui.show_page(*player, identifier);
              })
      .define("register_gui_function",
              [&](std::string_view identifier, Value options) {
                // Options that are not a table are passed on as nullopt, not as an empty page.
                gui.register_gui_function(identifier, options.table()
                                                          ? std::optional(page_from(interpreter, *options.table()))
                                                          : std::nullopt);
              })
      .define("register_gui_handler", [&](std::string_view identifier, Value handler) {
        // The submitted fields are converted to script data for the handler, and the truthiness of
        // its result becomes the native handler's answer.
        gui.register_gui_handler(identifier, [&interpreter, handler](Player& player, const Fields& fields) {
          return call_back(interpreter, handler, {player.name(), interpreter.from_data(notation::encode(fields))})
              .truthy();
        });
      });
}

}  // namespace hollowdeep::terramold
