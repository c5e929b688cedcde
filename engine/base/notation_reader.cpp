/*
 * Parses the notation by recursive descent over a view that shrinks from the front as characters
 * are taken. The first character of a value decides its kind, and tables recurse through
 * read_table, read_element and read_field. The elements of open tables share two stacks, and a
 * closing brace takes its own table's share off the top to build the Table in one go. deserialize
 * wants "return", one value and the end of the text, whereas read_value leaves what follows to its
 * caller.
 */
#include <charconv>
#include <iterator>

#include "engine/base/letters.h"
#include "engine/base/notation.h"

namespace hollowdeep::notation {
namespace {

// Moves the top of a stack into a vector of exactly that size.
template <class T>
std::vector<T> take_from(std::vector<T>& stack, std::size_t first) {
  std::vector<T> taken(std::make_move_iterator(stack.begin() + first), std::make_move_iterator(stack.end()));
  stack.resize(first);
  return taken;
}

// Each read returns false for malformed text, after which the reader is of no more use.
class Reader {
 public:
  explicit Reader(std::string_view text) : rest_(text) {}

  std::string_view rest() const { return rest_; }

  // The depth is the number of tables already open, so 64 nested braces are read and a 65th is
  // refused, which also bounds the recursion.
  bool read(Value& into, int depth) {
    const char first = next_token();
    if (first == '{') return depth < kMaxDepth && read_table(into, depth + 1);
    if (first == '"' || first == '\'') return read_string(into);
    if (starts_name(first)) return word_value(read_word(), into);
    return read_number(into);
  }

  // The word is consumed even when it is not the one wanted.
  bool skip_word(std::string_view word) { return starts_name(next_token()) && read_word() == word; }

  bool at_end() {
    skip(';');
    next_token();
    return rest_.empty();
  }

 private:
  // The end of the text looks like a zero byte, which matches no mark, so most callers need no
  // test for it. Where the two must be told apart, rest_ itself is tested.
  char peek() const { return rest_.empty() ? '\0' : rest_[0]; }

  // Passes blanks and comments, and gives the character that follows.
  char next_token() {
    for (;;) {
      while (is_blank(peek())) rest_.remove_prefix(1);
      if (peek() != '-' || !rest_.starts_with("--")) return peek();
      // The newline is left for the next round to pass as a blank. Without one, find gives npos
      // and the minimum drops all that remains.
      rest_.remove_prefix(std::min(rest_.find('\n'), rest_.size()));
    }
  }

  bool skip(char mark) {
    if (next_token() != mark) return false;
    rest_.remove_prefix(1);
    return true;
  }

  std::string_view take(std::size_t size) {
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  std::string_view read_word() {
    std::size_t size = 0;
    while (size < rest_.size() && continues_name(rest_[size])) ++size;
    return take(size);
  }

  static bool word_value(std::string_view word, Value& into) {
    // The value is set before the word is checked, so it means something only when the result is
    // true.
    into = word == "nil" ? Value() : Value(word == "true");
    return word == "nil" || word == "true" || word == "false";
  }

  bool read_number(Value& into) {
    const bool negative = skip('-');
    next_token();
    const bool hex = rest_.starts_with("0x") || rest_.starts_with("0X");
    if (hex) rest_.remove_prefix(2);
    // The sign has been taken above, and from_chars would accept another, so that "- -5" would
    // pass as 5.
    if (peek() == '-') return false;

    double number = 0;
    const auto [end, failure] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number,
                                                hex ? std::chars_format::hex : std::chars_format::general);
    // from_chars also reads "inf" and "nan", which get this far behind a minus sign.
    if (failure != std::errc() || !std::isfinite(number)) return false;
    rest_.remove_prefix(end - rest_.data());
    into = negative ? -number : number;
    // The number must end here, so "12abc" and "1.2.3" are malformed.
    return !continues_name(peek()) && peek() != '.';
  }

