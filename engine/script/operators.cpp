/*
 * Applies the script's operators to finished values. Both operate() overloads pick the case and
 * leave the kinds to numeric(), textual() and compare(), which yield something C++ can work on or
 * throw Error. Arithmetic and concatenation convert between numbers and strings, ordering does
 * not.
 */
#include "engine/script/operators.h"

#include <cmath>
#include <compare>

#include "engine/base/text.h"

namespace hollowdeep::script {
namespace {

constexpr int kConcatenationSteps = 8;

double numeric(const Value& operand) {
  if (const auto number = operand.as_number()) return *number;
  throw Error(cat("cannot do arithmetic on a ", operand.type_name(), " value"));
}

std::string textual(const Value& operand) {
  if (auto text = operand.as_string()) return std::move(*text);
  throw Error(cat("cannot concatenate a ", operand.type_name(), " value"));
}

std::partial_ordering compare(const Value& left, const Value& right) {
  // Both must be of one kind: 1 < "2" is an error although 1 + "2" gives 3. With a NaN the two are
  // unordered, so <, >, <= and >= are all false.
  if (left.number() && right.number()) return *left.number() <=> *right.number();
  if (left.string() && right.string()) return *left.string() <=> *right.string();
  throw Error(cat("cannot compare ", left.type_name(), " with ", right.type_name()));
}

Value concatenate(const Value& left, const Value& right, Budget& budget) {
  const std::string head = textual(left), tail = textual(right);
  budget.spend(kConcatenationSteps);
  // Checked before reserve(), so that an oversized result is not allocated first.
  budget.check_string_size(double(head.size() + tail.size()));
  std::string joined;
  joined.reserve(head.size() + tail.size());
  return std::move(joined.append(head).append(tail));
}

// The result has the sign of the divisor.
double modulo(double a, double b) { return a - std::floor(a / b) * b; }

}  // namespace

Value operate(UnaryOperator operation, const Value& operand, Budget& budget) {
  if (operation == UnaryOperator::logical_not) return !operand.truthy();
  if (operation == UnaryOperator::negate) {
    budget.spend_on(operand);
    return -numeric(operand);
  }
  if (operand.string()) return double(operand.string()->size());
  if (operand.table()) return double(operand.table()->length());
  throw Error(cat("cannot take the length of a ", operand.type_name(), " value"));
}

Value operate(BinaryOperator operation, const Value& left, const Value& right, Budget& budget) {
  budget.spend_on(left);
  budget.spend_on(right);
  switch (operation) {
    using enum BinaryOperator;
    case logical_or:
      // Yields an operand, not a bool. Both are evaluated by now; a caller that wants to skip the
      // right one must do so before calling.
      return left.truthy() ? left : right;
    case logical_and:
      return left.truthy() ? right : left;
    case less:
      return compare(left, right) < 0;
    case greater:
      return compare(left, right) > 0;
    case at_most:
      return compare(left, right) <= 0;
    case at_least:
      return compare(left, right) >= 0;
    case equal:
      return left == right;
    case unequal:
      return left != right;
    case concatenate:
      // `using enum` hides the function of the same name, hence the script:: in front; modulo
      // needs it as well.
      return script::concatenate(left, right, budget);
    case add:
      return numeric(left) + numeric(right);
    case subtract:
      return numeric(left) - numeric(right);
    case multiply:
      return numeric(left) * numeric(right);
    case divide:
      return numeric(left) / numeric(right);
    case modulo:
      // For -5 % 3, floor(-1.67) is -2, so the result is -5 + 6 = 1. A zero divisor gives NaN, not
      // an error.
      return script::modulo(numeric(left), numeric(right));
    case power:
      return std::pow(numeric(left), numeric(right));
  }
  return {};
}

}  // namespace hollowdeep::script
