/*
 * Runs a script by walking its syntax tree, with one Frame for each call of a script's function.
 * main_function() wraps a program's first function in a closure; Closure::run() makes a Frame,
 * which fills the parameters' slots, executes the body and hands back what a return left in
 * results_. Statements report through Flow whether to go on. Expressions give one Value, except
 * that a call or the extra arguments at the end of a list may give any number. Calls go out
 * through the interpreter's invoke(), and budget levels bound how deep the walk can nest.
 */
#include "engine/script/evaluator.h"

#include "engine/base/text.h"
#include "engine/script/heap.h"
#include "engine/script/interpreter.h"

namespace hollowdeep::script {
namespace {

using namespace syntax;
using Cells = std::vector<std::shared_ptr<Cell>>;

// What it costs to make a table or a function.
constexpr int kAllocationSteps = 8;

class Closure final : public Function {
 public:
  Closure(Interpreter& interpreter, std::shared_ptr<const FunctionBody> body, Cells captures)
      : Function(interpreter), body(std::move(body)), captures(std::move(captures)) {}

  const std::shared_ptr<const FunctionBody> body;  // keeps its whole program alive
  const Cells captures;

 private:
  Values run(Interpreter& interpreter, Values arguments) const override;
};

Value make_closure(Interpreter& interpreter, std::shared_ptr<const FunctionBody> body, Cells captures) {
  return std::shared_ptr<Function>(std::make_shared<Closure>(interpreter, std::move(body), std::move(captures)));
}

// A local variable. It moves into a cell when a function captures it.
struct Slot {
  // Left empty once `cell` is set; storage_of() then goes to the cell.
  Value value;
  std::shared_ptr<Cell> cell{};
};

// How a statement ended.
enum class Flow { next, break_loop, leave_function };

// A break ends only the innermost loop, so it turns into `next` here, while a return passes on
// through every loop to run().
Flow after_loop(Flow flow) { return flow == Flow::break_loop ? Flow::next : flow; }

Value first_of(Values values) { return values.empty() ? Value() : std::move(values.front()); }

// What the script calls the value, if anything.
Value name_of(const Expression& expression) {
  if (const auto* variable = std::get_if<Variable>(&expression.node)) return variable->name;
  const auto* index = std::get_if<Index>(&expression.node);
  const auto* key = index ? std::get_if<Constant>(&index->key->node) : nullptr;
  return key ? key->value : Value();
}

[[noreturn]] void cannot(std::string_view verb, const Value& value, const Value& name) {
  throw Error(
      cat("cannot ", verb, " a ", value.type_name(), " value", name.string() ? cat(" ('", *name.string(), "')") : ""));
}

// One call of a script's function.
class Frame {
 public:
  Frame(Interpreter& interpreter, const Closure& closure)
      : interpreter_(interpreter), budget_(interpreter.budget()), closure_(closure), slots_(closure.body->slot_count) {}

  Values run(Values arguments) {
    const FunctionBody& body = *closure_.body;
    budget_.spend(body.slot_count);
    // Copied before declare() cuts the arguments down to the parameters: with 2 parameters and 5
    // arguments, the last 3 are kept here.
    if (body.takes_extra_arguments && std::ssize(arguments) > body.parameter_count)
      extra_arguments_.assign(arguments.begin() + body.parameter_count, arguments.end());
    declare({0, body.parameter_count}, std::move(arguments));
    execute(body.block);
    return std::move(results_);
  }

 private:
  // Variables and fields

  // Makes the variables anew, so that each round of a loop has its own to capture.
  void declare(Slots slots, Values values) {
    // Surplus values are dropped and missing ones become nil. Assigning a whole Slot also lets go
    // of its old cell, which closures made earlier keep.
    values.resize(slots.count);
    for (int i = 0; i < slots.count; ++i) slots_[slots.first + i] = {std::move(values[i])};
  }

  Value& storage_of(const Variable& variable) {
    if (variable.scope == Variable::Scope::captured) return closure_.captures[variable.index]->value;
    Slot& slot = slots_[variable.index];
    return slot.cell ? slot.cell->value : slot.value;
  }

  std::shared_ptr<Cell> capture(const Variable& variable) {
    if (variable.scope == Variable::Scope::captured) return closure_.captures[variable.index];
    Slot& slot = slots_[variable.index];
    // The first capture moves the value out of the slot, and later ones get the same cell, so that
    // the frame and its closures share one variable.
    if (!slot.cell) slot.cell = std::make_shared<Cell>(interpreter_.heap(), std::exchange(slot.value, {}));
    return slot.cell;
  }

  Value field_of(const Value& object, const Value& key, const Expression& source) {
    budget_.spend_on(key);
    // A string has no fields of its own; the key is looked up in the table of string methods,
    // which is what makes `text:method()` work.
    const Table* table = object.string() ? interpreter_.string_methods().table() : object.table();
    if (!table) cannot("index", object, name_of(source));
    return table->get(key);
  }

