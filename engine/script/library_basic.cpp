#include "engine/base/text.h"
#include "engine/script/library.h"

namespace hollowdeep::script {
namespace {

constexpr int kMostUnpacked = 10'000;
// Dear, so that an endless loop cannot bury the console.
constexpr int kPrintSteps = 2000;

std::string printed_line(const Arguments& arguments) {
  Budget& budget = arguments.interpreter().budget();
  budget.spend(kPrintSteps);
  std::vector<std::string> words;
  for (const Value& value : arguments.all()) {
    budget.spend_on(value);
    words.push_back(value.to_text());
  }
  return join(words, "\t");
}

Values assert_true(bool holds, const Value& message, const Arguments& arguments) {
  if (!holds) throw Error(message.is_nil() ? "assertion failed" : message.to_text());
  return arguments.all();
}

std::optional<double> to_number(const Value& value, const Arguments& arguments) {
  arguments.interpreter().budget().spend_on(value);
  if (!arguments[1].is_nil()) arguments.reject(1, "only decimal numbers are read");
  return value.as_number();
}

// Walks the keys that the table has now, so the loop is free to change it. They are kept in a table of their own,
// where they count towards the script's memory.
Values pairs(Table& table, const Arguments& arguments) {
  Interpreter& interpreter = arguments.interpreter();
  const std::shared_ptr<Table> keys = interpreter.new_table();
  int count = 0;
  for (Value& key : table.keys()) keys->set(++count, std::move(key));
  interpreter.budget().spend(count);

  Native next = [keys, done = 0](const Arguments& round) mutable -> Values {
    while (done < int(keys->length())) {
      const Value key = keys->get(++done);
      if (Value value = round.table(0).get(key); !value.is_nil()) return {key, std::move(value)};
    }
    return {};
  };
  return {native_function(interpreter, "pairs", std::move(next)), arguments[0]};
}

Values next_item(const Arguments& round) {
  const double index = round.get<double>(1) + 1;
  Value item = round.table(0).get(index);
  return item.is_nil() ? Values() : Values{index, std::move(item)};
}

Values ipairs(Table&, const Arguments& arguments) {
  return {native_function(arguments.interpreter(), "ipairs", next_item), arguments[0], 0};
}

// The items from `first` to `last`, both included, gaps and all.
Values unpack(Table& table, std::optional<int> first, std::optional<int> last) {
  const std::int64_t from = first.value_or(1), to = last ? *last : std::int64_t(table.length());
  if (to - from >= kMostUnpacked) throw Error("too many values to unpack");
  Values items;
  for (std::int64_t i = from; i <= to; ++i) items.push_back(table.get(double(i)));
  return items;
}

}  // namespace

void add_basic_functions(Module globals, Interpreter::PrintSink print) {
  globals.define("print", [print = std::move(print)](const Arguments& arguments) { print(printed_line(arguments)); })
      .define("error", [](const Value& message) { throw Error(message.to_text()); })
      .define("assert", assert_true)
      .define("type", [](const Value& value) { return value.type_name(); })
      .define("tostring", [](const Value& value) { return value.to_text(); })
      .define("tonumber", to_number)
      .define("pairs", pairs)
      .define("ipairs", ipairs)
      .define("unpack", unpack);
}

}  // namespace hollowdeep::script
