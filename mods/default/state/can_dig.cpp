/*
 * Keeps for each tool a row of flags indexed by node id; an id past the row's end counts as not
 * allowed.
 */
#include "mods/default/state/can_dig.h"

namespace hollowdeep {

void CanDig::allow(std::string_view tool, ContentId node) {
  std::vector<bool>* nodes = find_in(nodes_by_tool_, tool);
  if (!nodes) nodes = &nodes_by_tool_[std::string(tool)];
  if (node >= nodes->size()) nodes->resize(node + 1);
  (*nodes)[node] = true;
}

void CanDig::allow_like(std::string_view copy, std::string_view tool) {
  // Copies what `tool` has at this moment; later additions to it do not reach `copy`, and an
  // unknown tool copies nothing.
  const std::vector<bool>* nodes = find_in(nodes_by_tool_, tool);
  for (std::size_t node = 0; nodes && node < nodes->size(); ++node)
    if ((*nodes)[node]) allow(copy, ContentId(node));
}

bool CanDig::lists(std::string_view tool, ContentId node) const {
  const std::vector<bool>* nodes = find_in(nodes_by_tool_, tool);
  return nodes && node < nodes->size() && (*nodes)[node];
}

}  // namespace hollowdeep
