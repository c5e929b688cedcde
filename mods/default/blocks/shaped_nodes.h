#pragma once

#include "mods/default/blocks/node_rows.h"

namespace hollowdeep {

// Makes the node out of boxes, given in sixteenths, that turn with its facing and let light in.
inline void shape_with_facing(NodeDef& def, std::span<const Box> boxes) {
  def.drawtype = Drawtype::nodebox;
  def.node_box = def.selection_box = boxes_in(16, boxes);
  def.param2 = Param2::facedir;
  def.light_passes = true;
}

}  // namespace hollowdeep
