/*
 * Splits text into words and picks out a leading number, both as views into the caller's text,
 * which must outlive them.
 */
#include "mods/terramold/core/words.h"

#include <algorithm>

#include "engine/base/letters.h"

namespace hollowdeep::terramold {

std::vector<std::string_view> words_of(std::string_view text) {
  std::vector<std::string_view> words;
  for (auto at = text.begin(); (at = std::find_if_not(at, text.end(), is_blank)) != text.end();) {
    const auto end = std::find_if(at, text.end(), is_blank);
    words.emplace_back(at, end);
    at = end;
  }
  return words;
}

std::string_view leading_number(std::string_view text) {
  // Steps over one sign at most; a sign without digits gives "", while "-12ab" gives "-12".
  const auto digits = text.begin() + (text.starts_with('+') || text.starts_with('-'));
  const auto end = std::find_if_not(digits, text.end(), is_digit);
  return end == digits ? std::string_view() : std::string_view(text.begin(), end);
}

}  // namespace hollowdeep::terramold
