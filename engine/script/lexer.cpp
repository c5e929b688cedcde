#include "engine/script/lexer.h"

#include <algorithm>

#include "engine/base/letters.h"
#include "engine/base/notation.h"
#include "engine/base/text.h"

namespace hollowdeep::script {
namespace {

// Each comes before those that it begins with.
constexpr std::string_view kSymbols[] = {"...", "..", "==", "~=", "<=", ">=", "<", ">", "=", "+", "-", "*", "/",
                                         "%",   "^",  "#",  "(",  ")",  "{",  "}", "[", "]", ";", ":", ",", "."};

class Lexer {
 public:
  explicit Lexer(std::string_view code) : rest_(code) {}

  Token next() {
    skip_blanks_and_comments();
    if (rest_.empty()) return token(Token::Kind::end, 0);
    if (starts_name(rest_[0])) return word();
    if (rest_[0] == '"' || rest_[0] == '\'') return literal("malformed string");
    if (is_digit(rest_[0]) || (rest_[0] == '.' && rest_.size() > 1 && is_digit(rest_[1])))
      return literal("malformed number");
    if (rest_.starts_with("[[")) return raw_string();
    for (const std::string_view symbol : kSymbols)
      if (rest_.starts_with(symbol)) return token(Token::Kind::symbol, symbol.size());
    fail(rest_[0] > ' ' && rest_[0] <= '~' ? cat("unexpected character '", rest_[0], "'") : "unexpected character");
  }

 private:
  [[noreturn]] void fail(std::string_view why) const { throw Error(cat("line ", line_, ": ", why)); }

  std::string_view take(std::size_t size) {
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(taken.size());
    line_ += int(std::count(taken.begin(), taken.end(), '\n'));
    return taken;
  }

  Token token(Token::Kind kind, std::size_t size, Value value = {}) {
    const int line = line_;
    return {kind, take(size), line, std::move(value)};
  }

  std::size_t size_through_brackets() const {
    const std::size_t closing = rest_.find("]]");
    if (closing == rest_.npos) fail("']]' is missing");
    return closing + 2;
  }

  void skip_blanks_and_comments() {
    while (!rest_.empty()) {
      if (is_blank(rest_[0]))
        take(1);
      else if (rest_.starts_with("--"))
        take(rest_.starts_with("--[[") ? size_through_brackets() : rest_.find('\n'));
      else
        return;
    }
  }

  Token word() {
    const std::string_view text(rest_.begin(), std::find_if_not(rest_.begin(), rest_.end(), continues_name));
    if (text == "nil") return token(Token::Kind::literal, text.size());
    if (text == "true" || text == "false") return token(Token::Kind::literal, text.size(), text == "true");
    return token(notation::is_reserved_word(text) ? Token::Kind::symbol : Token::Kind::name, text.size());
  }

  // Numbers and quoted strings are those of the data notation.
  Token literal(std::string_view complaint) {
    std::string_view after = rest_;
    const std::optional<notation::Value> data = notation::read_value(after);
    if (!data) fail(complaint);
    return token(Token::Kind::literal, rest_.size() - after.size(),
                 data->string() ? Value(*data->string()) : Value(*data->number()));
  }

  Token raw_string() {
    const std::size_t size = size_through_brackets();
    return token(Token::Kind::literal, size, rest_.substr(2, size - 4));
  }

  std::string_view rest_;
  int line_ = 1;
};

}  // namespace

std::vector<Token> tokenize(std::string_view code) {
  Lexer lexer(code);
  std::vector<Token> tokens;
  do tokens.push_back(lexer.next());
  while (tokens.back().kind != Token::Kind::end);
  return tokens;
}

}  // namespace hollowdeep::script
