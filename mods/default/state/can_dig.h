#pragma once

#include "engine/base/text.h"
#include "engine/content/node.h"

namespace hollowdeep {

// Which tools get drops from which nodes. It only ever grows.
class CanDig {
 public:
  static constexpr std::string_view kAnyTool = ":";  // stands for every item and the hand

  void allow(std::string_view tool, ContentId node);
  void allow_like(std::string_view copy, std::string_view tool);  // the copy digs whatever the tool does by now

  bool lists(std::string_view tool, ContentId node) const;  // this very tool
  bool gives_drops(std::string_view tool, ContentId node) const { return lists(tool, node) || lists(kAnyTool, node); }

 private:
  NameMap<std::vector<bool>> nodes_by_tool_;
};

}  // namespace hollowdeep
