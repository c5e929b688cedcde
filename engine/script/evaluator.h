#pragma once

#include <memory>

#include "engine/script/syntax.h"

namespace hollowdeep::script {

// The function that runs a program from its beginning.
Value main_function(Interpreter& interpreter, std::shared_ptr<const syntax::Program> program);

}  // namespace hollowdeep::script
