#pragma once

#include <string>
#include <string_view>

namespace hollowdeep::terramold {

// Reads a command's parameter from left to right. Whatever does not fit is refused as invalid usage.
class Parameters {
 public:
  explicit Parameters(std::string_view text) : whole_(text), rest_(text) {}

  std::string_view word();
  char axis();  // x, y, z or ?
  int digits();
  int signed_number();
  std::string_view rest();  // not empty
  void end() const;

  [[noreturn]] void refuse() const;

 private:
  std::string_view whole_, rest_;
};

// Refuses a number that no edit could need, so that later sums and products are safe.
int modest_number(std::string_view digits);

}  // namespace hollowdeep::terramold
