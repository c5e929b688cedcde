/*
 * Checks the reader and writer of the data notation, a subset of Lua's table syntax. Many cases go
 * through a helper that reads a text and writes it again in the one canonical form. Others try
 * limits, damaged input and round trips, and the last compares the table type with a plain map
 * under random writes.
 */
#include "engine/base/notation.h"

#include <gtest/gtest.h>

#include "engine/base/random.h"
#include "engine/base/text.h"

namespace hollowdeep::notation {
namespace {

// A string that was read comes back in quotes, so a bare "refused" can only mean failure.
std::string rewritten(std::string_view text) {
  const std::optional<Value> value = deserialize(cat("return ", text));
  return value ? literal(*value) : "refused";
}

TEST(Notation, ReadsEveryFormAndWritesOne) {
  // Entries from 1 up without a gap are written as a list, then come the other keys: booleans,
  // numbers, strings. With keys 1, 2 and 4, only the first two are listed. A nil takes up its
  // position but stores nothing, and a later write of a key wins.
  const std::pair<const char*, const char*> cases[] = {
      {"{\n\t\n}", "{}"},
      {"{1, 'two'; true, }", R"({1, "two", true})"},
      {R"({z = 1, ["a"] = 2, ["a-b"] = 3, [0.5] = 4, [true] = 5, ["end"] = 6})",
       R"({[true] = 5, [0.5] = 4, a = 2, ["a-b"] = 3, ["end"] = 6, z = 1})"},
      {"{[2] = 'b', [1.5] = 0, [1] = 'a', [4] = 'd'}", R"({"a", "b", [1.5] = 0, [4] = "d"})"},
      {"{1, nil, 3, k = 1, k = 2, gone = 1, gone = nil}", "{1, [3] = 3, k = 2}"},
      {"{1e3, -2.5E-2, .5, 0x1F, -0, 1e+15, 0.1234567890123456}",
       "{1000, -0.025, 0.5, 31, 0, 1e+15, 0.12345678901235}"},
      {"'a\\\nb\\65\\0009\\x41\\r\\'\"'", R"("a\nbA\0009A\r'\"")"},
      {"{ -- a remark\n 1 } -- another", "{1}"},
      {"nil", "nil"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(rewritten(text), expected) << text;
}

TEST(Notation, RefusesWhatIsNotData) {
  for (const char* text : {"", "name", "f()", "1 + 1", "{1 2}", "{,}", "{a}", "{[nil] = 1}", "{[{}] = 1}", "nan",
                           "-inf", "1e999", "1x", "1.2.3", "- -1", "'\\256'", "'\\q'", "'a\nb'", "{} {}"})
    EXPECT_EQ(rewritten(text), "refused") << text;
  // `rewritten` adds the "return" itself, so a text without it has to be tried here.
  EXPECT_EQ(deserialize("{}"), std::nullopt);
}

TEST(Notation, WhatIsWrittenCanBeRead) {
  std::string every_byte;
  // The digit after each byte catches escapes that are too short: byte 0 written as \0 before a 7
  // would read back as byte 7.
  for (int byte = 0; byte < 256; ++byte) every_byte += cat(char(byte), '7');
  EXPECT_EQ(deserialize(serialize(every_byte)), Value(every_byte));
  EXPECT_EQ(deserialize("return " + quote(every_byte)), Value(every_byte));
  // This is the notation's own `quote`, which keeps a real newline behind the backslash, unlike
  // the one in the base text functions.
  EXPECT_EQ(quote("a\nb"), "\"a\\\nb\"");

  // The notation has no word for these, so NaN becomes 0 and the infinities become the largest
  // finite number at 14 digits, which still reads back as finite.
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  EXPECT_EQ(rewritten(literal(Table{{1, std::nan("")}, {kInfinity, -kInfinity}})),
            "{0, [1.7976931348623e+308] = -1.7976931348623e+308}");

  // Twice as deep as the reader accepts, yet the written text must still be readable. What comes
  // back is not compared.
  Value deep = 1;
  for (int i = 0; i < kMaxDepth * 2; ++i) deep = Table{{"in", deep}};
  EXPECT_TRUE(deserialize(serialize(deep)));
}

TEST(Notation, ReadValueStopsAfterOneValue) {
  std::string_view text = " {1}\n\nrest";
  EXPECT_EQ(read_value(text), Value(Table{{1, 1}}));
  // A failed read leaves the view where it was, even the blank lines before the word.
  EXPECT_EQ(read_value(text), std::nullopt);
  EXPECT_EQ(text, "\n\nrest");
}

TEST(Notation, SurvivesTruncatedDeepAndRandomText) {
  const std::string whole = R"(return {1.5e3, {x = -1, ["k\"\065"] = {true, nil}}, 'a\x41', [2.5] = false})";
  ASSERT_TRUE(deserialize(whole));
  // Starts from the empty text; every proper prefix lacks at least the closing brace.
  for (std::size_t size = 0; size < whole.size(); ++size) EXPECT_FALSE(deserialize(whole.substr(0, size))) << size;

  const auto nested = [](int depth) { return std::string(depth, '{') + std::string(depth, '}'); };
  EXPECT_EQ(rewritten(nested(kMaxDepth)), nested(kMaxDepth));
  EXPECT_EQ(rewritten(nested(kMaxDepth + 1)), "refused");
  // Nesting through keys must count towards the depth as well, or this text would exhaust the
  // stack.
  EXPECT_EQ(rewritten(replace_all(std::string(500'000, '{'), "{", "{[")), "refused");

  Random random(1);
  for (int round = 0; round < 20'000; ++round) {
    std::string text = whole;
    // Edits start at 7, the length of "return ", so that damage falls on the value. Most put in a
    // character from the text itself, which keeps more of the results readable.
    for (int edits = random.between(1, 4); edits > 0; --edits)
      text[random.between(7, int(text.size()) - 1)] = random.one_in(4) ? char(random.next()) : random.pick(whole);
    if (const auto value = deserialize(text)) {
      EXPECT_EQ(deserialize(serialize(*value)), value) << text;
    }
  }
}

TEST(NotationTable, AgreesWithAMapWhateverTheOrderOfWrites) {
  Random random(2);
  Table table;
  std::map<double, int> model;
  for (int round = 0; round < 5000; ++round) {
    // Keys run from 0 to 7 in halves, which doubles hold exactly, so both containers agree on what
    // is the same key.
    const double key = random.between(0, 14) / 2.0;
    if (random.one_in(3)) {
      table.set(key, {});
      model.erase(key);
    } else {
      table.set(key, round);
      model[key] = round;
    }
    // The length of the unbroken run from 1, which is what the list must hold. With 1, 2 and 4
    // present it is 2; writing 3 makes it 4, so the entry at 4 has to move over from the fields.
    std::size_t run = 0;
    while (model.contains(double(run + 1))) ++run;
    ASSERT_EQ(table.list().size(), run);
    ASSERT_EQ(table.fields().size(), model.size() - run);
    for (const auto& [known, value] : model) ASSERT_EQ(table[known], Value(value));
  }
}

}  // namespace
}  // namespace hollowdeep::notation
