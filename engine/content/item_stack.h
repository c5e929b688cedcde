#pragma once

#include <string>
#include <string_view>

namespace hollowdeep {

inline constexpr int kMaxWear = 65535;
inline constexpr int kMaxCount = 65535;

// Some items of one kind. A plain value: aliases and stack limits apply when it meets the registry or an inventory.
struct ItemStack {
  std::string name;
  int count = 0;
  int wear = 0;
  std::string meta;

  ItemStack() = default;
  ItemStack(std::string_view name, int count, int wear = 0, std::string_view meta = {});
  // From an item string, `ID [COUNT [WEAR [METADATA]]]`. Metadata may be quoted; numbers are clamped.
  ItemStack(std::string_view item_string);
  ItemStack(const std::string& item_string) : ItemStack(std::string_view(item_string)) {}
  ItemStack(const char* item_string) : ItemStack(std::string_view(item_string)) {}

  bool empty() const { return count <= 0 || name.empty(); }
  std::string to_string() const;  // reads back as the same stack; "" when empty

  ItemStack with_count(int n) const;
  ItemStack take(int n = 1);  // takes up to n off; a stack that runs out becomes the empty stack
  void add_wear(int amount);  // past kMaxWear the stack is destroyed; never below 0

  bool operator==(const ItemStack&) const = default;
};

}  // namespace hollowdeep
