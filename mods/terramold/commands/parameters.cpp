/*
 * Cuts a command's text into checked pieces. Each reader takes its piece through rest(), which
 * empties rest_, and word() puts back what follows the word, so the calls must run in the order of
 * the parameters.
 */
#include "mods/terramold/commands/parameters.h"

#include "engine/base/letters.h"
#include "mods/terramold/core/region.h"
#include "mods/terramold/core/words.h"

namespace hollowdeep::terramold {

std::string_view Parameters::word() {
  const std::string_view text = rest(), word(text.begin(), std::ranges::find_if(text, is_blank));
  rest_ = text.substr(word.size());
  return word;
}

char Parameters::axis() {
  const std::string_view letter = word();
  // The length check is needed because a piece such as "xy" is also part of "xyz?".
  if (letter.size() != 1 || !contains("xyz?", letter)) refuse();
  return letter[0];
}

int Parameters::digits() {
  const std::string_view number = word();
  if (!std::ranges::all_of(number, is_digit)) refuse();
  return modest_number(number);
}

int Parameters::signed_number() {
  const std::string_view number = word();
  if (leading_number(number) != number) refuse();
  return modest_number(number);
}

std::string_view Parameters::rest() {
  const std::string_view text = trimmed(std::exchange(rest_, {}));
  if (text.empty()) refuse();
  return text;
}

void Parameters::end() const {
  if (!trimmed(rest_).empty()) refuse();
}

void Parameters::refuse() const { throw Refusal(cat("invalid usage: ", whole_)); }

int modest_number(std::string_view digits) {
  constexpr double kLargest = 1'000'000;
  const auto number = parse_number(digits);
  // Exactly 1,000,000 still passes, with either sign; text that parse_number cannot read gets this
  // same refusal.
  if (!number || std::abs(*number) > kLargest) throw Refusal(cat("number too large: ", digits));
  return int(*number);
}

}  // namespace hollowdeep::terramold
