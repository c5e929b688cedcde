#include "mods/terramold/gui/pages.h"

namespace hollowdeep::terramold {
namespace {

constexpr std::string_view kIdentifier = "terramold_gui_region";

struct Button {
  std::string_view field, label, command, param{};
};

// Three to a row.
constexpr Button kButtons[] = {
    {"terramold_gui_p_get", "Get Positions", "/p", "get"},
    {"terramold_gui_p_set1", "Choose Position 1", "/p", "set1"},
    {"terramold_gui_p_set2", "Choose Position 2", "/p", "set2"},
    {"terramold_gui_pos1", "Position 1 Here", "/pos1"},
    {"terramold_gui_pos2", "Position 2 Here", "/pos2"},
    {"terramold_gui_reset", "Reset Region", "/reset"},
    {"terramold_gui_mark", "Mark Region", "/mark"},
    {"terramold_gui_unmark", "Unmark Region", "/unmark"},
    {"terramold_gui_volume", "Region Volume", "/volume"},
};

std::string corner_field(int number, std::string_view ending) {
  return cat("terramold_gui_fixedpos_pos", number, ending);
}
std::string coordinate_field(int number, Axis axis) { return corner_field(number, cat(char('x' + axis))); }

std::string screen(Terramold& terramold, Player& player) {
  Form form = Form(9, 7).append(terramold.gui->get_formspec_header(kIdentifier));
  for (int i = 0; i < int(std::size(kButtons)); ++i)
    form.button_exit({3.0 * (i % 3), 1.0 + i / 3, 3, 0.8}, kButtons[i].field, kButtons[i].label);

  for (const int number : {1, 2}) {
    const double y = 3.5 + number;
    const NodePos* pos = terramold.corner(number).find(player);
    form.label({0, y}, cat("Position ", number));
    for (const Axis axis : {0, 1, 2})
      form.field({2 + 1.5 * axis, y + 0.3, 1.5, 0.8}, coordinate_field(number, axis), cat(char('X' + axis), " "),
                 pos ? cat((*pos)[axis]) : "");
    form.button_exit({6.5, y, 2.5, 0.8}, corner_field(number, "_submit"), cat("Set Position ", number));
  }
  return form.text();
}

bool handle(Terramold& terramold, Player& player, const Fields& fields) {
  const auto run = [&](std::string_view command, std::string_view param) {
    run_command(terramold.engine, player, command, param);
    if (command != "/p") terramold.gui->show_page(player, kIdentifier);
    return true;
  };

  for (const Button& button : kButtons)
    if (fields.contains(button.field)) return run(button.command, button.param);
  for (const int number : {1, 2}) {
    if (!fields.contains(corner_field(number, "_submit"))) continue;
    std::string param = cat("set", number);
    for (const Axis axis : {0, 1, 2}) {
      const std::string* typed = find_in(fields, coordinate_field(number, axis));
      param += " " + (typed ? *typed : "");
    }
    return run("/fixedpos", param);
  }
  return false;
}

}  // namespace

void register_region_page(Terramold& terramold) {
  std::vector<std::string_view> commands{"/fixedpos"};
  for (const Button& button : kButtons) commands.push_back(button.command);
  terramold.gui->register_gui_function(kIdentifier,
                                       Gui::Page{"Get/Set Region", privileges_of(terramold.engine, commands),
                                                 std::bind_front(screen, std::ref(terramold))});
  terramold.gui->register_gui_handler(kIdentifier, std::bind_front(handle, std::ref(terramold)));
}

}  // namespace hollowdeep::terramold
