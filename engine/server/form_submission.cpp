/*
 * Answers for the player's current screen: what it shows, and where its fields go. A submission is
 * completed with the values and labels on the screen, checked against what it offers, and only
 * then delivered, to the node whose screen it is or else to the form hooks. Closing delivers a
 * lone `quit` the same way.
 */
#include "engine/base/letters.h"
#include "engine/server/player_actions.h"
#include "engine/server/text_limits.h"

namespace hollowdeep {
namespace {

// In a screen kept in node meta, "${key}" stands for that meta value.
std::string node_screen_text(const NodeMeta& meta) {
  const std::string source = meta.get("formspec");
  std::string text;
  std::size_t at = 0;
  for (std::size_t open = 0; (open = source.find("${", at)) != source.npos;) {
    const std::size_t close = source.find('}', open);
    // An opening without its closing brace is left in the text as written.
    if (close == source.npos) break;
    text.append(source, at, open - at);
    // For "Hi ${name}!" open is 3 and close is 9, so the key is the 4 letters from 5 and the copy
    // goes on at 10.
    text += escape_form_text(meta.get(std::string_view(source).substr(open + 2, close - open - 2)));
    at = close + 1;
  }
  return text.append(source, at);
}

// A screen that is nothing but fields is given a button by the client, and closes when it is submitted.
bool closes_by_itself(const OpenForm& screen, const FormContents& contents) {
  return contents.buttons.empty() && !contents.inputs.empty() && !contains(screen.text, "size[");
}

}  // namespace

OpenForm PlayerActions::screen() const {
  if (const auto& open = player_.open_form) {
    if (!open->node) return *open;
    const NodeMeta& meta = engine_.map.read_meta(*open->node);
    // A node that has lost its screen leaves the player with the inventory form.
    if (meta.has("formspec")) return {.text = node_screen_text(meta), .node = open->node};
  }
  return {.text = player_.inventory_form};
}

FormContents PlayerActions::screen_contents() const {
  const OpenForm shown = screen();
  return read_form(shown.text, shown.node);
}

bool PlayerActions::submit(Fields fields) {
  const OpenForm shown = screen();
  const FormContents contents = read_form(shown.text, shown.node);

  bool exits = closes_by_itself(shown, contents);
  NameSet offered{"quit"};
  for (const auto& button : contents.buttons) {
    offered.insert(button.name);
    const auto pressed = fields.find(button.name);
    if (pressed == fields.end()) continue;
    if (pressed->second.empty()) pressed->second = button.label;
    exits |= button.exits;
  }
  for (const auto& input : contents.inputs) {
    using Kind = FormContents::Input::Kind;
    offered.insert(input.name);
    // An input that the caller did not send goes in as the screen showed it; a textlist or
    // checkbox reaches the handler only when sent.
    if (input.kind != Kind::textlist && input.kind != Kind::checkbox && !input.name.empty())
      fields.try_emplace(input.name, input.value);
  }
  // A refusal throws before the screen is closed or anything is delivered.
  for (const auto& [name, value] : fields)
    if (!offered.contains(name)) throw ActionError(cat("the screen has no button or field \"", name, "\"; see `form`"));

  if (exits) fields["quit"] = "true";
  const bool stays_open = !fields.contains("quit");
  // Closed before the fields are delivered, so that a form opened by the handler is not closed
  // again.
  if (!stays_open) player_.open_form.reset();
  deliver(shown, std::move(fields));
  return stays_open;
}

void PlayerActions::close() {
  // Read before the reset, after which screen() would give the inventory form.
  const OpenForm shown = screen();
  player_.open_form.reset();
  deliver(shown, {{"quit", "true"}});
}

void PlayerActions::forge(std::string_view form, const Fields& fields) { deliver({.name = std::string(form)}, fields); }

// A field that is too long is left out, so that no handler sees it, let alone keeps it; the rest go on as sent.
void PlayerActions::deliver(const OpenForm& shown, Fields fields) {
  if (std::erase_if(fields, [](const auto& field) { return letter_count(field.second) > kFieldLetters; }) > 0)
    player_.tell(cat("That is too long, and was left out: a field may have at most ", kFieldLetters, " letters."));
  if (!shown.node) return void(engine_.hooks.form.first_answer(player_, shown.name, fields));
  if (const auto& action = engine_.map.def(*shown.node).on_receive_fields)
    engine_.log.guard("field action", [&] { action(*shown.node, fields, player_); });
}

}  // namespace hollowdeep