  // What an assignment writes to: a variable, or a key of a table.
  struct Place {
    // Null when the target is a key of a table. The table is held as a Value, so it stays alive
    // while the right-hand side is evaluated.
    const Variable* variable;
    Value table{}, key{};
  };

  Place place_of(const Expression& target) {
    if (const auto* variable = std::get_if<Variable>(&target.node)) return {variable};
    const Index& index = std::get<Index>(target.node);
    Value object = evaluate(*index.object);
    if (!object.table()) cannot("index", object, name_of(*index.object));
    return {nullptr, std::move(object), evaluate(*index.key)};
  }

  void store(const Place& place, Value value) {
    budget_.spend_on(place.key);
    if (!place.variable)
      place.table.table()->set(place.key, std::move(value));
    else if (place.variable->scope == Variable::Scope::global)
      interpreter_.globals().set(place.variable->name, std::move(value));
    else
      storage_of(*place.variable) = std::move(value);
  }

  // Expressions

  Value evaluate(const Expression& expression) {
    const Budget::Level level(budget_);
    return std::visit([this](const auto& node) { return value_of(node); }, expression.node);
  }

  // The last expression of a list gives all its results, and each of the others only its first.
  void append_all(const Expressions& expressions, Values& values) {
    if (expressions.empty()) return;
    for (std::size_t i = 0; i + 1 < expressions.size(); ++i) values.push_back(evaluate(*expressions[i]));
    append_results(*expressions.back(), values);
  }

  void append_results(const Expression& expression, Values& values) {
    if (const Call* call = std::get_if<Call>(&expression.node)) {
      // This path goes around evaluate(), so it has to open its own level.
      const Budget::Level level(budget_);
      for (Value& result : results_of(*call)) values.push_back(std::move(result));
    } else if (std::holds_alternative<ExtraArguments>(expression.node)) {
      budget_.spend(std::ssize(extra_arguments_));
      values.insert(values.end(), extra_arguments_.begin(), extra_arguments_.end());
    } else {
      values.push_back(evaluate(expression));
    }
  }

  Values evaluate_all(const Expressions& expressions) {
    Values values;
    values.reserve(expressions.size());
    append_all(expressions, values);
    return values;
  }

  Values results_of(const Call& call) {
    Value callee = evaluate(*call.callee);
    Values arguments;
    arguments.reserve(call.arguments.size() + 1);
    if (!call.method.is_nil()) {
      // The object is evaluated once and passed as the first argument, ahead of the written ones.
      arguments.push_back(callee);
      callee = field_of(arguments.front(), call.method, *call.callee);
    }
    // Checked before the arguments are evaluated, so a bad callee fails without any of their side
    // effects.
    if (!callee.function()) cannot("call", callee, call.method.is_nil() ? name_of(*call.callee) : call.method);
    append_all(call.arguments, arguments);
    return interpreter_.invoke(callee, std::move(arguments));
  }

  Value value_of(const Constant& node) { return node.value; }
  Value value_of(const ExtraArguments&) { return extra_arguments_.empty() ? Value() : extra_arguments_.front(); }
  Value value_of(const Parenthesized& node) { return evaluate(*node.inner); }
  Value value_of(const Call& node) { return first_of(results_of(node)); }
  Value value_of(const Unary& node) { return operate(node.operation, evaluate(*node.operand), budget_); }

  Value value_of(const Variable& node) {
    return node.scope == Variable::Scope::global ? interpreter_.globals().get(node.name) : storage_of(node);
  }

  Value value_of(const Index& node) {
    const Value object = evaluate(*node.object);
    return field_of(object, evaluate(*node.key), *node.object);
  }

  Value value_of(const Binary& node) {
    Value left = evaluate(*node.left);
    // A true left side settles `or` and a false one settles `and`; the right side is then not
    // evaluated, so `nil and f()` does not call f.
    const BinaryOperator decided_by_left = left.truthy() ? BinaryOperator::logical_or : BinaryOperator::logical_and;
    if (node.operation == decided_by_left) return left;
    return operate(node.operation, left, evaluate(*node.right), budget_);
  }

  Value value_of(const FunctionLiteral& node) {
    budget_.spend(kAllocationSteps * (1 + std::ssize(node.body->captures)));
    Cells captures;
    for (const Variable& variable : node.body->captures) captures.push_back(capture(variable));
    // The nested body is only a part of the program, so its pointer shares the ownership that
    // closure_.body has of the whole.
    return make_closure(interpreter_, {closure_.body, node.body}, std::move(captures));
  }

