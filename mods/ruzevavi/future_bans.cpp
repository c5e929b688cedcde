/*
 * Bans players by name, at once when they are in the game and otherwise when they next join. The
 * command and the join hook share one FutureBans object through a shared_ptr, which lives as long
 * as either callback. The list is read from its file once, at construction, and written back right
 * after a change.
 */
#include "engine/base/binding.h"
#include "mods/default/state/damaged_file.h"
#include "mods/ruzevavi/tools.h"

namespace hollowdeep::ruzevavi {
namespace {

constexpr std::string_view kFile = "banlist.txt";

// Names that are banned when they next join.
class FutureBans {
 public:
  explicit FutureBans(Engine& engine) : engine_(engine) {
    const auto text = engine.folder.read_if_exists(kFile);
    // Names that could be read stay in the list even when read reports damage, and the text as it
    // was found goes to keep_damaged_file.
    if (text && !read(*text)) keep_damaged_file(engine, kFile, *text);
  }

  void command(Player& caller, std::string_view param) {
    const std::string_view name = trimmed(param);
    if (name.empty())
      return caller.tell(cat("Future ban list: ", notation::literal(notation::encode(future_ban_list))));
    // When ban refuses, control falls through and the name of a player who is in the game goes on
    // the list as well.
    if (engine_.objects.player(name) && ban(name)) {
      caller.tell(cat("Banned ", name, "."));
      return engine_.log.action(cat(caller.name(), " bans ", name, "."));
    }
    future_ban_list.emplace_back(name);
    caller.tell(cat(name, " was added to the future ban list."));
    engine_.log.action(cat(caller.name(), " added ", name, " to the future ban list."));
    save();
  }

  void meet(Player& player) {
    // The predicate bans as it filters. A refused ban returns false, so that entry stays and is
    // tried again at the next join. A name that was added twice is dropped twice in one pass.
    const auto erased = std::erase_if(future_ban_list, [&](const std::string& name) {
      if (name != player.name()) return false;
      const bool banned = ban(name);
      banned ? engine_.log.action(cat(name, " banned (the future ban list)."))
             : player.tell(cat("Failed to ban player ", name, " (the future ban list)."));
      return banned;
    });
    if (erased > 0) save();
  }

 private:
  // A single player who banned themselves could never open their world again.
  bool ban(std::string_view name) {
    if (engine_.options.singleplayer && name == Access::kSinglePlayer) return false;
    engine_.access.ban(name);
    return true;
  }

  // Expects an empty list, since the last line compares the whole list with the file. A table of
  // "ann" and 5 leaves just "ann", which encodes to something other than what was read, so the
  // result is false.
  bool read(std::string_view text) {
    const auto value = notation::deserialize(text);
    if (!value || !value->table()) return false;
    for (const notation::Value& entry : value->table()->list())
      if (const std::string* name = entry.string()) future_ban_list.push_back(*name);
    return notation::encode(future_ban_list) == *value;
  }

  void save() { engine_.save_file(kFile, notation::serialize(notation::encode(future_ban_list))); }

  Engine& engine_;
  std::vector<std::string> future_ban_list;
};

}  // namespace

void register_future_bans(Engine& engine) {
  const auto bans = std::make_shared<FutureBans>(engine);
  engine.commands.add("ban", {"<playername> | leave playername out to see the future ban list",
                              "The player will be banned upon attempting to join",
                              {"ban"},
                              std::bind_front(&FutureBans::command, bans)});
  engine.hooks.join.add(std::bind_front(&FutureBans::meet, bans));
}

}  // namespace hollowdeep::ruzevavi
