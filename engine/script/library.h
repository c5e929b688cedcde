#pragma once

#include "engine/script/module.h"

// The functions that every script has.
namespace hollowdeep::script {

void add_basic_functions(Module globals, Interpreter::PrintSink print);
void add_math_functions(Module math, Random& random);
void add_string_functions(Module string);
void add_table_functions(Module table);

}  // namespace hollowdeep::script
