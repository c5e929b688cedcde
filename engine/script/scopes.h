#pragma once

#include <string_view>
#include <vector>

#include "engine/script/syntax.h"

namespace hollowdeep::script {

// The variables that are visible at the parser's place in the code.
class Scopes {
 public:
  void enter_function(syntax::FunctionBody& body) { functions_.push_back({&body}); }
  void leave_function() { functions_.pop_back(); }
  syntax::FunctionBody& function() const { return *functions_.back().body; }

  syntax::Slots declare(const std::vector<std::string_view>& names);
  std::size_t local_count() const { return functions_.back().locals.size(); }
  void forget_locals_after(std::size_t count) { functions_.back().locals.resize(count); }

  // A local of an enclosing function becomes a capture of every function in between.
  syntax::Variable resolve(std::string_view name) { return resolve(name, functions_.size() - 1); }

  void enter_loop() { ++functions_.back().open_loops; }
  void leave_loop() { --functions_.back().open_loops; }
  bool in_loop() const { return functions_.back().open_loops > 0; }

 private:
  struct OpenFunction {
    syntax::FunctionBody* body;
    std::vector<std::string_view> locals{};  // by slot
    int open_loops = 0;
  };

  syntax::Variable resolve(std::string_view name, std::size_t level);

  std::vector<OpenFunction> functions_;
};

}  // namespace hollowdeep::script