  Value value_of(const TableLiteral& node) {
    budget_.spend(kAllocationSteps);
    const std::shared_ptr<Table> table = interpreter_.new_table();
    // Items without a key wait here until all elements are evaluated and are then numbered from 1,
    // so in `{[1] = "a", "b"}` the "b" wins.
    Values items;
    for (const TableLiteral::Element& element : node.elements) {
      if (element.key) {
        const Value key = evaluate(*element.key);
        budget_.spend_on(key);
        table->set(key, evaluate(*element.value));
      } else if (&element == &node.elements.back()) {
        append_results(*element.value, items);
      } else {
        items.push_back(evaluate(*element.value));
      }
    }
    int index = 0;
    for (Value& item : items) table->set(++index, std::move(item));
    return table;
  }

  // Statements

  Flow execute(const Block& block) {
    // Charges a step even for an empty block, so a loop that does nothing still reaches the limit.
    const Budget::Level level(budget_);
    for (const Statement& statement : block) {
      budget_.spend(1);
      interpreter_.at_line(statement.line);
      const Flow flow = std::visit([&](const auto& node) { return execute(node, statement.line); }, statement.node);
      if (flow != Flow::next) return flow;
    }
    return Flow::next;
  }

  Flow execute(const Declaration& node, int) {
    declare(node.slots, evaluate_all(node.values));
    return Flow::next;
  }

  Flow execute(const Assignment& node, int) {
    // Targets are fixed first, then all values are computed, and only then stored. So `a, b = b,
    // a` swaps, and in `i, t[i] = 2, 5` the key is the old i.
    std::vector<Place> places;
    for (const Expression* target : node.targets) places.push_back(place_of(*target));
    Values values = evaluate_all(node.values);
    values.resize(places.size());
    for (std::size_t i = 0; i < places.size(); ++i) store(places[i], std::move(values[i]));
    return Flow::next;
  }

  Flow execute(const Call& node, int) {
    results_of(node);
    return Flow::next;
  }

  Flow execute(const If& node, int) {
    for (const If::Branch& branch : node.branches)
      if (!branch.condition || evaluate(*branch.condition).truthy()) return execute(branch.body);
    return Flow::next;
  }

  Flow execute(const While& node, int line) {
    // The body has moved the line on, so it is set back before the condition is evaluated again.
    for (; evaluate(*node.condition).truthy(); interpreter_.at_line(line))
      if (const Flow flow = execute(node.body); flow != Flow::next) return after_loop(flow);
    return Flow::next;
  }

  Flow execute(const Repeat& node, int) {
    // Slots belong to the frame and not to the block, so the condition can still read variables
    // that the body declared.
    do {
      if (const Flow flow = execute(node.body); flow != Flow::next) return after_loop(flow);
    } while (!evaluate(*node.until).truthy());
    return Flow::next;
  }

  double loop_bound(const Expression& expression) {
    const Value value = evaluate(expression);
    budget_.spend_on(value);
    if (const auto number = value.as_number()) return *number;
    cannot("count with", value, name_of(expression));
  }

  Flow execute(const CountingFor& node, int) {
    const double first = loop_bound(*node.range[0]), last = loop_bound(*node.range[1]);
    const double step = node.range.size() > 2 ? loop_bound(*node.range[2]) : 1;
    if (step == 0) throw Error("the step of 'for' is 0");
    // The count is kept apart from the script's variable, so assigning to that does not change the
    // rounds. From 10 to 1 by -3 they get 10, 7, 4 and 1.
    for (double counter = first; step > 0 ? counter <= last : counter >= last; counter += step) {
      // A whole new Slot, so a closure made in one round keeps that round's variable.
      slots_[node.slot] = {counter};
      if (const Flow flow = execute(node.body); flow != Flow::next) return after_loop(flow);
    }
    return Flow::next;
  }

  Flow execute(const IteratingFor& node, int line) {
    Values source = evaluate_all(node.source);
    // The function to call, its subject and the first position; those not given become nil.
    source.resize(3);
    const Value &next = source[0], &subject = source[1];
    for (Value position = source[2];; interpreter_.at_line(line)) {
      Values round = interpreter_.invoke(next, {subject, position});
      if (round.empty() || round.front().is_nil()) return Flow::next;
      // Kept as a copy, because the values move into the script's variables, which the body may
      // change.
      position = round.front();
      declare(node.slots, std::move(round));
      if (const Flow flow = execute(node.body); flow != Flow::next) return after_loop(flow);
    }
  }

  Flow execute(const Return& node, int) {
    results_ = evaluate_all(node.values);
    return Flow::leave_function;
  }

  Flow execute(const Break&, int) { return Flow::break_loop; }

  Interpreter& interpreter_;
  Budget& budget_;
  const Closure& closure_;
  std::vector<Slot> slots_;
  Values extra_arguments_, results_;
};

Values Closure::run(Interpreter& interpreter, Values arguments) const {
  return Frame(interpreter, *this).run(std::move(arguments));
}

}  // namespace

Value main_function(Interpreter& interpreter, std::shared_ptr<const Program> program) {
  // This pointer aims at the first function but owns the program, which must have at least one
  // function.
  return make_closure(interpreter, {program, &program->functions.front()}, {});
}

}  // namespace hollowdeep::script
