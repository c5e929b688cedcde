/*
 * Ties a screen shown by name to its node: the position travels inside the form name, and the
 * node's meta lists who is viewing, as names joined by ";". add_viewer and remove_viewer rewrite
 * that list, and the node's timer stops when the list runs empty.
 */
#include "mods/default/forms/node_screen.h"

#include "engine/base/notation.h"

namespace hollowdeep {
namespace {

constexpr std::string_view kViewersKey = "pll";

}  // namespace

std::string node_form_name(std::string_view prefix, NodePos pos) { return cat(prefix, "_", notation::serialize(pos)); }

std::optional<NodePos> node_form_pos(std::string_view form_name) {
  const std::vector<std::string> parts = split(form_name, '_');
  // Only the part between the first and second "_" is read, so a prefix holding "_" would put the
  // wrong text here.
  if (parts.size() < 2) return {};
  const std::optional<Vec3> pos = notation::deserialize(parts[1]).value_or(notation::Value()).pos();
  if (!pos || !within_map(node_at(*pos))) return {};
  return node_at(*pos);
}

std::vector<std::string> viewers(const Map& map, NodePos pos) {
  return split(map.read_meta(pos).get(kViewersKey), ';');
}

bool is_viewer(const Map& map, NodePos pos, std::string_view player) {
  return std::ranges::count(viewers(map, pos), player) > 0;
}

void add_viewer(Map& map, NodePos pos, std::string_view player) {
  std::vector<std::string> names = viewers(map, pos);
  // A name is listed once, and a repeated opening leaves the meta unwritten.
  if (std::ranges::count(names, player) > 0) return;
  names.emplace_back(player);
  map.meta(pos).set(kViewersKey, join(names, ";"));
}

void remove_viewer(Map& map, NodePos pos, std::string_view player) {
  std::vector<std::string> names = viewers(map, pos);
  // Otherwise a made-up form name could stop the timer of any node.
  if (std::erase(names, player) == 0) return;
  map.meta(pos).set(kViewersKey, join(names, ";"));
  if (names.empty()) map.stop_timer(pos);
}

}  // namespace hollowdeep
