#pragma once

#include "engine/script/module.h"
#include "mods/terramold/terramold.h"

// What scripts can reach; docs/scripting.md lists it.
namespace hollowdeep::terramold {

void bind_gravix(script::Interpreter& interpreter, Engine& engine);
void bind_saved_fields(script::Interpreter& interpreter, Default& default_);

// These fill the table `terramold`.
void bind_operations(script::Module& module, script::Interpreter& interpreter, Terramold& terramold);
void bind_region_files(script::Module& module, Engine& engine);
void bind_buffers(script::Module& module, script::Interpreter& interpreter, Map& map);
void bind_selection(script::Module& module, script::Interpreter& interpreter, Terramold& terramold);
void bind_pages(script::Module& module, script::Interpreter& interpreter, Terramold& terramold);

// Calls back into a script from the game. Its error is thrown.
script::Value call_back(script::Interpreter& interpreter, const script::Value& function, script::Values arguments = {});
void note_deprecated(const Engine& engine, std::string_view name, std::string_view replacement);

}  // namespace hollowdeep::terramold
