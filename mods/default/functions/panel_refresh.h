#pragma once

#include "engine/map/map.h"
#include "mods/default/constants.h"

namespace hollowdeep {

// Lets the panels, fences and walls beside a changed node join up anew, which their `after_destruct` does.
class PanelRefresh {
 public:
  explicit PanelRefresh(Map& map) : map_(map), panels_(map.items().containing("zupanes")) {}

  void operator()(NodePos changed) const {
    for (const NodePos direction : directions) {
      const Node node = map_.get(changed + direction);
      if (!panels_.contains(node)) continue;
      if (const auto& refresh = map_.items().def(node).after_destruct) refresh(changed + direction, node);
    }
  }

 private:
  Map& map_;
  NodeSet panels_;
};

}  // namespace hollowdeep
