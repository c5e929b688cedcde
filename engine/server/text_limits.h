#pragma once

#include <cstddef>

// How long a text from a player may be, in letters. Every form field and chat line is held to these where it comes in;
// a unit that keeps a text as the name of something holds it to kNameLetters as well.
namespace hollowdeep {

inline constexpr std::size_t kNameLetters = 64;     // of a beacon, a place, a home
inline constexpr std::size_t kFieldLetters = 4096;  // of any form field: a sign, a note
inline constexpr std::size_t kChatLetters = 500;    // of a chat line or a command

}  // namespace hollowdeep
