#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/script/syntax.h"

namespace hollowdeep::script {

// Reads the code as the body of a function with these parameters. Throws Error, naming the line.
std::shared_ptr<const syntax::Program> parse(std::string_view code, const std::vector<std::string>& parameters);

}  // namespace hollowdeep::script
