/*
 * Puts the editing pages into the player's inventory screen and routes what is submitted there.
 * Pages are kept by identifier, with a separate list fixing their order in the grid. A button
 * added to the inventory screen opens the main page, whose buttons lead to `select_page`; other
 * handlers run only while their page is registered and the player holds its privileges. The hooks
 * capture `this`, so the object must stay where it is for as long as they can run.
 */
#include "mods/terramold/gui/gui.h"

namespace hollowdeep::terramold {
namespace {

constexpr std::string_view kMain = "terramold_gui", kExit = "terramold_gui_exit";
constexpr double kHandlerRest = 0.2;
constexpr int kColumns = 5;
constexpr Vec2 kButtonSize{3, 0.8};

}  // namespace

Gui::Gui(Terramold& terramold) : terramold_(terramold) {
  engine_.hooks.join.add([this](Player& joined) {
    engine_.after(1, joined, [this](Player& player) {
      // Must be stored before the button is added, because `add_button_soon` does nothing for a
      // player without a stored screen.
      player_formspecs[player] = player.inventory_form;
      add_button_soon(player);
    });
  });
  engine_.hooks.leave.add([this](Player& player) { player_formspecs.erase(player); });
  engine_.hooks.form.add(
      [this](Player& player, std::string_view, const Fields& fields) { return enter_or_exit(player, fields); });

  register_gui_function(kMain, Page{.name = "Terramold GUI", .get_formspec = [this](Player&) { return main_page(); }});
  register_gui_handler(kMain, std::bind_front(&Gui::select_page, this));
}

void Gui::register_gui_function(std::string_view identifier, std::optional<Page> page) {
  if (std::ranges::count(identifiers, identifier) == 0) identifiers.emplace_back(identifier);
  page ? void(pages[std::string(identifier)] = std::move(*page)) : void(pages.erase(std::string(identifier)));
}

void Gui::register_gui_handler(std::string_view identifier, Handler handler) {
  engine_.hooks.form.add([this, identifier = std::string(identifier), handler = std::move(handler),
                          rests_until = Millis{}](Player& player, std::string_view, const Fields& fields) mutable {
    if (engine_.clock.now() < rests_until) return false;
    rests_until = engine_.clock.now() + to_millis(kHandlerRest);
    // Looked up at each submission, not at registration, so a handler may be registered before its
    // page and falls silent when the page is removed.
    const Page* page = find_in(pages, identifier);
    return page && missing_privileges(player, *page).empty() && handler(player, fields);
  });
}

Form Gui::get_formspec_header(std::string_view identifier) const {
  const Page* page = find_in(pages, identifier);
  return Form().button({0, 0, 2, 0.5}, kMain, "Back").label({2, 0}, cat("Terramold GUI > ", page ? page->name : ""));
}

void Gui::show_page(Player& player, std::string_view identifier) const {
  const Page* page = find_in(pages, identifier);
  // Calls through a copy, so the function being run survives if it replaces or removes its own
  // page. An unknown page, or one that only acts, shows the main page.
  player.inventory_form = page && page->get_formspec ? Page(*page).get_formspec(player) : main_page();
}

std::string Gui::main_page() const {
  // Built before the outer form, whose height depends on the last row.
  Form grid;
  double last_row_y = 0;
  int count = 0;
  for (const std::string& identifier : identifiers) {
    const Page* page = find_in(pages, identifier);
    if (!page || identifier == kMain) continue;
    // `count` covers only the pages shown, so a removed page leaves no gap. The seventh has count
    // 6: row 6 / 5 = 1, column 6 % 5 = 1, hence x = 3 and y = 1.8.
    last_row_y = 1 + kButtonSize.y * (count / kColumns);
    const Rect place{kButtonSize.x * (count++ % kColumns), last_row_y, kButtonSize.x, kButtonSize.y};
    page->get_formspec ? grid.button(place, identifier, page->name) : grid.button_exit(place, identifier, page->name);
  }
  return Form(kColumns * kButtonSize.x, std::max(3.0, last_row_y + 0.5))
      .button({0, 0, 2, 0.5}, kExit, "Back")
      .label({2, 0}, "Terramold GUI")
      .append(grid)
      .text();
}

bool Gui::select_page(Player& player, const Fields& fields) const {
  for (const auto& [field, value] : fields) {
    if (field == kMain || !pages.contains(field)) continue;
    const Page page = pages.at(field);  // a script's page may replace itself
    if (const auto missing = missing_privileges(player, page); !missing.empty()) {
      terramold_.player_notify(
          player, cat("you are not allowed to use this function (missing privileges: ", join(missing, ", "), ")"));
      return false;
    }
    if (page.on_select) page.on_select(player);
    // Looks the page up afresh, so a page that `on_select` has just replaced appears in its new
    // form.
    if (page.get_formspec) show_page(player, field);
    return true;
  }
  return false;
}

std::vector<std::string> Gui::missing_privileges(const Player& player, const Page& page) const {
  std::vector<std::string> missing;
  for (const std::string& privilege : page.privs)
    if (!engine_.access.has(player, privilege)) missing.push_back(privilege);
  return missing;
}

bool Gui::enter_or_exit(Player& player, const Fields& fields) {
  if (fields.contains(kMain)) {
    gui_player_formspecs[player] = player.inventory_form;
    show_page(player, kMain);
  } else if (fields.contains(kExit)) {
    // Without a saved screen the current one stays.
    player.inventory_form = gui_player_formspecs.get(player, player.inventory_form);
  } else {
    // Returning false afterwards leaves the submission to the other handlers.
    add_button_soon(player);  // the creative inventory is about to build the screen anew
    return false;
  }
  return true;
}

void Gui::add_button_soon(Player& to) {
  engine_.after(0.01, to, [this](Player& player) {
    const std::string* at_join = player_formspecs.find(player);
    // Nothing is stored before the join delay is over or after the player has left.
    if (!at_join) return;
    const bool has_creative_screen = engine_.detached.find("creative");
    const Form button = Form().image_button({has_creative_screen ? 6.0 : 0.0, 0}, "packtabs_terramold_gui.png", kMain);
    // The creative screen changes, so its current text is extended; otherwise the screen stored
    // after the join is the base.
    const std::string screen = has_creative_screen ? player.inventory_form : *at_join;
    // This can run after many submissions, and the check on the ending keeps a second button from
    // being added.
    player.inventory_form = screen.ends_with(button.text()) ? screen : screen + button.text();
  });
}

}  // namespace hollowdeep::terramold
