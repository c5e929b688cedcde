#include <span>

#include "engine/base/text.h"
#include "engine/script/library.h"
#include "engine/script/operators.h"

namespace hollowdeep::script {
namespace {

void insert_item(Table& list, const Arguments& arguments) {
  const int end = int(list.length()) + 1;
  const bool has_position = arguments.all().size() > 2;
  const int position = has_position ? arguments.get<int>(1) : end;
  if (position < 1 || position > end) arguments.reject(1, "the position is outside the list");

  arguments.interpreter().budget().spend(end - position);
  for (int i = end; i > position; --i) list.set(i, list.get(i - 1));
  list.set(position, arguments[has_position ? 2 : 1]);
}

Value remove_item(Table& list, std::optional<int> wanted, const Arguments& arguments) {
  const int last = int(list.length()), position = wanted.value_or(last);
  if (position < 1 || position > last) return {};

  Value removed = list.get_detached(position);
  arguments.interpreter().budget().spend(last - position);
  for (int i = position; i < last; ++i) list.set(i, list.get(i + 1));
  list.set(last, {});
  return removed;
}

std::string concatenated(Table& list, std::optional<std::string> separator, const Arguments& arguments) {
  Budget& budget = arguments.interpreter().budget();
  std::string out;
  for (int i = 1, count = int(list.length()); i <= count; ++i) {
    const std::optional<std::string> item = list.get(i).as_string();
    if (!item) arguments.reject(0, cat("item ", i, " is neither a string nor a number"));
    if (i > 1 && separator) out += *separator;
    out += *item;
    budget.spend(1);
    budget.check_string_size(double(out.size()));
  }
  return out;
}

// A script's order need not be consistent, which the standard sorts may answer by running off the range.
Values merge_sorted(std::span<const Value> items, const std::function<bool(const Value&, const Value&)>& before) {
  if (items.size() < 2) return {items.begin(), items.end()};
  const Values left = merge_sorted(items.first(items.size() / 2), before);
  const Values right = merge_sorted(items.subspan(items.size() / 2), before);
  Values merged;
  for (std::size_t l = 0, r = 0; merged.size() < items.size();) {
    const bool take_right = l == left.size() || (r < right.size() && before(right[r], left[l]));
    merged.push_back(take_right ? right[r++] : left[l++]);
  }
  return merged;
}

void sort_items(Table& list, const Value& order, const Arguments& arguments) {
  Interpreter& interpreter = arguments.interpreter();
  const auto before = [&](const Value& a, const Value& b) {
    interpreter.budget().spend(2);
    if (order.is_nil()) return operate(BinaryOperator::less, a, b, interpreter.budget()).truthy();
    const Values verdict = interpreter.invoke(order, {a, b});
    return !verdict.empty() && verdict.front().truthy();
  };

  Values items;
  for (int i = 1, count = int(list.length()); i <= count; ++i) items.push_back(list.get_detached(i));
  int index = 0;
  for (Value& item : merge_sorted(items, before)) list.set(++index, std::move(item));
}

}  // namespace

void add_table_functions(Module table) {
  table.define("insert", insert_item)
      .define("remove", remove_item)
      .define("concat", concatenated)
      .define("sort", sort_items);
}

}  // namespace hollowdeep::script
