#pragma once

#include <string>
#include <vector>

namespace hollowdeep {

using TextRows = std::vector<std::vector<std::string>>;

// Indented lines with their columns aligned.
std::string text_table(const TextRows& rows);

}  // namespace hollowdeep
