/*
 * Reads the text of a blueprint into nodes with offsets, looking each name up among the registered
 * items.
 */
#include "mods/zuvillages/blueprint.h"

#include "engine/base/notation.h"

namespace hollowdeep::zuvillages {

std::optional<std::vector<BlueprintNode>> parse_blueprint(const Items& items, std::string_view text) {
  const std::optional<notation::Value> parsed = notation::deserialize(text);
  if (!parsed || !parsed->table()) return {};

  std::vector<BlueprintNode> nodes;
  for (const notation::Value& element : parsed->table()->list()) {
    const std::optional<Vec3> offset = element.pos();
    const std::string* name = element["name"].string();
    // One element without a position or a name voids the whole blueprint, while an unregistered
    // name costs just its own node.
    if (!offset || !name) return {};
    // A missing number counts as 0, and the cast keeps the low eight bits: 260 becomes 4.
    const auto param = [&](const char* key) { return std::uint8_t(to_int(element[key].number().value_or(0))); };
    if (const NodeDef* def = items.find_node(*name))
      nodes.push_back({node_at(*offset), {def->id, param("param1"), param("param2")}});
  }
  return nodes;
}

}  // namespace hollowdeep::zuvillages
