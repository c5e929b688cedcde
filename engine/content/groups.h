#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hollowdeep {

// Named ratings: an item's groups, an object's armour, a tool's damage. A missing group reads as 0.
class Groups {
 public:
  using Entry = std::pair<std::string, int>;

  Groups() = default;
  Groups(std::initializer_list<std::pair<std::string_view, int>> entries);

  int operator[](std::string_view group) const;
  bool has(std::string_view group) const;  // listed, even at 0
  void set(std::string_view group, int rating);
  void erase(std::string_view group);
  Groups with(const Groups& more) const;  // a copy in which `more` wins

  auto begin() const { return entries_.begin(); }  // in name order
  auto end() const { return entries_.end(); }
  bool operator==(const Groups&) const = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace hollowdeep
