#pragma once

#include <span>
#include <string>
#include <string_view>

namespace hollowdeep {

// False for a blank line or a comment.
bool is_command(std::string_view line);

// Takes the first word, and the blanks around it, off the text. Double quotes keep blanks, with \", \\ and \n inside.
// Throws CommandError when a quote is left open.
std::string take_word(std::string_view& text);

// The name that `word` was most likely meant to be, or "" when none is close.
std::string nearest_name(std::string_view word, std::span<const std::string> names);

}  // namespace hollowdeep
