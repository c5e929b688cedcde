/*
 * Gives script tests an interpreter with small limits, and turns the outcome of a run into one
 * string.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/base/text.h"
#include "engine/script/interpreter.h"

namespace hollowdeep::script {

struct ScriptTest : testing::Test {
  // Scripts, each with what it should give.
  using Cases = std::initializer_list<std::pair<std::string, std::string_view>>;

  // The results with commas between them, or the error.
  std::string run(std::string_view code) {
    const Outcome outcome = interpreter.run(code);
    std::vector<std::string> texts;
    for (const Value& value : outcome.values) texts.push_back(value.to_text());
    // An error takes the place of the results, so a case expects either one or the other.
    return outcome.error.value_or(join(texts, ","));
  }

  void check(Cases cases) {
    for (const auto& [code, expected] : cases) EXPECT_EQ(run(code), expected) << code.substr(0, 200);
  }

  std::vector<std::string> printed;
  Random random{1};
  // Declared last because it uses printed and random, which must exist before it and outlive it.
  Interpreter interpreter{[this](std::string_view line) { printed.emplace_back(line); },
                          random,
                          {.steps = 3'000'000, .string_size = 1 << 16, .memory_growth = 16 << 20}};
};

}  // namespace hollowdeep::script
