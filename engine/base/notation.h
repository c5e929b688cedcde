#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/vec.h"

// The data notation: numbers, strings, booleans and nested tables, as text. It is only ever read as data.
namespace hollowdeep::notation {

class Value;

// A list (the values at the keys 1, 2, 3, ...) and fields under any other boolean, number or string key.
class Table {
 public:
  using Field = std::pair<Value, Value>;

  Table();
  Table(std::initializer_list<Field> fields);
  // The quick way to build a large table whose keys come in any order. Of equal keys the last wins.
  static Table of(std::vector<Value> list, std::vector<Field> fields);

  const Value& operator[](const Value& key) const;  // nil when absent
  void set(Value key, Value value);                 // nil erases; quickest in key order
  void push(Value value);                           // nil adds nothing

  const std::vector<Value>& list() const { return list_; }
  const std::vector<Field>& fields() const { return fields_; }  // in key order
  bool empty() const;
  bool operator==(const Table&) const;

 private:
  void extend_list_from_fields();

  std::vector<Value> list_;
  std::vector<Field> fields_;
};

class Value {
 public:
  Value() = default;  // nil
  Value(bool flag) : value_(flag) {}
  Value(int number) : value_(double(number)) {}
  Value(double number) : value_(number) {}
  Value(const char* text) : value_(std::string(text)) {}
  Value(std::string_view text) : value_(std::string(text)) {}
  Value(std::string text) : value_(std::move(text)) {}
  Value(Table table) : value_(std::move(table)) {}
  Value(Vec3 pos);  // a table of x, y and z
  Value(NodePos pos) : Value(pos.centre()) {}

  bool is_nil() const { return value_.index() == 0; }
  bool truthy() const;  // anything but nil and false

  // Each is empty when the value is of another kind.
  std::optional<bool> boolean() const;
  std::optional<double> number() const;
  std::optional<Vec3> pos() const;
  const std::string* string() const { return std::get_if<std::string>(&value_); }
  const Table* table() const { return std::get_if<Table>(&value_); }
  Table* table() { return std::get_if<Table>(&value_); }

  const Value& operator[](const Value& key) const;  // nil unless this is a table that has the key
  bool operator==(const Value&) const;

 private:
  std::variant<std::monostate, bool, double, std::string, Table> value_;
};

inline constexpr int kMaxDepth = 64;

// "return " and the value on one line, keys in a fixed order. The text can always be read back: an infinity is written
// as the largest number, NaN as 0, and a table nested deeper than kMaxDepth as nil.
std::string serialize(const Value& value);
// The same without "return ".
std::string literal(const Value& value);
// Nothing for text that is malformed, truncated or nested deeper than kMaxDepth.
std::optional<Value> deserialize(std::string_view text);

// Reads one value from the front of `text` and moves past it, for files that hold several.
std::optional<Value> read_value(std::string_view& text);
// A string for files laid out in lines: a newline stays a line break, after a backslash.
std::string quote(std::string_view text);
// Whether a key may be written without brackets: a name that is not a reserved word.
bool is_bare_key(std::string_view key);
bool is_reserved_word(std::string_view word);

}  // namespace hollowdeep::notation
