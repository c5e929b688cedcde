/*
 * Registers C++ functions and data with an interpreter, runs short scripts that use them, and
 * compares the results as text. Globals left by one script stay for the next one in the same test.
 * The limits pressed on here come from the fixture: 3 million steps and 16 MB of memory growth.
 */
#include "engine/script/live_table.h"
#include "engine/script/module.h"
#include "tests/engine/script/script_fixture.h"

namespace hollowdeep::script {
namespace {

using Binding = ScriptTest;

TEST_F(Binding, NativeFunctionsConvertTheirArgumentsAndResults) {
  Module(interpreter, "m")
      .constant("origin", NodePos{1, 2, 3})
      .define("raise", [](NodePos pos, std::optional<int> by) { return std::tuple(pos.above(by.value_or(1)), "ok"); })
      .define("words", [](std::string_view text) { return split(text, ' '); })
      .define("literal", [](const notation::Value& data) { return notation::literal(data); })
      .define("fail", [] { throw std::out_of_range("no such thing"); })
      .define("run", [this](const std::string& code) { return interpreter.run(code).error; })
      .define("object", [this](int id) { return Module(interpreter).define("id", [id] { return id; }).value(); });
  // The origin has y 2, so raise gives 3 when its second argument is left out, and the text '10'
  // taken as a number then gives 13. Fifty doublings make few tables but 2^50 paths through them,
  // so literal must stop by size though nothing contains itself. In the last script the inner
  // error comes back as a plain value, and the outer loop must still end.
  check({
      {"local p, word = m.raise(m.origin) return p.y, word, m.raise(p, '10').y", "3,ok,13"},
      {"return m.words('a b')[2], m.object(7):id()", "b,7"},
      {"return m.literal{1, nil, 3, k = {true}}", "{1, [3] = 3, k = {true}}"},
      {"m.raise({x = 1}, {})", "line 1: bad argument 1 to 'raise': position expected, got table"},
      {"m.words()", "line 1: bad argument 1 to 'words': string expected, got nil"},
      {"m.fail()", "line 1: no such thing"},
      {"m.literal{print}", "line 1: a function cannot be used as data"},
      {"local t = {} t.t = t m.literal(t)", "line 1: the table contains itself or is nested too deeply"},
      {"local t = {} for i = 1, 50 do t = {t, t} end m.literal(t)",
       "line 1: the table is too large to be used as data"},
      {"return m.run('error(1)'), m.run('')", "line 1: 1,nil"},
      {"while true do m.run('while true do end') end", "line 1: the script ran for too long"},
  });
}

TEST_F(Binding, ACompiledBodyIsCalledManyTimesEachWithItsOwnLimits) {
  // Four calls go round 4 million times together, more than the 3 million steps of one limit, so
  // the count must start afresh for each. The global sum outlives a call and ends at 1 + 2 + 3 + 4
  // = 10.
  const Compiled body = interpreter.compile("for i = 1, 1e6 do end sum = (sum or 0) + pos.x -- no newline", {"pos"});
  ASSERT_EQ(body.error, std::nullopt);
  for (int x = 1; x <= 4; ++x)
    EXPECT_EQ(interpreter.call(body.function, {interpreter.from_data(NodePos{x, 0, 0})}).error, std::nullopt);
  EXPECT_EQ(run("return sum"), "10");
}

// What a native call makes the engine do beyond its own work, such as loading land, the run pays for.
TEST_F(Binding, WorkOutsideTheScriptCountsTowardItsLimits) {
  OutsideWork total;
  int begun = 0;  // calls of m.begin
  // The callback gives a running total that is not set back between scripts. The first two bring
  // it to 5.8 million steps and both pass, because a run pays just for the growth during it.
  interpreter.meter_outside_work("the land that it loaded", [&] { return total; });
  Module(interpreter, "m")
      .define("load",
              [&](int steps, int kilobytes) {
                total.steps += steps;
                total.bytes += std::size_t(kilobytes) << 10;
                return "loaded";
              })
      .define("begin", [&] { ++begun; });
  constexpr std::string_view kTooMuchLand = "line 1: the script uses too much memory, with the land that it loaded";
  check({
      {"for i = 1, 29 do m.load(1e5, 0) end return 'within'", "within"},  // of 3 million steps
      {"for i = 1, 29 do m.load(1e5, 0) end return 'again'", "again"},
      {"while true do m.load(1e5, 0) end", "line 1: the script ran for too long"},
      {"for i = 1, 15 do m.load(0, 1024) end return 'within'", "within"},  // of 16 MB
      {"while true do m.load(0, 1024) end", kTooMuchLand},
      {"m.load(0, 15 * 1024) local t = {} while true do t[#t + 1] = 1 end", "line 1: the script uses too much memory"},
      // The call that passes a limit, such as one large edit, has done its work: it is not reported as failed.
      {"return m.load(4e6, 0)", "loaded"},
      {"return m.load(0, 17 * 1024)", "loaded"},
      // The next one is refused before it begins.
      {"m.load(4e6, 0) m.begin()", "line 1: the script ran for too long"},
      {"m.load(0, 17 * 1024) m.begin()", kTooMuchLand},
  });
  EXPECT_EQ(begun, 0);
  {
    // While walk lives, the runs pay from one account: the second brings it to 20 MB, over the 16,
    // yet finishes, and the third is refused at its call. Once walk is gone, 10 MB fits again.
    const Interpreter::SharedAccount walk(interpreter);
    EXPECT_EQ(run("m.load(0, 10 * 1024) return 'first'"), "first");
    EXPECT_EQ(run("m.load(0, 10 * 1024) return 'second'"), "second");
    EXPECT_EQ(run("m.begin()"), kTooMuchLand);
  }
  EXPECT_EQ(begun, 0);
  EXPECT_EQ(run("m.load(0, 10 * 1024) return 'alone'"), "alone");
}

TEST_F(Binding, LiveTablesGoThroughToTheState) {
  int day = 1;
  NameMap<std::vector<NodePos>> homes{{"ann", {{3, 0, 0}, {1, 0, 0}}}};
  interpreter.globals().set(
      "state", live_table(interpreter, {{"day", live(day)}, {"homes", live(homes)}, {"fixed", {[] { return 5; }}}}));

  check({
      {"state.day = state.day + state.fixed ann = state.homes.ann ann[1].y = 8 state.homes.bob = {ann[2]}", ""},
      {"table.sort(ann, function(a, b) return a.x < b.x end) return table.remove(ann, 1).x, #ann", "1,1"},
      {"local s = '' for name in pairs(state.homes) do s = s .. name end return s, state.none", "annbob,nil"},
      {"state.day = 'x'", "line 1: 'day' cannot hold this string value"},
      {"ann[1].x = {}", "line 1: 'homes.ann.1.x' cannot hold this table value"},
      {"state.homes = {cy = {1}}", "line 1: 'homes' cannot hold this table value"},
      {"state.fixed = 1", "line 1: 'fixed' cannot be set"},
      {"state.other = 1", "line 1: 'other' cannot be set"},
  });
  EXPECT_EQ(day, 6);
  EXPECT_EQ(homes, (NameMap<std::vector<NodePos>>{{"ann", {{3, 8, 0}}}, {"bob", {{1, 0, 0}}}}));

  // The global ann, kept since the first script, is a view and not a copy, so it shows this
  // change. Once its entry is erased, using it must give an error.
  homes["ann"][0].z = 4;
  check({
      {"return ann[1].z", "4"},
      {"state.homes.ann = nil ann[1] = 1", "line 1: the table is no longer part of the game's state"},
  });
  EXPECT_FALSE(homes.contains("ann"));
}

TEST_F(Binding, CyclesGoWithTheInterpreter) {
  const auto witness = std::make_shared<int>();
  {
    // The table t holds itself as a value, k as a key, and f through its closure, and each also
    // holds the module whose function owns witness. Counting references alone would not free them,
    // so the interpreter has to break the cycles when it is destroyed.
    Interpreter own([](std::string_view) {}, random);
    const Compiled body = own.compile(
        "local t = {held} t.t = t  local k = {held} k[k] = 1  local function f() return f, held end", {"held"});
    ASSERT_EQ(own.call(body.function, {Module(own).define("f", [witness] {}).value()}).error, std::nullopt);
    EXPECT_EQ(witness.use_count(), 2);
  }
  EXPECT_EQ(witness.use_count(), 1);
}

}  // namespace
}  // namespace hollowdeep::script
