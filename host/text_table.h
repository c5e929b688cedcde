#pragma once

#include <string>
#include <vector>

namespace hollowdeep {

using TextRows = std::vector<std::vector<std::string>>;

// Indented lines with their columns aligned.
std::string text_table(const TextRows& rows);

// Short texts in as many columns as fit a line.
TextRows in_columns(const std::vector<std::string>& names);

}  // namespace hollowdeep
