#pragma once

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "engine/script/operators.h"
#include "engine/script/value.h"

// The tree that the parser builds and the evaluator walks. Names of local variables are already resolved to places.
namespace hollowdeep::script::syntax {

struct Expression;
struct FunctionBody;
struct Statement;
using Expressions = std::vector<const Expression*>;
using Block = std::vector<Statement>;

struct Constant {
  Value value;
};
struct ExtraArguments {};
struct Variable {
  enum class Scope { local, captured, global };
  Scope scope;
  int index;  // of the slot or the capture
  Value name;
};
struct Index {
  const Expression *object, *key;
};
struct Call {
  const Expression* callee;
  Value method;  // when set, `callee` is the object that has it
  Expressions arguments;
};
struct FunctionLiteral {
  const FunctionBody* body;
};
struct TableLiteral {
  struct Element {
    const Expression *key, *value;  // the items of the list have no key
  };
  std::vector<Element> elements;
};
struct Unary {
  UnaryOperator operation;
  const Expression* operand;
};
struct Binary {
  BinaryOperator operation;
  const Expression *left, *right;
};
struct Parenthesized {
  const Expression* inner;
};

struct Expression {
  std::variant<Constant, ExtraArguments, Variable, Index, Call, FunctionLiteral, TableLiteral, Unary, Binary,
               Parenthesized>
      node;
};

// Variables that are declared together have consecutive slots.
struct Slots {
  int first, count;
};

struct Declaration {
  Slots slots;
  Expressions values;
};
struct Assignment {
  Expressions targets, values;
};
struct If {
  struct Branch {
    const Expression* condition;  // null for `else`, and for a plain `do` block
    Block body;
  };
  std::vector<Branch> branches;
};
struct While {
  const Expression* condition;
  Block body;
};
struct Repeat {
  Block body;
  const Expression* until;
};
struct CountingFor {
  int slot;
  Expressions range;  // first, last and perhaps the step
  Block body;
};
struct IteratingFor {
  Slots slots;
  Expressions source;
  Block body;
};
struct Return {
  Expressions values;
};
struct Break {};

struct Statement {
  int line;
  std::variant<Declaration, Assignment, Call, If, While, Repeat, CountingFor, IteratingFor, Return, Break> node;
};

struct FunctionBody {
  int parameter_count = 0;  // they have the first slots
  int slot_count = 0;
  bool takes_extra_arguments = false;
  std::vector<Variable> captures;  // as the enclosing function sees them
  Block block;
};

// Owns the nodes side by side, so that freeing a deep tree does not recurse. The first function is the script itself.
struct Program {
  std::deque<Expression> expressions;
  std::deque<FunctionBody> functions;
};

}  // namespace hollowdeep::script::syntax
