#pragma once

#include <string_view>
#include <vector>

namespace hollowdeep::terramold {

// The runs of characters between blanks of any kind.
std::vector<std::string_view> words_of(std::string_view text);
// The digits that the text begins with, and their sign if they have one; "" when there are none.
std::string_view leading_number(std::string_view text);

}  // namespace hollowdeep::terramold
