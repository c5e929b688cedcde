/*
 * Keeps the ratings in a vector sorted by name, with one entry per name. The constructor and
 * with() both add through set(), which holds to that order, so a repeated name takes its last
 * rating. The default equality relies on the order, since it compares entries place by place.
 */
#include "engine/content/groups.h"

#include <algorithm>

namespace hollowdeep {

Groups::Groups(std::initializer_list<std::pair<std::string_view, int>> entries) {
  entries_.reserve(entries.size());
  for (const auto& [group, rating] : entries) set(group, rating);
}

// There are only ever a few entries, and most differ in length, so a scan beats a search.
int Groups::operator[](std::string_view group) const {
  for (const auto& [name, rating] : entries_)
    if (name == group) return rating;
  return 0;
}

bool Groups::has(std::string_view group) const {
  return std::ranges::find(entries_, group, &Entry::first) != entries_.end();
}

void Groups::set(std::string_view group, int rating) {
  // The first name not before `group`: either its own entry or the place where inserting keeps the
  // order.
  const auto place = std::ranges::find_if(entries_, [&](const Entry& entry) { return entry.first >= group; });
  if (place != entries_.end() && place->first == group)
    place->second = rating;
  else
    entries_.emplace(place, group, rating);
}

void Groups::erase(std::string_view group) {
  const auto found = std::ranges::find(entries_, group, &Entry::first);
  if (found != entries_.end()) entries_.erase(found);
}

Groups Groups::with(const Groups& more) const {
  Groups merged = *this;
  for (const auto& [group, rating] : more) merged.set(group, rating);
  return merged;
}

}  // namespace hollowdeep
