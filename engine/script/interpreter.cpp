#include "engine/script/interpreter.h"

#include "engine/base/text.h"
#include "engine/script/evaluator.h"
#include "engine/script/heap.h"
#include "engine/script/library.h"
#include "engine/script/parser.h"

namespace hollowdeep::script {
namespace {

constexpr int kCallSteps = 4;

// Copies a value out as data. A table may be reached by many paths, so the copy can be far larger than the original.
class DataCopier {
 public:
  explicit DataCopier(Budget& budget) : budget_(budget), values_left_(budget.limits().memory_growth / kBytesPerValue) {}

  notation::Value copy(const Value& value, int depth) {
    if (values_left_-- == 0) throw Error("the table is too large to be used as data");
    budget_.spend(1);
    budget_.spend_on(value);
    if (value.function()) throw Error("a function cannot be used as data");
    if (value.table()) return copy_table(*value.table(), depth + 1);
    if (value.string()) return *value.string();
    if (value.number()) return *value.number();
    return value.boolean() ? notation::Value(*value.boolean()) : notation::Value();
  }

 private:
  static constexpr std::size_t kBytesPerValue = sizeof(notation::Value);

  notation::Table copy_table(const Table& table, int depth) {
    if (depth > notation::kMaxDepth) throw Error("the table contains itself or is nested too deeply");
    const Values keys = table.keys();
    std::vector<notation::Table::Field> fields;
    fields.reserve(keys.size());
    for (const Value& key : keys) {
      if (key.table()) throw Error("a table cannot be a key in data");
      fields.emplace_back(copy(key, depth), copy(table.get(key), depth));
    }
    return notation::Table::of({}, std::move(fields));
  }

  Budget& budget_;
  std::size_t values_left_;
};

}  // namespace

Interpreter::Interpreter(PrintSink print, Random& random, Limits limits)
    : budget_(limits), heap_(std::make_shared<Heap>()), globals_(new_table()) {
  add_basic_functions(Module(*this, globals_), std::move(print));
  add_math_functions(Module(*this, "math"), random);
  add_string_functions(Module(*this, "string"));
  add_table_functions(Module(*this, "table"));
  string_methods_ = globals_->get("string");
}

Interpreter::~Interpreter() { heap_->empty_all_holders(); }

Compiled Interpreter::compile(std::string_view code, const std::vector<std::string>& parameters) {
  try {
    return {.function = main_function(*this, parse(code, parameters))};
  } catch (const Error& failure) {
    return {.error = failure.what()};
  }
}

Outcome Interpreter::call(const Value& function, Values arguments) {
  const bool outermost = budget_.idle();
  if (outermost) {
    heap_->limit_growth(budget_.limits().memory_growth);
    if (outside_meter_) {
      const OutsideWork now = outside_meter_();
      outside_at_start_ = {now.steps, shared_accounts_ > 0 ? outside_at_start_.bytes : now.bytes};
      outside_steps_paid_ = 0;
    }
  }
  const int callers_line = std::exchange(line_, 0);

  Outcome outcome;
  try {
    outcome.values = invoke(function, std::move(arguments));
  } catch (const std::exception& failure) {
    outcome.error = line_ > 0 ? cat("line ", line_, ": ", failure.what()) : failure.what();
  }

  line_ = callers_line;
  if (outermost) heap_->lift_limit();
  return outcome;
}

Outcome Interpreter::run(std::string_view code) {
  Compiled compiled = compile(code);
  return compiled.error ? Outcome{.error = std::move(compiled.error)} : call(compiled.function);
}

std::shared_ptr<Table> Interpreter::new_table() { return std::make_shared<PlainTable>(*this); }

Value Interpreter::from_data(const notation::Value& data) {
  if (data.string()) {
    Value text = *data.string();
    budget_.spend_on(text);
    return text;
  }
  if (const auto number = data.number()) return *number;
  if (const auto flag = data.boolean()) return *flag;
  if (!data.table()) return {};

  budget_.spend(std::ssize(data.table()->list()) + std::ssize(data.table()->fields()));
  const std::shared_ptr<Table> table = new_table();
  int index = 0;
  for (const notation::Value& item : data.table()->list()) table->set(++index, from_data(item));
  for (const auto& [key, item] : data.table()->fields()) table->set(from_data(key), from_data(item));
  return table;
}

notation::Value Interpreter::to_data(const Value& value) { return DataCopier(budget_).copy(value, 0); }

void Interpreter::meter_outside_work(std::string what, std::function<OutsideWork()> meter) {
  outside_work_ = std::move(what);
  outside_meter_ = std::move(meter);
}

void Interpreter::charge_outside_work() {
  if (!outside_meter_ || budget_.idle()) return;
  const OutsideWork now = outside_meter_();
  const std::int64_t steps = now.steps - outside_at_start_.steps;
  budget_.spend(steps - std::exchange(outside_steps_paid_, steps));
  if (!heap_->hold_outside(now.bytes - outside_at_start_.bytes))
    throw Error(cat("the script uses too much memory, with ", outside_work_));
}

Interpreter::SharedAccount::SharedAccount(Interpreter& interpreter) : interpreter_(interpreter) {
  if (interpreter.shared_accounts_++ == 0 && interpreter.outside_meter_ && interpreter.budget_.idle())
    interpreter.outside_at_start_.bytes = interpreter.outside_meter_().bytes;
}

Values Interpreter::invoke(const Value& function, Values arguments) {
  if (!function.function()) throw Error(cat("cannot call a ", function.type_name(), " value"));
  const Budget::Level level(budget_);
  budget_.spend(kCallSteps + std::ssize(arguments));

  // An error leaves the line where it was raised.
  const int callers_line = line_;
  Values results = function.function()->run(*this, std::move(arguments));
  line_ = callers_line;
  return results;
}

}  // namespace hollowdeep::script
