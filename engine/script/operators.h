/*
 * Names the script's operators and declares operate(), which applies one to finished values at the
 * cost of a budget.
 */
#pragma once

#include "engine/script/budget.h"
#include "engine/script/value.h"

namespace hollowdeep::script {

enum class UnaryOperator { negate, logical_not, length };

enum class BinaryOperator {
  logical_or,
  logical_and,
  less,
  greater,
  at_most,
  at_least,
  equal,
  unequal,
  concatenate,
  add,
  subtract,
  multiply,
  divide,
  modulo,
  power,
};

// Both throw Error for operands of the wrong kind.
Value operate(UnaryOperator operation, const Value& operand, Budget& budget);
// The right operand of `or` and `and` has to be evaluated too.
Value operate(BinaryOperator operation, const Value& left, const Value& right, Budget& budget);

}  // namespace hollowdeep::script
