/*
 * Turns three chat commands into queued orders and carries them out from the step hook. A handler
 * answers or announces at once but only adds an order to a list; health changes nowhere but in
 * carry_out(). That runs on each step, empties both lists and looks every target up again by name,
 * since a player may have left in between.
 */
#include "mods/gravix_kill_mod/gravix_kill_mod.h"

#include "engine/base/letters.h"

namespace hollowdeep::gravix_kill_mod {
namespace {

// Cuts the leading run of such characters off the text.
std::string_view take_run(std::string_view& text, bool (*belongs)(char)) {
  // If no character fails the test, the run is the whole text; if the first one fails, the run is
  // empty and the text stays as it was.
  const std::string_view run(text.begin(), std::ranges::find_if_not(text, belongs));
  text.remove_prefix(run.size());
  return run;
}

// The hyphen counts, so /hp reads "a-b" as one name.
bool is_name_character(char c) { return continues_name(c) || c == '-'; }

}  // namespace

KillCommands::KillCommands(Engine& engine, Default& default_) : default_(default_) {
  engine.access.register_privilege("kill", {"Kills a player", true});
  engine.access.register_privilege("set_hp", {"Sets HP of a player", true});
  engine.commands.add("kill", {"<playername> | use w/o params to see help message",
                               "Instantly kills playername",
                               {"kill"},
                               std::bind_front(&KillCommands::kill, this)});
  engine.commands.add("killme", {"", "Commit suicide", {}, std::bind_front(&KillCommands::killme, this)});
  engine.commands.add("hp", {"<playername> <desired HP> | Use w/o any params to see a help message",
                             R"(Sets playername HP. "/hp <playername> 0" equals to "/kill".)",
                             {"set_hp"},
                             std::bind_front(&KillCommands::hp, this)});
  engine.hooks.step.add([this](double) { carry_out(); });
  engine.log.print("[OK] Kill/Set HP loaded");
}

void KillCommands::kill(Player& caller, std::string_view param) {
  const std::string_view name = trimmed(param);
  if (name.empty()) return caller.tell("Use like this: /kill <playername>");
  if (!engine_.objects.player(name)) return;
  // The name is a view into the command's text, so the order keeps its own copy. Its hp stays at
  // the default 0, which is what kills.
  kill_list.push_back({std::string(name), caller.name()});
  engine_.tell_all(cat(name, " has been killed by ", caller.name(), "."));
}

void KillCommands::killme(Player& caller, std::string_view) {
  // With `own` set, carry_out() gives the cause as "self" and names no operator; the reason then
  // goes only to the log.
  kill_list.push_back({.name = caller.name(), .reason = "suicide", .own = true});
  default_.got[caller]["kill_oneself"] = {};
  const std::string news = cat(caller.name(), " has performed a harakiri...");
  engine_.tell_all(news);
  engine_.log.action(news);
}

void KillCommands::hp(Player& caller, std::string_view param) {
  if (param.empty()) return caller.tell("Use it like this: /hp <playername> <desired HP>");
  // The name is the first run of its characters anywhere in the text.
  take_run(param, [](char c) { return !is_name_character(c); });
  // From "bob 15" this takes "bob", the next call drops the blank, and the digits are "15". A
  // minus sign is no digit, so "bob -5" leaves the digit run empty.
  const std::string_view name = take_run(param, is_name_character);
  take_run(param, is_blank);
  const auto wanted = parse_number(take_run(param, is_digit));
  if (!wanted) return caller.tell("Can't set anyone's HP to THIS!\nTry to use a whole positive number.");
  if (*wanted == 0) return caller.tell("Don't abuse your powers!");
  if (!engine_.objects.player(name)) return;

  const int points = to_int(*wanted);
  hp_list.push_back({std::string(name), caller.name(), points});
  caller.tell(cat(name, ": HP has been set to ", points, "."));
  engine_.log.action(cat(caller.name(), " has set ", name, "'s HP to ", points, "."));
}

void KillCommands::carry_out() {
  const auto apply = [this](const Order& order, std::string_view outcome) {
    Player* player = engine_.objects.player(order.name);
    if (!player) return;
    player->hold_hp(false);  // an order lands on a held player too; the next turn's hold brings it back
    player->set_hp(order.hp, order.own ? HpCause{.cause = "self"} : HpCause{.cause = "operator", .by = order.reason});
    engine_.log.action(cat(order.name, outcome, ". Reason: ", order.reason));
  };
  // Each list is emptied before its orders run, so one added to the same list meanwhile waits for
  // the next step instead of growing the list under the loop. Kills go first, whichever command
  // came first.
  for (const Order& order : std::exchange(kill_list, {})) apply(order, " was instantly killed");
  for (const Order& order : std::exchange(hp_list, {})) apply(order, cat("'s HP have been changed to ", order.hp));
}

}  // namespace hollowdeep::gravix_kill_mod
