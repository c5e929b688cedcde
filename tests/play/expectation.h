#pragma once

#include "host/json.h"

namespace hollowdeep {

// Checks `PATH OPERATOR VALUE` against a reply; docs/console.md gives the rules. Throws when it cannot be read.
bool meets(const Json& reply, std::string_view expectation);

}  // namespace hollowdeep
