/*
 * Gives commands their view of one player: the selection, node names, directions and the parking
 * of large edits. What is missing or unknown is thrown as a Refusal, so a command can use the
 * results without testing them.
 */
#include "mods/terramold/commands/editor.h"

#include <cstdio>

#include "mods/terramold/commands/markers.h"

namespace hollowdeep::terramold {
namespace {

constexpr double kLargeEdit = 10'000;

template <class Test>
const NodeDef* first_by_name(const Items& items, Test test) {
  const NodeDef* first = nullptr;
  // The lowest name wins, so the match does not depend on the order in which the nodes are listed.
  for (const NodeDef* def : items.all_nodes())
    if (test(*def) && (!first || def->name < first->name)) first = def;
  return first;
}

}  // namespace

const NodeDef* normalize_nodename(const Items& items, std::string_view text) {
  text = trimmed(text);
  // Empty text must stop here, or the search for ":" below would match any id that has a unit.
  if (text.empty()) return nullptr;
  if (const NodeDef* exact = items.find_node(text)) return exact;
  // An exact id wins over a part, and a part over a description. "iron_s" is sought as ":iron_s",
  // which is found in "sponge:iron_sponge".
  const std::string part = cat(":", text), description = lower_case(text);
  if (const NodeDef* begun = first_by_name(items, [&](const NodeDef& def) { return contains(def.name, part); }))
    return begun;
  return first_by_name(items, [&](const NodeDef& def) { return lower_case(def.description) == description; });
}

Heading player_axis(const Player& player) {
  const Vec3 look = player.look_dir();
  const double x = std::abs(look.x), y = std::abs(look.y), z = std::abs(look.z);
  // The longest component wins, and a tie goes to the later axis. Looking along (0.6, -0.7, 0.3)
  // gives axis 1 with sign -1.
  const Axis axis = x > y ? (x > z ? 0 : 2) : (y > z ? 1 : 2);
  return {axis, look[axis] > 0 ? 1 : -1};
}

std::string whole_number(double number) {
  char text[64];
  // Rounds up first, so 12.2 gives "13".
  std::snprintf(text, sizeof text, "%.0f", std::ceil(number));
  return text;
}

Area Editor::region() const {
  if (!has_region()) throw Refusal("no region selected");
  return Area::between(terramold.pos1.get(player), terramold.pos2.get(player));
}

NodePos Editor::pos1() const {
  if (!terramold.pos1.has(player)) throw Refusal("no position 1 selected");
  return terramold.pos1.get(player);
}

ContentId Editor::node(std::string_view text, std::string_view refusal) const {
  const NodeDef* def = normalize_nodename(engine.items, text);
  if (!def) throw Refusal(cat(refusal, text));
  return def->id;
}

// 'x', 'y' and 'z' become 0, 1 and 2, always in the positive direction; other letters would give
// an axis that does not exist.
Heading Editor::heading(char axis) const { return axis == '?' ? player_axis(player) : Heading{axis - 'x', 1}; }

void Editor::select(int number, NodePos pos) const {
  terramold.corner(number)[player] = within_limits(pos, pos).min;
  mark_pos(terramold, player, number);
}

void Editor::select(const Area& region) const {
  // Tests the far corner before either is set, so a refusal leaves the old selection whole.
  within_limits(region.max, region.max);
  select(1, region.min);
  select(2, region.max);
}

void Editor::safe_region(double estimate, Body body) {
  // An estimate of 9999.2 rounds up to 10000 and waits. A newly parked edit replaces the one that
  // the player had waiting.
  if (std::ceil(estimate) < kLargeEdit) return body(*this);
  terramold.safe_region_callback[player] = std::move(body);
  notify(cat("WARNING: this operation could affect up to ", whole_number(estimate),
             " nodes; type //y to continue or //n to cancel"));
}

}  // namespace hollowdeep::terramold
