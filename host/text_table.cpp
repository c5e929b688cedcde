/*
 * Lays out rows of text for a reader. Widths come from letter_count() and not from size(), so
 * padding is added by hand; in_columns() only splits a list into rows of the same shape.
 */
#include "host/text_table.h"

#include <algorithm>

#include "engine/base/letters.h"

namespace hollowdeep {

std::string text_table(const TextRows& rows) {
  std::vector<std::size_t> widths;
  for (const auto& row : rows) {
    widths.resize(std::max(widths.size(), row.size()));
    for (std::size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], letter_count(row[i]));
  }

  std::string text;
  for (const auto& row : rows) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i)
      line.append("  ").append(row[i]).append(widths[i] - letter_count(row[i]), ' ');
    // For an empty row npos + 1 wraps to 0, which leaves a bare line break.
    text.append(line, 0, line.find_last_not_of(' ') + 1).append("\n");
  }
  return text;
}

TextRows in_columns(const std::vector<std::string>& names) {
  constexpr std::size_t kLineWidth = 100;
  std::size_t longest = 0;
  for (const std::string& name : names) longest = std::max(longest, letter_count(name));

  TextRows rows;
  for (const std::string& name : names) {
    // With a longest name of 18, five columns take 5 * 20 = 100 and fit; a sixth begins a new row.
    if (rows.empty() || (rows.back().size() + 1) * (longest + 2) > kLineWidth) rows.emplace_back();
    rows.back().push_back(name);
  }
  return rows;
}

}  // namespace hollowdeep
