/*
 * Runs C++ functions on behalf of scripts and turns their arguments into C++ types. A call goes
 * through NativeFunction::run(), which pays for it from the budget and hands the body an
 * Arguments; the read() overloads convert on request and end in reject() when a value does not
 * fit.
 */
#include "engine/script/module.h"

#include "engine/base/text.h"

namespace hollowdeep::script {
namespace {

constexpr int kNativeCallSteps = 8;

class NativeFunction final : public Function {
 public:
  NativeFunction(Interpreter& interpreter, std::string_view name, Native body)
      : Function(interpreter), name_(name), body_(std::move(body)) {}

 private:
  Values run(Interpreter& interpreter, Values arguments) const override {
    Budget& budget = interpreter.budget();
    budget.spend(kNativeCallSteps);
    interpreter.charge_outside_work();
    // Arguments keeps only a view of the name, so it relies on name_ living as long as this call.
    Values results = body_(Arguments(interpreter, name_, std::move(arguments)));
    // The size of the results is known only now, so they are paid for after the body has run.
    budget.spend(std::ssize(results));
    for (const Value& result : results) budget.spend_on(result);
    return results;
  }

  std::string name_;
  Native body_;
};

}  // namespace

Table& Arguments::table(std::size_t index) const {
  if (!(*this)[index].table()) reject_kind(index, "table");
  return *(*this)[index].table();
}

void Arguments::reject(std::size_t index, std::string_view why) const {
  // Messages count from 1: index 0 is reported as argument 1.
  throw Error(cat("bad argument ", index + 1, " to '", function_name_, "': ", why));
}

void Arguments::reject_kind(std::size_t index, std::string_view expected) const {
  const std::string_view given = (*this)[index].type_name();
  reject(index, expected.empty() ? cat("unexpected ", given) : cat(expected, " expected, got ", given));
}

void Arguments::read(std::size_t index, double& into) const {
  interpreter_.budget().spend_on((*this)[index]);
  const std::optional<double> number = (*this)[index].as_number();
  if (!number) reject_kind(index, "number");
  into = *number;
}

void Arguments::read(std::size_t index, int& into) const { into = to_int(get<double>(index)); }

void Arguments::read(std::size_t index, std::string& into) const {
  interpreter_.budget().spend_on((*this)[index]);
  std::optional<std::string> text = (*this)[index].as_string();
  if (!text) reject_kind(index, "string");
  into = std::move(*text);
}

Value native_function(Interpreter& interpreter, std::string_view name, Native body) {
  return std::shared_ptr<Function>(std::make_shared<NativeFunction>(interpreter, name, std::move(body)));
}

Module::Module(Interpreter& interpreter, std::string_view global_name) : Module(interpreter) {
  // The global and table_ are the same table, so what define() adds later shows up there too.
  interpreter.globals().set(global_name, table_);
}

Module::Module(Interpreter& interpreter) : Module(interpreter, interpreter.new_table()) {}

}  // namespace hollowdeep::script
