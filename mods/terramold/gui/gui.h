#pragma once

#include "mods/terramold/terramold.h"

namespace hollowdeep::terramold {

// The frame of the editing pages, which take the place of the inventory screen.
class Gui {
 public:
  struct Page {
    std::string name;
    NameSet privs{};
    std::function<std::string(Player&)> get_formspec{};  // unset for a page that only acts
    std::function<void(Player&)> on_select{};
  };
  using Handler = std::function<bool(Player&, const Fields&)>;  // true consumes the submission

  explicit Gui(Terramold& terramold);

  // Again keeps the page's place in the grid; nothing removes it.
  void register_gui_function(std::string_view identifier, std::optional<Page> page);
  // A handler rests for a moment after any submission has reached it, whoever sent that.
  void register_gui_handler(std::string_view identifier, Handler handler);

  Form get_formspec_header(std::string_view identifier) const;
  void show_page(Player& player, std::string_view identifier) const;

  NameMap<Page> pages;

 private:
  std::string main_page() const;
  bool select_page(Player& player, const Fields& fields) const;
  std::vector<std::string> missing_privileges(const Player& player, const Page& page) const;

  bool enter_or_exit(Player& player, const Fields& fields);
  void add_button_soon(Player& player);

  Terramold& terramold_;
  Engine& engine_ = terramold_.engine;
  std::vector<std::string> identifiers;
  PerPlayer<std::string> player_formspecs;      // the inventory screen a second after the join
  PerPlayer<std::string> gui_player_formspecs;  // what the main page was opened from
};

}  // namespace hollowdeep::terramold
