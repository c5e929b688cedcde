/*
 * Connects the crafting guide to the game: a form service, a command for those with the server
 * privilege, and a hook for pressed buttons. A press changes the player's reader, and the screen
 * is then drawn again from it.
 */
#include "mods/recipedex/recipedex.h"

namespace hollowdeep::recipedex {
namespace {

// On failure `into` keeps its value. There is no upper limit here; the screen copes with numbers
// that are too high.
bool take_number(std::string_view text, int least, int& into) {
  const auto number = parse_int(text);
  if (!number || *number < least) return false;
  into = *number;
  return true;
}

}  // namespace

Recipedex::Recipedex(Engine& engine, Default& default_) : engine_(engine) {
  default_.services.craft_guide_formspec = [this](PlayerName player) { return formspec(player); };
  engine.commands.add("recipedex",
                      {.privileges = {"server"}, .run = [this](Player& caller, std::string_view) { show(caller); }});
  engine.hooks.form.add([this](Player& player, std::string_view, const Fields& fields) {
    bool again = fields.contains("recipedex");
    if (!again)
      for (const auto& [field, value] : fields) again |= press(users[player], field);
    if (again) show(player);
    return false;
  });
  engine.log.print("[OK] Crafting guide loaded");
}

std::string Recipedex::formspec(PlayerName player) {
  // Built on first use, so recipes registered by mods that load later are included. Recipes added
  // after that are not.
  if (!index_) {
    engine_.log.print("Loading all crafts, this may take some time...");
    index_ = load_all(engine_);
    engine_.log.print("All crafts loaded !");
  }
  return guide_screen(*index_, users[player]).text();
}

void Recipedex::show(Player& player) { player.show_form(cat("cookdex_", player.name()), formspec(player)); }

bool Recipedex::press(Reader& reader, std::string_view field) const {
  const std::size_t colon = field.find(':');
  // "recipedex_page:3" splits into button and argument "3"; without a colon the argument is empty.
  const std::string_view button = field.substr(0, colon), argument = colon == field.npos ? "" : field.substr(colon + 1);
  if (button == "recipedex_page") return take_number(argument, 0, reader.page);
  if (button == "recipedex_alt") return take_number(argument, 1, reader.alt);

  if (field == "recipedex_previous" && reader.index > 1) {
    --reader.index;
  } else if (field == "recipedex_next" && reader.index < reader.history.size()) {
    ++reader.index;
  } else if (button == "recipedex" && index_ && index_->crafts.contains(argument)) {
    // A new item goes to the end even after stepping back: with 3 entries and index 1, it becomes
    // entry 4 and the later ones stay.
    reader.history.emplace_back(argument);
    reader.index = reader.history.size();
  } else {
    return false;
  }
  return true;
}

}  // namespace hollowdeep::recipedex
