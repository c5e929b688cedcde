#include <gmock/gmock.h>

#include <climits>

#include "engine/base/bytes.h"
#include "engine/base/clock.h"
#include "engine/base/events.h"
#include "engine/base/letters.h"
#include "engine/base/random.h"
#include "engine/base/text.h"

namespace hollowdeep {
namespace {

using testing::ElementsAre;

TEST(Text, NumbersArePrintedOneWay) {
  EXPECT_EQ(cat(10.0, ' ', -0.0, ' ', 0.1 + 0.2, ' ', 1.0 / 3, ' ', 1e14, ' ', 1e-5),
            "10 0 0.3 0.33333333333333 1e+14 1e-05");
}

TEST(Text, OnlyFiniteDecimalNumbersParse) {
  EXPECT_EQ(parse_number(" +1.5e2\n"), 150);
  EXPECT_EQ(parse_int("-2147483648"), INT_MIN);
  for (const char* text : {"", " ", "nan", "inf", "-inf", "1e999", "0x10", "1 2", "1a", "+-1", "+"})
    EXPECT_EQ(parse_number(text), std::nullopt) << text;
  for (const char* text : {"1.5", "2147483648", "99999999999999999999"})
    EXPECT_EQ(parse_int(text), std::nullopt) << text;

  for (const char* text : {"(1,2.5,-3)", "1, 2.5, -3", "1 2.5 -3"}) EXPECT_EQ(parse_pos(text), (Vec3{1, 2.5, -3}));
  for (const char* text : {"(", "()", "(1,2)", "1,2,3,4", "1,,2,3", "(1,nan,3)"}) EXPECT_FALSE(parse_pos(text)) << text;
}

TEST(Text, SplitsJoinsAndReplaces) {
  EXPECT_THAT(split(",a,,b,", ','), ElementsAre("a", "b"));
  EXPECT_EQ(join(split_keeping_empty(",a,,b,", ','), "+"), "+a++b+");
  EXPECT_EQ(replace_all("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(replace_all("abc", "", "x"), "abc");
  EXPECT_EQ(quote("say \"hi\"\\\n"), R"("say \"hi\"\\\n")");
}

// What holds a text to a length in letters must also hold its bytes: no run of bytes goes uncounted.
TEST(Text, EveryByteThatContinuesNoLetterCountsAsOne) {
  const struct {
    std::string text;
    std::size_t letters;
  } cases[] = {
      {"", 0},
      {"abc", 3},
      {"\u044F\u20AC\U0001F600", 3},    // two, three and four bytes
      {std::string(10, '\x80'), 10},    // continues nothing
      {"\xC3\xA9\xA9", 2},              // one more than the letter takes
      {"\xE2\x82", 1},                  // cut short
      {"\xF8\x80\x80\x80\x80\x80", 3},  // no lead takes more than three
  };
  for (const auto& [text, letters] : cases) {
    EXPECT_EQ(letter_count(text), letters) << testing::PrintToString(text);
    EXPECT_LE(text.size(), 4 * letter_count(text)) << testing::PrintToString(text);
  }
}

// Of each kind of character, what stays in a text of one line and in one of several.
TEST(Text, ACleanTextKeepsLettersOfEveryScriptAndLeavesOutWhatAReaderMustNotBeShown) {
  using namespace std::string_literals;
  const std::string kBroken = "\uFFFD";
  const auto broken = [&](int count) { return join(std::vector<std::string>(count, kBroken), ""); };
  const struct {
    std::string text, one_line, several_lines;
  } cases[] = {
      {"hi\n\x1B[2J\u202E"
       "evil\a\0"s,
       "hi[2Jevil", "hi\n[2Jevil"},
      {"a\r\nb\rc\n", "abc", "a\nbc\n"},
      {"tab\tform\fback\bdel\x7F"
       "end",
       "tabformbackdelend", "tabformbackdelend"},
      {"\u0085\u009B"
       "2J\u0080",
       "2J", "2J"},  // C1 controls, NEL among them
      {"\u202A\u202B\u202C\u202D\u202Ex\u2066\u2067\u2068\u2069", "x", "x"},
      {"line\u2028para\u2029", "linepara", "line\u2028para\u2029"},
      {"Привет, мир! Ёлка", "Привет, мир! Ёлка", "Привет, мир! Ёлка"},
      {"café naïve Ångström ß", "café naïve Ångström ß", "café naïve Ångström ß"},
      {R"("a" 'b' «c» „d“ ‘e’ `f`)", R"("a" 'b' «c» „d“ ‘e’ `f`)", R"("a" 'b' «c» „d“ ‘e’ `f`)"},
      {"\U0001F600\u200D\u200F\u00A0\u3042", "\U0001F600\u200D\u200F\u00A0\u3042",
       "\U0001F600\u200D\u200F\u00A0\u3042"},
      // Not UTF-8: stray bytes, a lone C1 byte, overlong NUL and newline, a surrogate, past U+10FFFF, cut short.
      {"a\x80\x9B"
       "b",
       "a" + kBroken + kBroken + "b", "a" + kBroken + kBroken + "b"},
      {"\xC0\x80\xC1\x8A\xE0\x80\x8A", broken(7), broken(7)},
      {"\xED\xA0\x80\xF4\x90\x80\x80\xFF", broken(8), broken(8)},
      {"\xE2\x80"
       "A\xF0\x9F\x98",
       kBroken + "A" + kBroken, kBroken + "A" + kBroken},
  };
  for (const auto& [text, one_line, several_lines] : cases) {
    EXPECT_EQ(clean_text(text, Lines::one), one_line) << testing::PrintToString(text);
    EXPECT_EQ(clean_text(text, Lines::several), several_lines) << testing::PrintToString(text);
  }
}

// In chat and in the log, what a terminal might act on is written out, and every whole letter stays as it is.
TEST(Text, EscapingWritesOutControlsMarksAndEveryByteOfNoWholeLetter) {
  using namespace std::string_literals;
  const struct {
    std::string text, escaped;
  } cases[] = {
      {"a\nb\rc\x1B[2J\x7F\0\t"s, "a\\nb\\rc\\x1B[2J\\x7F\\x00\t"},
      {"\u009B"
       "2J\u0085\u202E\u2066\u200F\u061C\u2028",
       "\\u009B2J\\u0085\\u202E\\u2066\\u200F\\u061C\\u2028"},
      {"Привет, мир! café Ångström ß \U0001F600\u200D\u00A0\u3042",
       "Привет, мир! café Ångström ß \U0001F600\u200D\u00A0\u3042"},
      // Not UTF-8: stray bytes, a lone C1 byte, overlong forms, a surrogate, past U+10FFFF, cut short.
      {"a\xC2\x9B"
       "2Jb c\x9B"
       "2Jd",
       "a\\u009B2Jb c\\x9B2Jd"},
      {"\x80\xFE\xFF", "\\x80\\xFE\\xFF"},
      {"\xC0\x8A\xC1\x9B\xE0\x80\x8A", "\\xC0\\x8A\\xC1\\x9B\\xE0\\x80\\x8A"},
      {"\xED\xA0\x80\xF4\x90\x80\x80", "\\xED\\xA0\\x80\\xF4\\x90\\x80\\x80"},
      // A letter cut short never takes in what follows it: a newline, a letter, a whole letter of its own kind.
      {"!\xE2\n", "!\\xE2\\n"},
      {"\xE2\x80"
       "A\xC3\xC3\xA9\xF0\x9F\x98",
       "\\xE2\\x80A\\xC3\xC3\xA9\\xF0\\x9F\\x98"},
  };
  for (const auto& [text, escaped] : cases) EXPECT_EQ(escape_controls(text), escaped) << testing::PrintToString(text);
  for (int byte = 0x80; byte <= 0xFF; ++byte)
    EXPECT_EQ(escape_controls(std::string(1, char(byte))),
              cat("\\x", "0123456789ABCDEF"[byte >> 4], "0123456789ABCDEF"[byte & 0xF]));
}

TEST(Bytes, ValuesComeBackAndEveryTruncationThrows) {
  ByteWriter writer;
  writer.u8(0xFE);
  writer.varint(UINT64_MAX);
  writer.varint(0);
  writer.vec3({0.1, -2, 1e300});
  writer.string("text");

  const auto read_all = [](std::string_view bytes) {
    ByteReader reader(bytes);
    return reader.u8() == 0xFE && reader.varint() == UINT64_MAX && reader.varint() == 0 &&
           reader.vec3() == Vec3{0.1, -2, 1e300} && reader.string() == "text" && reader.at_end();
  };
  EXPECT_TRUE(read_all(writer.bytes()));
  for (std::size_t size = 0; size < writer.bytes().size(); ++size)
    EXPECT_THROW(read_all(writer.bytes().substr(0, size)), FormatError) << size;
  EXPECT_THROW(ByteReader(std::string(11, '\xFF')).varint(), FormatError);
  EXPECT_THROW(ByteReader("\x05").varint_below(5), FormatError);
}

TEST(Random, FollowsItsSeedAndCoversItsRange) {
  EXPECT_EQ(Random(0).bits(), 0xE220A8397B1DCDAFull);  // saved worlds depend on the sequence
  EXPECT_NE(mix_seed(mix_seed(1, 2), 3), mix_seed(mix_seed(1, 3), 2));

  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(random.between(-1, 2));
  EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
  EXPECT_EQ(random.between(5, 1), 5);
  EXPECT_NE(random.between(INT_MIN, INT_MAX), random.between(INT_MIN, INT_MAX));
}

TEST(Clock, TheDayWrapsAndTheWallClockFollowsTheSteps) {
  Clock clock(5000, -0.25, 1'000'000);
  EXPECT_EQ(clock.time_of_day(), 0.75);
  clock.advance(Clock::kDayLength / 2);
  EXPECT_EQ(clock.time_of_day(), 0.25);
  EXPECT_EQ(clock.wall_seconds(), 1'000'600);
  EXPECT_EQ(to_millis(std::nan("")), 0);
  EXPECT_GT(to_millis(1e300), 0);
}

TEST(Log, AGuardedFailureIsLoggedAsAnError) {
  std::string logged;
  const EventSink sink = [&](Event event) { logged = cat(event.name, '|', event.text); };
  Log(sink).guard("a timer", [] { throw std::runtime_error("broke"); });
  EXPECT_EQ(logged, "error|a timer: broke");
}

}  // namespace
}  // namespace hollowdeep
