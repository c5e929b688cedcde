#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

namespace hollowdeep {

// Up to `Capacity` values held in place, for the lists in a row of a constexpr table. Too many do not compile there.
template <class T, std::size_t Capacity>
class ShortList {
 public:
  constexpr ShortList() = default;
  constexpr ShortList(std::initializer_list<T> values) {
    for (const T& value : values) push_back(value);
  }

  constexpr void push_back(const T& value) { values_.at(size_++) = value; }

  constexpr const T* begin() const { return values_.data(); }
  constexpr const T* end() const { return begin() + size_; }
  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }

 private:
  std::array<T, Capacity> values_{};
  std::size_t size_ = 0;
};

}  // namespace hollowdeep
