/*
 * Turns the table of page rows into working pages. A row with inputs gets a `Screen`, which draws
 * the form, stores what was submitted and runs the pressed button's command with the stored values
 * as its parameters. A row without inputs runs its command as soon as it is selected. All screens
 * share one store of settings per player, which is how a value carries over between pages.
 * Privileges come from the commands behind a page's buttons.
 */
#include "mods/terramold/gui/pages.h"

#include "mods/terramold/commands/editor.h"
#include "mods/terramold/gui/page_rows.h"

namespace hollowdeep::terramold {
namespace {

struct Choice {
  std::string_view label, value;
};

constexpr Choice kAxes[] = {{"X axis", "x"}, {"Y axis", "y"}, {"Z axis", "z"}, {"Look direction", "?"}};
constexpr Choice kAngles[] = {{"90 degrees", "90"}, {"180 degrees", "180"}, {"270 degrees", "270"}};

using Settings = PerPlayer<std::map<Setting, std::string>>;

std::string full(std::string_view name) { return cat("terramold_gui_", name); }

// An empty result marks a setting that is typed freely instead of chosen from a list.
std::span<const Choice> choices_for(Setting setting) {
  if (setting == gui_angle) return kAngles;
  return setting == gui_axis1 || setting == gui_axis2 ? kAxes : std::span<const Choice>();
}

// Dropdowns submit their label, so "Y axis" becomes "y"; a missing or unknown label falls back to
// a fixed choice. The result may point into `submitted` and must be copied before that goes away.
std::string_view value_of(Setting setting, std::string_view submitted) {
  const auto choices = choices_for(setting);
  if (choices.empty()) return submitted;
  const auto chosen = std::ranges::find(choices, submitted, &Choice::label);
  return chosen != choices.end() ? chosen->value : setting == gui_angle ? "90" : "?";
}

void add_choices(Form& form, Vec2 at, const PageRow::Input& input, std::string_view value) {
  std::vector<std::string> labels;
  const auto choices = choices_for(input.setting);
  for (const Choice& choice : choices) labels.emplace_back(choice.label);
  // The dropdown counts from 1, so "z", at position 2 of the axes, selects entry 3.
  form.dropdown(at, 2.5, full(input.field), labels,
                int(std::ranges::find(choices, value, &Choice::value) - choices.begin()) + 1);
}

class Screen {
 public:
  // Keeps a reference to the row, so the table must outlive the screen and its copies.
  Screen(Terramold& terramold, std::shared_ptr<Settings> settings, const PageRow& row)
      : terramold_(terramold), settings_(std::move(settings)), row_(row) {}

  std::string text(const Player& player) const {
    Form body = terramold_.gui->get_formspec_header(full(row_.identifier));
    double y = 0;
    for (const PageRow::Input& input : row_.inputs) y = add_input(body, y, input, setting(player, input.setting));
    int count = 0;
    for (const PageRow::Button& button : row_.buttons) {
      // Two buttons stand in each row: the third has count 2 and goes to x = 0, one row down. The
      // form's height below rounds up in the same way, so three buttons take two rows.
      body.button_exit({3.5 * (count % 2), y + 1 + count / 2, 3, 0.8}, full(button.field), button.label);
      ++count;
    }
    return Form(8, y + 1 + (count + 1) / 2).append(body).text();
  }

  bool handle(Player& player, const Fields& fields) const {
    const auto pressed =
        std::ranges::find_if(row_.buttons, [&](const auto& button) { return fields.contains(full(button.field)); });
    const bool searched = std::ranges::any_of(
        row_.inputs, [&](const auto& input) { return !input.search.empty() && fields.contains(full(input.search)); });
    // Not this page's submission, so nothing is stored and other handlers may take it.
    if (pressed == row_.buttons.end() && !searched) return false;

    // Every input is stored before the page is redrawn and the command run, since both read the
    // store. A field that was not sent counts as empty text, not as unchanged.
    for (const PageRow::Input& input : row_.inputs) {
      const std::string* submitted = find_in(fields, full(input.field));
      (*settings_)[player][input.setting] = value_of(input.setting, submitted ? std::string_view(*submitted) : "");
    }
    terramold_.gui->show_page(player, full(row_.identifier));
    if (pressed != row_.buttons.end()) submit(player, pressed->command);
    return true;
  }

