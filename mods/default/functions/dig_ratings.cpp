/*
 * Works out how long a tool takes on each node rating, and records which nodes drop for it. The
 * constructor groups the registered nodes by likeness, so that get_digging_times computes one time
 * for each group and touches single nodes only to enter them in can_dig.
 */
#include "mods/default/functions/dig_ratings.h"

#include "mods/default/functions/numbers.h"

namespace hollowdeep {
namespace {

constexpr double kWrongToolFactor = 3.33;

// By tier, from the hand's 0. Better materials are not always quicker.
constexpr double kTierDividers[] = {1, 3, 8, 12, 10, 5, 6, 4, 2};

// By dig group: the kind that gets drops whatever its tier.
constexpr int kNoKind = -1;
constexpr int kGroupKinds[] = {pick_id, spade_id, axe_id, sword_id, kNoKind};

// Any kind is right for diggy nodes, and shears join swords on cutty ones.
bool is_right_kind(int kind, std::size_t group) {
  return kind == kGroupKinds[group] || node_types[group] == "diggy" ||
         (node_types[group] == "cutty" && kind == shears_id);
}

}  // namespace

DigRatings::DigRatings(Default& default_) : can_dig_(default_.can_dig) {
  for (const NodeDef* def : default_.engine.items.all_nodes())
    for (std::size_t group = 0; group < node_types.size(); ++group)
      if (const int rating = def->groups[node_types[group]]; rating > 0)
        nodes_[{group, rating, contains(def->name, "cobweb"), contains(def->name, "wool")}].push_back(def->id);
}

// Swords and shears ignore their tier. A tier outside the table divides by 1, as the hand's does.
double DigRatings::divider(ToolGrade grade, const Likeness& nodes) {
  if (grade.kind == sword_id) return nodes.cobweb ? 15 : 1.5;
  if (grade.kind == shears_id) return nodes.wool ? 5 : 15;
  return grade.tier >= 0 && grade.tier < std::ssize(kTierDividers) ? kTierDividers[grade.tier] : 1;
}

NameMap<DigCapability> DigRatings::get_digging_times(ToolGrade grade, std::string_view tool) const {
  NameMap<DigCapability> capabilities;
  // Every group gets an entry, even one without nodes, so the lookup below cannot come back null.
  for (const std::string_view group : node_types) capabilities.try_emplace(std::string(group));

  for (const auto& [like, ids] : nodes_) {
    const int required = get_last_digit(like.rating);
    const bool suited = grade.tier > 0 && grade.tier <= required && is_right_kind(grade.kind, like.group);
    // A cracky rating of 20003 has tier 3 and a base of 3 s. A pick of tier 2 is suited and takes
    // 3 / 8 = 0.375 s; one of tier 5 is not, and takes 3 * 3.33 / 5, about 2 s.
    const double base = (like.rating - required) / 10000.0 * 1.5;
    const double factor = suited || required == 0 ? 1 : kWrongToolFactor;
    find_in(capabilities, node_types[like.group])->times[like.rating] = base * factor / divider(grade, like);

    // The group's own kind gets drops even when its tier makes it slow; the other right kinds must
    // be suited.
    if (suited || (grade.tier > 0 && grade.kind == kGroupKinds[like.group]))
      for (const ContentId id : ids) can_dig_.allow(tool, id);
    if (required == 0)
      for (const ContentId id : ids) can_dig_.allow(CanDig::kAnyTool, id);
  }
  return capabilities;
}

}  // namespace hollowdeep
