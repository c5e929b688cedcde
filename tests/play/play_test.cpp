// Plays the scripts of this folder through the real program. docs/console.md says how to write one.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/words.h"
#include "tests/engine/support/temporary_folder.h"
#include "tests/play/expectation.h"
#include "tests/support/running_program.h"

namespace hollowdeep {
namespace {

using Series = std::map<int, std::string>;  // the paths of its scripts, by number

NameMap<Series> all_series() {
  NameMap<Series> series;
  // The path is relative, so the tests must run from the folder that holds tests.
  for (const auto& file : std::filesystem::directory_iterator("tests/play")) {
    if (file.path().extension() != ".txt") continue;
    const std::string stem = file.path().stem();
    const std::size_t dash = stem.rfind('-');
    // mine-2.txt is number 2 of the series mine, and mine.txt is number 0 of it. As numbers are
    // the keys, part 10 comes after part 2.
    series[stem.substr(0, dash)][dash == stem.npos ? 0 : std::stoi(stem.substr(dash + 1))] = file.path();
  }
  return series;
}

std::vector<std::string> series_names() {
  std::vector<std::string> names;
  for (const auto& [name, scripts] : all_series()) names.push_back(name);
  return names;
}

// A command, or the start of the program, with what is expected of its reply.
struct Move {
  std::string place;
  std::vector<std::string> expectations{};

  bool expects(std::string_view start) const {
    return std::ranges::any_of(expectations, [&](const std::string& each) { return each.starts_with(start); });
  }
};

struct Script {
  // The first move stands for the start of the program, which sends a reply before that of the
  // first command; expectations written above the first command go to it.
  explicit Script(const std::string& path) : moves{{path + ": the start"}} {
    int number = 0;
    for (const std::string& line : split_keeping_empty(read_file(path).value(), '\n')) {
      ++number;
      if (is_command(line)) moves.push_back({cat(path, ':', number, ": ", line)});
      if (const auto text = directive(line, "# expect:")) moves.back().expectations.push_back(*text);
      // Replaces the default options as a whole, so a script that gives its own must repeat those
      // it still wants.
      if (const auto text = directive(line, "# options:")) options = split(*text, ' ');
    }
  }

  static std::optional<std::string> directive(std::string_view line, std::string_view name) {
    line = trimmed(line);
    return line.starts_with(name) ? std::optional<std::string>(trimmed(line.substr(name.size()))) : std::nullopt;
  }

  std::vector<std::string> options{"--flat", "--seed", "1", "--singleplayer", "--set", "language=en"};
  std::vector<Move> moves;
};

void check(const Move& move, const std::string& line) {
  const Json reply = Json::parse(line);
  std::vector<std::string> expectations = move.expectations;
  // A reply must be ok and free of error events unless the script expects otherwise. Expecting an
  // error lifts the first rule, and expecting an event of level error lifts the second.
  if (!move.expects("error ")) expectations.push_back("ok == true");
  if (!move.expects(R"(events.*.level == "error")")) expectations.push_back(R"(events.*.level lacks "error")");
  for (const std::string& expectation : expectations)
    EXPECT_TRUE(meets(reply, expectation)) << move.place << "\n  expected: " << expectation << "\n  reply: " << line;
}

void play(const std::string& path, const std::string& world) {
  Script script(path);
  // Added after the script is read, so its options line cannot remove them. check() parses each
  // reply line as JSON, hence --json.
  script.options.insert(script.options.end(), {"--json", "--world", world, path});
  const RunningProgram::Outcome outcome = RunningProgram(script.options).finish();

  const std::vector<std::string> replies = split(outcome.output, '\n');
  // min keeps the loop in range when the program stops early; the count itself is compared below.
  for (std::size_t i = 0; i < std::min(replies.size(), script.moves.size()); ++i) check(script.moves[i], replies[i]);
  EXPECT_EQ(replies.size(), script.moves.size()) << path;
  EXPECT_EQ(outcome.errors, "") << path;
  const bool has_mistake = std::ranges::any_of(script.moves, [](const Move& move) { return move.expects("error "); });
  EXPECT_EQ(outcome.status, has_mistake ? 1 : 0) << path;
}

using Play = testing::TestWithParam<std::string>;

TEST_P(Play, Script) {
  // One world serves the whole series, so a later script finds what an earlier one left; after a
  // failure the rest are skipped.
  const TemporaryFolder world;
  const Series series = all_series().at(GetParam());
  for (const auto& [number, path] : series)
    if (!HasFailure()) play(path, world.path());
}

// The series name becomes the test name, and GoogleTest accepts only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(, Play, testing::ValuesIn(series_names()), [](const auto& test) { return test.param; });

TEST(Expectation, TellsTrueFromFalse) {
  const Json reply =
      Json::parse(R"({"hp":5,"nodes":{"a:b":2},"names":["stone"],"main":[null,{"name":"ab","count":2}]})");
  for (const char* met : {"hp == 5", "hp < 5.5", "nodes.a:b >= 2", R"(nodes contains "a:b")", "main.0 == null",
                          R"(main contains {"count":2})", R"(main.*.name contains "b")", R"(names lacks "ston")"})
    EXPECT_TRUE(meets(reply, met)) << met;
  // main has no element 2, and a path to nothing meets no ==, not even with null; main.0 is null
  // and so not below 1.
  for (const char* unmet : {"hp != 5", "hp > 5", "main.2 == null", "main.0 < 1", R"(main contains {"name":"a"})",
                            R"(main.*.name lacks "a")", R"(nmaes lacks "stone")"})
    EXPECT_FALSE(meets(reply, unmet)) << unmet;
  EXPECT_THROW(meets(reply, "hp = 5"), std::invalid_argument);
}

}  // namespace
}  // namespace hollowdeep
