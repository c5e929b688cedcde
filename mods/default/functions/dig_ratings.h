#pragma once

#include "mods/default/default.h"

namespace hollowdeep {

// The dig groups. A node's rating in one is a base number, 10000 for each 1.5 s, plus the tier that it takes to dig it
// at full speed. A node without a tier drops for anything, the hand included.
inline constexpr std::array<std::string_view, 5> node_types{"cracky", "crumbly", "choppy", "cutty", "diggy"};

// Both are 0 for the hand.
struct ToolGrade {
  int kind = 0;
  int tier = 0;
};

// The ratings of the nodes that are registered when it is made, for rating any number of tools against them.
class DigRatings {
 public:
  explicit DigRatings(Default& default_);

  // The tool's times in each of `node_types`. Also enters its keys in `can_dig`.
  NameMap<DigCapability> get_digging_times(ToolGrade grade, std::string_view tool) const;

 private:
  // The nodes that every tool treats alike. There are far fewer of these than nodes.
  struct Likeness {
    std::size_t group;  // in `node_types`
    int rating;
    bool cobweb, wool;

    auto operator<=>(const Likeness&) const = default;
  };

  static double divider(ToolGrade grade, const Likeness& nodes);

  CanDig& can_dig_;
  std::map<Likeness, std::vector<ContentId>> nodes_;
};

}  // namespace hollowdeep
