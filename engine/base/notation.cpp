/*
 * Keeps a table in two parts, a list for the keys 1 to N and a vector of fields sorted by key, and
 * finds a key by index or by binary search. Table::of builds both parts in bulk, while set and
 * push change one entry at a time, and extend_list_from_fields moves numbered fields over once
 * they continue the list. Between calls no stored value is nil and no field has a key from 1 to N
 * + 1; lookup, push and comparison rely on this.
 */
#include "engine/base/notation.h"

#include <algorithm>
#include <iterator>

namespace hollowdeep::notation {
namespace {

const Value kNil;

// NaN is refused because it compares false with every number, which would break the sorted order.
bool is_key(const Value& key) {
  if (key.string() || key.boolean()) return true;
  return key.number() && !std::isnan(*key.number());
}

// Booleans, then numbers, then strings.
bool key_before(const Value& a, const Value& b) {
  if (b.string()) return !a.string() || *a.string() < *b.string();
  if (a.string()) return false;
  if (b.number()) return !a.number() || *a.number() < *b.number();
  return !a.number() && !a.truthy() && b.truthy();
}

template <class Fields>
auto place_of(Fields& fields, const Value& key) {
  if (fields.empty() || key_before(fields.back().first, key)) return fields.end();
  return std::partition_point(fields.begin(), fields.end(),
                              [&](const Table::Field& field) { return key_before(field.first, key); });
}

// The index that a key has in a list of that size.
std::optional<std::size_t> list_index(const Value& key, std::size_t size) {
  const double number = key.number().value_or(0);
  // The bound is tested before the cast, which is undefined for a number out of range. In a list
  // of 3, key 3 gives index 2, while 2.5 and 4 give nothing.
  if (number >= 1 && number <= double(size) && number == std::floor(number)) return std::size_t(number) - 1;
  return std::nullopt;
}

// Fields are large, so their addresses are sorted and each is moved once.
void sort_fields(std::vector<Table::Field>& fields) {
  std::vector<Table::Field*> order;
  order.reserve(fields.size());
  for (Table::Field& field : fields)
    if (is_key(field.first)) order.push_back(&field);
  // Equal keys are ordered by address, which is their order of arrival, so the last to arrive ends
  // its run.
  std::sort(order.begin(), order.end(), [](const Table::Field* a, const Table::Field* b) {
    return a < b ? !key_before(b->first, a->first) : key_before(a->first, b->first);
  });

  std::vector<Table::Field> sorted;
  sorted.reserve(order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    // A field gives way to a later one with the same key even if that one is nil: x = 1 followed
    // by x = nil leaves no x.
    const bool overridden = i + 1 < order.size() && !key_before(order[i]->first, order[i + 1]->first);
    if (!overridden && !order[i]->second.is_nil()) sorted.push_back(std::move(*order[i]));
  }
  fields = std::move(sorted);
}

bool in_key_order(const std::vector<Table::Field>& fields) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (!is_key(fields[i].first) || fields[i].second.is_nil()) return false;
    if (i > 0 && !key_before(fields[i - 1].first, fields[i].first)) return false;
  }
  return true;
}

}  // namespace

Table::Table() = default;

Table::Table(std::initializer_list<Field> fields) : Table(of({}, fields)) {}

Table Table::of(std::vector<Value> list, std::vector<Field> fields) {
  // A list with gaps, or with keys that fields name too, is sorted out as fields.
  const bool irregular =
      std::any_of(list.begin(), list.end(), [](const Value& item) { return item.is_nil(); }) ||
      std::any_of(fields.begin(), fields.end(), [&](const Field& f) { return list_index(f.first, list.size()); });
  if (irregular) {
    // List items go in front, so that a field with the same key comes later and wins: the list a,
    // b with the field [2] = c becomes the list a, c.
    fields.insert(fields.begin(), list.size(), Field());
    for (std::size_t i = 0; i < list.size(); ++i) fields[i] = {double(i + 1), std::move(list[i])};
    list.clear();
  }
  if (!in_key_order(fields)) sort_fields(fields);

  Table table;
  table.list_ = std::move(list);
  table.fields_ = std::move(fields);
  table.extend_list_from_fields();
  return table;
}

const Value& Table::operator[](const Value& key) const {
  if (const auto index = list_index(key, list_.size())) return list_[*index];
  if (!is_key(key)) return kNil;
  const auto place = place_of(fields_, key);
  return place != fields_.end() && place->first == key ? place->second : kNil;
}

void Table::set(Value key, Value value) {
  if (!is_key(key)) return;
  if (const auto index = list_index(key, list_.size() + 1)) {
    if (*index == list_.size()) return push(std::move(value));
    list_[*index] = std::move(value);
    // A nil at the end shortens the list, and one in the middle splits it: erasing key 2 of a, b,
    // c leaves the list a and the field [3] = c.
    if (*index + 1 == list_.size() && list_.back().is_nil())
      list_.pop_back();
    else if (list_[*index].is_nil())
      *this = of(std::move(list_), std::move(fields_));
    return;
  }

  const auto place = place_of(fields_, key);
  if (place == fields_.end() || place->first != key) {
    if (!value.is_nil()) fields_.emplace(place, std::move(key), std::move(value));
  } else if (value.is_nil()) {
    fields_.erase(place);
  } else {
    place->second = std::move(value);
  }
}

void Table::push(Value value) {
  if (value.is_nil()) return;
  list_.push_back(std::move(value));
  extend_list_from_fields();
}

void Table::extend_list_from_fields() {
  if (fields_.empty() || fields_.front().first.string()) return;
  // With one item listed and the fields 2, 2.5 and 3, the loop takes 2, passes 2.5 and takes 3.
  // Taken fields are left nil, which marks them for the erase below.
  const auto first = place_of(fields_, double(list_.size() + 1));
  auto last = first;
  for (; last != fields_.end(); ++last) {
    const std::optional<double> key = last->first.number();
    const auto next = double(list_.size() + 1);
    if (!key || *key > next) break;
    if (*key == next) list_.push_back(std::exchange(last->second, Value()));
  }
  // Keys with a fraction may lie among those taken.
  fields_.erase(std::remove_if(first, last, [](const Field& field) { return field.second.is_nil(); }), last);
}

bool Table::empty() const { return list_.empty() && fields_.empty(); }

// Comparing part by part is enough, because a run of keys from 1 is held in the list however the
// table was built.
bool Table::operator==(const Table& other) const { return list_ == other.list_ && fields_ == other.fields_; }

Value::Value(Vec3 pos) : value_(Table{{"x", pos.x}, {"y", pos.y}, {"z", pos.z}}) {}

bool Value::truthy() const { return boolean().value_or(!is_nil()); }

std::optional<bool> Value::boolean() const {
  const bool* flag = std::get_if<bool>(&value_);
  return flag ? std::optional(*flag) : std::nullopt;
}

std::optional<double> Value::number() const {
  const double* number = std::get_if<double>(&value_);
  return number ? std::optional(*number) : std::nullopt;
}

// Indexing a value that is no table gives nil, so other kinds fail the number tests without a
// check of their own.
std::optional<Vec3> Value::pos() const {
  const auto x = (*this)["x"].number(), y = (*this)["y"].number(), z = (*this)["z"].number();
  if (!x || !y || !z || !is_finite({*x, *y, *z})) return std::nullopt;
  return Vec3{*x, *y, *z};
}

const Value& Value::operator[](const Value& key) const { return table() ? (*table())[key] : kNil; }

bool Value::operator==(const Value& other) const { return value_ == other.value_; }

}  // namespace hollowdeep::notation