  bool read_string(Value& into) {
    const char closing = take(1)[0];
    std::string text;
    for (;;) {
      std::size_t plain = 0;
      while (plain < rest_.size() && rest_[plain] != closing && rest_[plain] != '\\' && rest_[plain] != '\n') ++plain;
      text += take(plain);
      // The closing quote must come before the line ends. A newline inside the string has to
      // follow a backslash, and then read_escape takes it.
      if (rest_.empty() || peek() == '\n') return false;
      if (take(1)[0] == closing) break;
      if (!read_escape(text)) return false;
    }
    into = std::move(text);
    return true;
  }

  bool read_escape(std::string& text) {
    if (is_digit(peek())) return read_byte_code(text, 3, 10);
    if (rest_.empty()) return false;
    const char letter = take(1)[0];
    if (letter == 'x') return read_byte_code(text, 2, 16);
    // A backslash before a CR LF pair stands for one newline, not two.
    if (letter == '\r' && peek() == '\n') take(1);

    // The two strings run in parallel: the letter at an index stands for the character at the same
    // index of the other.
    constexpr std::string_view kLetters = "abfnrtv\\\"'\n\r", kMeanings = "\a\b\f\n\r\t\v\\\"'\n\n";
    const std::size_t index = kLetters.find(letter);
    if (index != kLetters.npos) text += kMeanings[index];
    return index != kLetters.npos;
  }

  bool read_byte_code(std::string& text, std::size_t most_digits, int base) {
    const std::string_view digits = rest_.substr(0, most_digits);
    unsigned char code = 0;
    // Fewer digits than the most are enough: "\65x" gives the byte 65 and leaves the x. A code
    // above 255, such as "\300", does not fit the unsigned char and fails.
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), code, base);
    rest_.remove_prefix(end - digits.data());
    text += char(code);
    return failure == std::errc();
  }

  bool read_table(Value& into, int depth) {
    // What lies below these marks belongs to the enclosing tables and must stay untouched.
    const std::size_t first_item = items_.size(), first_field = fields_.size();
    skip('{');
    while (!skip('}')) {
      if (!read_element(depth)) return false;
      if (!skip(',') && !skip(';') && peek() != '}') return false;
    }
    into = Table::of(take_from(items_, first_item), take_from(fields_, first_field));
    return true;
  }

  bool read_element(int depth) {
    Value first;
    if (skip('[')) {
      if (!read(first, depth) || first.is_nil() || first.table()) return false;
      return skip(']') && skip('=') && read_field(std::move(first), depth);
    }
    if (starts_name(peek())) {
      // A word is a key only if an equals sign follows. Otherwise it must be nil, true or false,
      // as a list item.
      const std::string_view word = read_word();
      if (skip('=')) return read_field(word, depth);
      if (!word_value(word, first)) return false;
    } else if (!read(first, depth)) {
      return false;
    }
    items_.push_back(std::move(first));
    return true;
  }

  bool read_field(Value&& key, int depth) {
    Value value;
    if (!read(value, depth)) return false;
    // The field is pushed once its value is complete, when any table nested in it has already
    // taken its own elements off the stacks.
    fields_.emplace_back(std::move(key), std::move(value));
    return true;
  }

  std::string_view rest_;
  // The elements of all the tables that are open.
  std::vector<Value> items_;
  std::vector<Table::Field> fields_;
};

}  // namespace

std::optional<Value> deserialize(std::string_view text) {
  Reader reader(text);
  Value value;
  if (!reader.skip_word("return") || !reader.read(value, 0) || !reader.at_end()) return std::nullopt;
  return value;
}

std::optional<Value> read_value(std::string_view& text) {
  Reader reader(text);
  Value value;
  if (!reader.read(value, 0)) return std::nullopt;
  // On failure the caller's view is left as it was. On success it starts right behind the value,
  // before any blanks or separator.
  text = reader.rest();
  return value;
}

}  // namespace hollowdeep::notation
