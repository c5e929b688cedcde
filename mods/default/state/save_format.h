#pragma once

#include "engine/base/notation.h"
#include "engine/base/text.h"

// The text of the save file: for each field "default.NAME = VALUE" and an empty line, with one table element a line.
namespace hollowdeep {

void append_save_block(std::string& text, std::string_view field, const notation::Value& value);

// Older versions wrapped each value in a call. Current text passes unchanged.
std::string convert_older_save(std::string_view text);

// The values by field name. Nothing unless the whole text is such blocks.
std::optional<NameMap<notation::Value>> parse_save(std::string_view text);

}  // namespace hollowdeep
