/*
 * Checks the script language from outside: code goes in as text, and its results or its error come
 * back as text to be compared. The cases of one test share an interpreter and run in order, so a
 * later case often reads globals that an earlier one set. The later tests feed in broken, endless
 * or mangled code, which must end in an error with a line number and not bring down the program.
 */
#include "tests/engine/script/script_fixture.h"

namespace hollowdeep::script {
namespace {

using Language = ScriptTest;

// Makes count underscores and puts the text in place of each, so times(3, "+1") is "+1+1+1".
std::string times(int count, std::string_view text) { return replace_all(std::string(count, '_'), "_", text); }

TEST_F(Language, Expressions) {
  // Precedence decides most of these: -2 ^ 2 is -(2 ^ 2), 2 ^ 3 ^ 2 is 2 ^ 9 = 512, and 1 .. 2 + 3
  // adds first and gives 15. Zero counts as true, and in a table constructor the named fields take
  // no position, so the 9 lands at t[3].
  check({
      {"return 1 + 2 * 3 - 4 / 8, 10 - 3 - 2, -2 ^ 2, 2 ^ 3 ^ 2, 2 ^ -1, -5 % 3", "6.5,5,-4,512,0.5,1"},
      {"return '2' * 3, 1 .. 2 + 3, 0x10, .5e1, 'a\\65' .. [[\\n]]", "6,15,16,5,aA\\n"},
      {"return 1 < 2, 'b' <= 'a', 1 == '1', {} == {}, 'a' .. 'b' == 'ab', 0/0 >= 0/0",
       "true,false,false,false,true,false"},
      {"return nil or 0, false and error('x'), 1 or error('x'), not 0, 1 and 2 or 3", "0,false,1,false,2"},
      {"local t = {5, 6, k = 7, ['a b'] = 8; 9} return #t, t[3], t.k, t['a b'], t.none, #'abc'", "3,9,7,8,nil,3"},
      {"local t = {} t[2] = 'b' t[1] = 'a' local n = #t t[2] = nil return n, #t, t[0/0]", "2,1,nil"},
      {"--[[ a\nremark ]] return 1 -- another", "1"},
  });
}

TEST_F(Language, VariablesAndControl) {
  // In i, t[i] = 2, 'x' the index is read before i changes, so t[1] is set. The loop with break
  // adds 1 + 2 on each pass and stops at 9. Writing to i inside a for loop does not disturb its
  // count, and the condition of repeat sees the locals of the body.
  check({
      {"local a, b, c = 1, 2 a, b = b, a return a, b, c", "2,1,nil"},
      {"local t, i = {}, 1 i, t[i] = 2, 'x' return t[1]", "x"},
      {"local a = 1 do local a = a + 1 inner = a end return a", "1"},
      {"return inner, a", "2,nil"},
      {"local a = {} local b = a b.x = 1 return a.x", "1"},
      {"if false then return 1 elseif 0 then return 2 else return 3 end", "2"},
      {"local s = '' for i = 5, 1, -2 do s = s .. i i = 0 end for i = 1, 0 do s = '' end return s, i", "531,nil"},
      {"local n = 0 while n < 9 do for i = 1, 5 do if i > 2 then break end n = n + i end end return n", "9"},
      {"local n = 0 repeat n = n + 1 local done = n == 3 until done return n", "3"},
      {"for i = 1, 5 do while true do return i end end", "1"},
  });
}

TEST_F(Language, Functions) {
  // A call gives all its results only at the end of a list; earlier, or in parentheses, it gives
  // one. So #{two(), two()} is 1 + 2 = 3, and #{two(), k = 1} is 1. Each turn of a loop has its
  // own i and j, hence 11 and 22 from the two closures.
  check({
      {"function two() return 1, 2 end return two(), (two()), two()", "1,1,1,2"},
      {"return #{two(), two()}, #{two(), k = 1}", "3,1"},
      {"local function f(a, ...) return #{...}, ... end return f(1, two())", "2,1,2"},
      {"local function f(n) if n == 0 then return 0 end return n + f(n - 1) end return f(200)", "20100"},
      {"local function counter() local n = 0 return function() return (function() n = n + 1 return n end)() end end "
       "local a, b = counter(), counter() return a(), a(), b()",
       "1,2,1"},
      {"local f = {} for i = 1, 2 do local j = i * 10 f[i] = function() return i + j end end return f[1](), f[2]()",
       "11,22"},
      {"local o = {in_ = {n = 1}} function o.in_:add(k) return self.n + k end return o.in_:add(2), type'', type{}",
       "3,string,table"},
  });
}

TEST_F(Language, Library) {
  // The first case clears t.m while pairs is still walking, so m is not visited, and k comes
  // before z though it was written after it. Further down, the global t goes from case to case:
  // {9, 3, 1, 2} loses its 3 and is then sorted both ways. An order that is true for any pair is
  // no valid order, but the sort must still end and keep 99 items.
  check({
      {"local t, s = {'a', 'b', z = 1, k = 2, m = 3}, '' for k, v in pairs(t) do s = s .. k .. v t.m = nil end return "
       "s",
       "1a2bk2z1"},
      {"local s = '' for i, v in ipairs{7, 8, nil, 9} do s = s .. i .. v end return s, unpack{1, 2}", "1728,1,2"},
      {"return tonumber(' 1e2 '), tonumber('nan'), tonumber({}), tostring(nil), assert(1, 2)", "100,nil,nil,nil,1,2"},
      {"return math.floor(-1.5), math.max(1, 3, 2), math.random(4, 4), math.deg(math.pi)", "-2,3,4,180"},
      {"local s = 'Hello' return s:sub(2, -2), s:sub(-99, 1e99), s:upper(), s:rep(2), s:byte(-1), string.char(65)",
       "ell,Hello,HELLO,HelloHello,111,A"},
      {"return ('Hello'):byte(2, -2)", "101,108,108"},
      {"return ('Hello'):byte(4, 2)", ""},
      {"return unpack({1, 2, 3, 4}, 2, 3)", "2,3"},
      {"return unpack({1, 2, 3}, 2)", "2,3"},
      {"return unpack({1}, 0, 2)", "nil,1,nil"},
      {"return unpack({}, 1, 1e9)", "line 1: too many values to unpack"},
      {"return ('a.b'):find('x'), ('a.b'):find('a', 9), ('a.b.c'):find('.c', 2)", "nil,nil,4,5"},
      {"return string.format('%03d|%-4s|%.2f|%x|%q|100%%', 7.9, 'ab', 1/3, 255, 'q')", "007|ab  |0.33|ff|\"q\"|100%"},
      {"return string.format('%n', 1)", "line 1: bad argument 1 to 'format': unknown conversion after '%'"},
      {"return string.format('%')", "line 1: bad argument 1 to 'format': unknown conversion after '%'"},
      {"t = {3, 1} table.insert(t, 2) table.insert(t, 1, 9) return table.remove(t, 2), table.concat(t, ' ')",
       "3,9 1 2"},
      {"table.sort(t) return table.concat(t)", "129"},
      {"table.sort(t, function(a, b) return a > b end) return table.concat(t)", "921"},
      {"for i = 1, 99 do t[i] = i end table.sort(t, function() return true end) return #t", "99"},
      {"print(1, nil, 'x')", ""},
  });
  EXPECT_THAT(printed, testing::ElementsAre("1\tnil\tx"));
}

TEST_F(Language, CodeThatDoesNotCompileRunsNothing) {
  // The first two texts would set ran before their mistake is reached; that it is nil at the end
  // shows that the whole text is compiled before anything runs.
  check({
      {"ran = true\nif ran", "line 2: 'then' is expected at the end"},
      {"ran = true end", "line 1: a statement is expected near 'end'"},
      {"x = = 1", "line 1: unexpected text near '='"},
      {"x = 'open", "line 1: malformed string"},
      {"x = 1 @", "line 1: unexpected character '@'"},
      {"(x) = 1", "line 1: only a variable or a field can be assigned to near '='"},
      {"while x do f = function() break end end", "line 1: there is no loop to leave near 'break'"},
      {"return ran", "nil"},
  });
}

TEST_F(Language, RunErrorsNameTheirLineAndKeepWhatWasDone) {
  check({
      {"function f()\n\nerror('boom') end\ndone = 1 f() done = 2", "line 3: boom"},
      {"return done", "1"},
      {"function g()\nreturn nil end\nx = g() + 1", "line 3: cannot do arithmetic on a nil value"},
      {"os.exit()", "line 1: cannot index a nil value ('os')"},
      {"math.none()", "line 1: cannot call a nil value ('none')"},
      {"return 1 < '2'", "line 1: cannot compare number with string"},
      {"return 'a' .. {}", "line 1: cannot concatenate a table value"},
      {"x = {} x[nil] = 1", "line 1: a table key cannot be nil"},
  });
}

TEST_F(Language, RunawayScriptsEndInAnError) {
  // The string doubles to 65,536 characters in 16 rounds, the fixture's limit, while rep must
  // refuse 1e18 without building anything. Recursion through table.sort passes through native code
  // and must be caught as well. The long chains of +1 and () open nothing that needs closing, and
  // end as a stack overflow when run.
  check({
      {"while true do end", "line 1: the script ran for too long"},
      {"for i = 1, math.huge do end", "line 1: the script ran for too long"},
      {"local function f() f() end f()", "line 1: stack overflow"},
      {"local function f() table.sort({1, 2}, f) end f()", "line 1: stack overflow"},
      {"return 1" + times(100'000, "+1"), "line 1: stack overflow"},
      {"f" + times(100'000, "()"), "line 1: stack overflow"},
      {"local s = 'x' while true do s = s .. s end", "line 1: the string is too long"},
      {"return ('x'):rep(1e18)", "line 1: the string is too long"},
      {"local t = {} while true do t[#t + 1] = 1 end", "line 1: the script uses too much memory"},
      {"local t while true do t = {t} end", "line 1: the script uses too much memory"},
      {"local f while true do local g = f f = function() return g end end", "line 1: the script uses too much memory"},
      {"local f while true do f = pairs{[f or 1] = 1} end", "line 1: the script uses too much memory"},
      {"for i = 1, 1e5 do local garbage = {i} end return 'freed'", "freed"},
  });
  // The blank after each opening matters: without it a row of minus signs would read as "--" and
  // start a remark.
  for (const char* opening : {"(", "{", "-", "f{", "1 .. ", "function() return "})
    EXPECT_THAT(run("x = " + times(100'000, cat(opening, ' '))), testing::HasSubstr("nested too deeply")) << opening;
  EXPECT_THAT(run(times(100'000, "do ")), testing::HasSubstr("nested too deeply"));
}

TEST_F(Language, SurvivesMangledCode) {
  // Blanks stand between all the tokens so that split gives one token per word, and the mangling
  // swaps whole tokens.
  const std::vector<std::string> words = split(
      "local t = { 1 , k = 's' } function t : f ( a , ... ) return a .. #t , ... end for k , v in pairs ( t ) do "
      "if k == 1 then t [ k ] = t : f ( - v ) else break end end for i = 1 , 2 do t . k = not i end",
      ' ');
  // The intact text must run without an error, or the rounds below would not start from working
  // code.
  ASSERT_EQ(run(join(words, " ")), "");
  for (int round = 0; round < 5000; ++round) {
    std::vector<std::string> mangled = words;
    mangled[random.between(0, int(words.size()) - 1)] = random.pick(words);
    if (random.one_in(4)) mangled.resize(random.between(0, int(words.size())));
    // A mangled text may still be valid, so a run without an error counts as "line" and passes.
    // Loops that became endless are ended by the step limit.
    EXPECT_THAT(interpreter.run(join(mangled, " ")).error.value_or("line"), testing::StartsWith("line"));
  }
}

}  // namespace
}  // namespace hollowdeep::script
