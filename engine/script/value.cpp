/*
 * Converts script values to numbers and text, and compares them. Tables and functions have no text
 * of their own, so printing and key ordering both fall back on the serial number of their
 * Identity.
 */
#include "engine/script/value.h"

#include "engine/base/text.h"
#include "engine/script/heap.h"
#include "engine/script/interpreter.h"

namespace hollowdeep::script {
namespace {

std::uint64_t serial_of(const Value& value) {
  return value.table() ? value.table()->serial() : value.function() ? value.function()->serial() : 0;
}

}  // namespace

std::optional<double> Value::as_number() const {
  if (number()) return *number();
  return string() ? parse_number(*string()) : std::nullopt;
}

std::optional<std::string> Value::as_string() const {
  if (string()) return *string();
  if (number()) return format_number(*number());
  return std::nullopt;
}

std::string Value::to_text() const {
  if (auto text = as_string()) return std::move(*text);
  if (boolean()) return *boolean() ? "true" : "false";
  return is_nil() ? "nil" : cat(type_name(), ": ", serial_of(*this));
}

// Indexed by the variant's alternative, so the names must keep the order in which value_ lists its
// types.
std::string_view Value::type_name() const {
  constexpr std::string_view kNames[] = {"nil", "boolean", "number", "string", "table", "function"};
  return kNames[value_.index()];
}

// The variant holds strings by pointer, and its own comparison would call two separately built
// "ore" strings different. Tables and functions do compare by pointer.
bool Value::operator==(const Value& other) const {
  return string() && other.string() ? *string() == *other.string() : value_ == other.value_;
}

// Kinds follow the variant's order, so the number 2 sorts before the string "1".
bool Value::KeyOrder::operator()(const Value& a, const Value& b) const {
  if (a.value_.index() != b.value_.index()) return a.value_.index() < b.value_.index();
  if (a.string()) return *a.string() < *b.string();
  if (a.number()) return *a.number() < *b.number();
  if (a.boolean()) return *a.boolean() < *b.boolean();
  return serial_of(a) < serial_of(b);
}

Identity::Identity(Interpreter& interpreter) : serial_(interpreter.heap()->next_serial()) {}

}  // namespace hollowdeep::script
