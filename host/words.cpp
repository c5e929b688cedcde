/*
 * Splits command lines into words and guesses which name a mistyped word was meant to be.
 * take_word() eats the text from the front, so calling it again yields the next word; an empty
 * result can mean that nothing was left or that the word was a bare pair of quotes.
 */
#include "host/words.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/base/text.h"
#include "host/command_error.h"

namespace hollowdeep {
namespace {

bool is_blank(char letter) { return letter == ' ' || letter == '\t'; }

void skip_blanks(std::string_view& text) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
}

std::size_t edit_distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char letter : a) {
    // One row of the table is enough: `diagonal` keeps the value from the row above, one column
    // back, which row[j - 1] no longer holds.
    std::size_t diagonal = row[0]++;
    for (std::size_t j = 1; j < row.size(); ++j)
      diagonal = std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, diagonal + (letter != b[j - 1])}));
  }
  return row.back();
}

}  // namespace

bool is_command(std::string_view line) {
  line = trimmed(line);
  return !line.empty() && !line.starts_with('#');
}

std::string take_word(std::string_view& text) {
  skip_blanks(text);
  std::string word;
  bool in_quotes = false;
  for (; !text.empty() && (in_quotes || !is_blank(text.front())); text.remove_prefix(1)) {
    // Quotes may open and close inside a word: a"b c"d gives ab cd.
    if (text.front() == '"') {
      in_quotes = !in_quotes;
    } else if (in_quotes && text.size() > 1 && text.front() == '\\' && contains("\"\\n", text.substr(1, 1))) {
      // A backslash before any other letter stays in the word.
      text.remove_prefix(1);
      word += text.front() == 'n' ? '\n' : text.front();
    } else {
      word += text.front();
    }
  }
  if (in_quotes) throw CommandError("a double quote is not closed; within quotes, write \\\" for one");
  skip_blanks(text);
  return word;
}

std::string nearest_name(std::string_view word, std::span<const std::string> names) {
  constexpr std::size_t kMostSlips = 2;
  std::string nearest;
  // One more than the slips allowed: 1 for a single letter, which must then match exactly, 2 for
  // three letters, and 3 from four on.
  std::size_t fewest = std::min(kMostSlips, word.size() / 2) + 1;
  for (const std::string& name : names) {
    // The distance is at least the difference in length, so such a name cannot win.
    if (word.size() > name.size() + kMostSlips) continue;
    // So `dirt` finds `default:dirt`. Without a colon npos + 1 is 0, and the whole name stays.
    const std::string_view without_unit = std::string_view(name).substr(name.find(':') + 1);
    const std::size_t slips = std::min(edit_distance(word, name), edit_distance(word, without_unit));
    // On a tie the earlier name stays.
    if (slips >= fewest) continue;
    fewest = slips;
    nearest = name;
  }
  return nearest;
}

}  // namespace hollowdeep
