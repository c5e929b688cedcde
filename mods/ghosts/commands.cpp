/*
 * Registers chat commands for trying ghost life and its announcement by hand. Handlers that need
 * the mod state or the engine hold it by reference, so it must outlive the registered commands.
 */
#include "mods/ghosts/commands.h"

#include "mods/default/player/teleport.h"
#include "mods/ghosts/choice_form.h"

namespace hollowdeep::ghosts {
namespace {

void toggle_ghost(Default& d, Player& caller, std::string_view) {
  // Both flags are set from `isghost`, so they agree afterwards even if they differed before.
  // Belongings, speed and block debt are left alone.
  const bool ghost = !d.isghost.has(caller);
  d.isghost.set(caller, ghost);
  d.ghosts.set(caller, ghost);
  forget_fall(d, caller);
}

void preview_announcement(Default& d, Player& caller, std::string_view) {
  d.engine.after(0, caller, [&d](Player& player) {
    // Neither the form name nor the field names are those of the real choice, so a button pressed
    // here picks no life.
    player.show_form("fake announce", choice_form(d, player, "g_fake_close", "g_fake_reinc"));
  });
}

void give_random_nodes(Engine& engine, Player& caller, std::string_view) {
  Random& random = engine.random;
  for (const Inventory::List& list : caller.inventory.lists()) {
    for (int slot = 1; slot <= int(list.slots.size()); ++slot) {
      // A draw of 1 to 49 fills the slot, over whatever it held; 50 or more leaves it as it was.
      if (random.between(1, 100) >= 50) continue;
      caller.inventory.set(list.name, slot, {random.pick(engine.items.all_nodes())->name, random.between(1, 99)});
    }
  }
}

}  // namespace

void register_commands(Default& d) {
  ChatCommands& commands = d.engine.commands;
  const std::vector<std::string> server{"server"};
  commands.add("ghost", {"<skin>", "Try a skin on; it takes a skins package, and the game ships none", server,
                         [](Player&, std::string_view) {}});
  commands.add("isghost", {"", "Turn your ghost flag on or off", server, std::bind_front(toggle_ghost, std::ref(d))});
  commands.add("ann", {"", "Show the announcement that follows a death", server,
                       std::bind_front(preview_announcement, std::ref(d))});
  commands.add("giveme_items", {"", "Fill about half of your slots with random nodes", server,
                                std::bind_front(give_random_nodes, std::ref(d.engine))});
}

}  // namespace hollowdeep::ghosts