 private:
  std::string setting(const Player& player, Setting which) const {
    // The first use stores the default. `kDefaultSettings` is indexed by the enum, so both must
    // keep the same order.
    return (*settings_)[player].try_emplace(which, kDefaultSettings[which]).first->second;
  }

  // `y` is that of the row above. Returns the input's own, which is the same for an axis that stands beside that row.
  double add_input(Form& form, double y, const PageRow::Input& input, const std::string& value) const {
    if (!choices_for(input.setting).empty()) {
      // A first dropdown starts row 1 on the left. A later one goes to the right at the height
      // already reached, so two axes in a row share a line.
      add_choices(form, {y == 0 ? 0.0 : 4.0, std::max(y, 1.0)}, input, value);
      return std::max(y, 1.0);
    }
    if (input.setting == gui_code || input.setting == gui_formspec) {
      form.textarea({0.5, y + 1, 7.5, 5}, full(input.field), input.label, value);
      return y + 5;
    }
    // Moves `y` down before it is used, so the search button and the picture below line up with
    // this field.
    form.field({0.5, ++y + 0.3, 4, 0.8}, full(input.field), input.label, value);
    if (input.search.empty()) return y;
    form.button({4, y, 1.5, 0.8}, full(input.search), "Search");
    const NodeDef* node = normalize_nodename(terramold_.engine.items, value);
    node ? form.item_image({5.5, y}, node->name) : form.image({5.5, y}, "unknown_node.png");
    return y;
  }

  void submit(Player& player, std::string_view command) const {
    std::vector<std::string> values;
    // Follows the order of `parameters`, which may differ from the order of the inputs on the
    // screen.
    for (const Setting which : row_.parameters) values.push_back(setting(player, which));
    // A button without a command shows the first parameter as a form, so its row needs at least
    // one.
    if (command.empty()) return player.show_form("terramold:formspec_tester", values.front());
    run_command(terramold_.engine, player, command, join(values, " "));
  }

  Terramold& terramold_;
  std::shared_ptr<Settings> settings_;
  const PageRow& row_;
};

void act(Terramold& terramold, std::string_view command, Player& player) {
  // Selecting the inspect page toggles it by asking for the opposite of the player's current
  // state; other commands get no parameter.
  const char* param = command != "/inspect" ? "" : terramold.inspect.get(player) ? "disable" : "enable";
  run_command(terramold.engine, player, command, param);
}

}  // namespace

// The union over all the commands, so a page asks for everything that its buttons need. Names that
// are not found add nothing.
NameSet privileges_of(const Engine& engine, const std::vector<std::string_view>& commands) {
  NameSet privileges;
  for (const std::string_view name : commands)
    if (const ChatCommand* command = engine.commands.find(name))
      privileges.insert(command->privileges.begin(), command->privileges.end());
  return privileges;
}

// `command` must be registered.
void run_command(const Engine& engine, Player& player, std::string_view command, std::string_view param) {
  engine.commands.find(command)->run(player, param);
}

void register_pages(Terramold& terramold) {
  Gui& gui = *terramold.gui;
  const auto settings = std::make_shared<Settings>();
  for (const PageRow& row : page_rows()) {
    std::vector<std::string_view> commands;
    for (const PageRow::Button& button : row.buttons) commands.push_back(button.command);
    // Read once here, so the commands must be registered before the pages.
    Gui::Page page{std::string(row.name), privileges_of(terramold.engine, commands)};

    // A row without buttons marks the place of the region page, which is registered in turn to
    // keep the grid in the table's order.
    if (commands.empty()) {
      register_region_page(terramold);
      continue;
    }
    if (row.inputs.empty()) {
      page.on_select = std::bind_front(act, std::ref(terramold), commands.front());
    } else {
      const Screen screen(terramold, settings, row);
      // Both bindings hold their own copy of the screen but share its settings, so the form shows
      // what the handler has stored.
      page.get_formspec = std::bind_front(&Screen::text, screen);
      gui.register_gui_handler(full(row.identifier), std::bind_front(&Screen::handle, screen));
    }
    gui.register_gui_function(full(row.identifier), std::move(page));
  }
}

}  // namespace hollowdeep::terramold
