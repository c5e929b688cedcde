/*
 * Counts the memory of tables and captured variables against a ceiling, and frees nested values
 * without recursion. Each Holder links itself into the heap's list and reports its weight through
 * weigh(). On disposal its tables and functions move to released_, which a single loop empties, so
 * a long chain of tables does not nest destructors. empty_all_holders() does this for all at once,
 * which also breaks cycles of shared pointers.
 */
#include "engine/script/heap.h"

#include <cmath>

#include "engine/base/text.h"
#include "engine/script/interpreter.h"

namespace hollowdeep::script {
namespace {

// Rough sizes, with the allocator's overhead and a short string or a function for each value.
constexpr std::size_t kHolderBytes = 192, kItemBytes = 64, kFieldBytes = 128;

// Gives the 0-based place of a whole number from 1 to size. With size 3, key 3 gives 2, while 0, 4
// and 2.5 give nothing.
std::optional<std::size_t> list_index(const Value& key, std::size_t size) {
  const double* number = key.number();
  if (number && *number >= 1 && *number <= double(size) && *number == std::floor(*number))
    return std::size_t(*number) - 1;
  return std::nullopt;
}

bool is_nan(const Value& value) { return value.number() && std::isnan(*value.number()); }

void release(Value& value, Values& released) {
  if (value.table() || value.function()) released.push_back(std::exchange(value, {}));
}

}  // namespace

void Heap::empty_all_holders() {
  for (Holder* holder = newest_; holder; holder = holder->older_) holder->release_into(released_);
  free_released();
}

void Heap::free_released() {
  // A destructor that runs during the loop may come back here; it leaves its values to the outer
  // call.
  if (std::exchange(freeing_, true)) return;
  while (!released_.empty()) {
    // Freeing it may release more, so it has to leave the list first.
    const Value last = std::move(released_.back());
    released_.pop_back();
  }
  freeing_ = false;
}

Holder::Holder(std::shared_ptr<Heap> heap) : heap_(std::move(heap)), older_(std::exchange(heap_->newest_, this)) {
  if (older_) older_->newer_ = this;
}

Holder::~Holder() {
  heap_->used_ -= weight_;
  (newer_ ? newer_->older_ : heap_->newest_) = older_;
  if (older_) older_->newer_ = newer_;
}

void Holder::weigh(std::size_t bytes) {
  const bool grew = bytes > weight_;
  // `bytes` is the new total, not an addition. When it shrinks, the unsigned difference wraps and
  // the sum wraps back.
  heap_->used_ += bytes - std::exchange(weight_, bytes);
  if (grew && heap_->used_ + heap_->outside_ > heap_->ceiling_) throw Error("the script uses too much memory");
}

void Holder::dispose() {
  release_into(heap_->released_);
  heap_->free_released();
}

Cell::Cell(std::shared_ptr<Heap> heap, Value first_value) : Holder(std::move(heap)), value(std::move(first_value)) {
  weigh(kHolderBytes);
}

void Cell::release_into(Values& released) { release(value, released); }

PlainTable::PlainTable(Interpreter& interpreter) : Table(interpreter), Holder(interpreter.heap()) {
  weigh(kHolderBytes);
}

Value PlainTable::get(const Value& key) const {
  if (const auto index = list_index(key, list_.size())) return list_[*index];
  const Value* found = is_nan(key) ? nullptr : find_in(fields_, key);
  return found ? *found : Value();
}

void PlainTable::set(const Value& key, Value value) {
  if (key.is_nil() || is_nan(key)) throw Error(cat("a table key cannot be ", key.to_text()));

  const auto index = list_index(key, list_.size() + 1);
  if (index && *index < list_.size()) {
    // Nil in the middle stays as a gap; nil at the end is cut off, with any gaps before it.
    list_[*index] = std::move(value);
    while (!list_.empty() && list_.back().is_nil()) list_.pop_back();
  } else if (value.is_nil()) {
    fields_.erase(key);
  } else if (index) {
    append(std::move(value));
  } else {
    fields_.insert_or_assign(key, std::move(value));
  }
  weigh(kHolderBytes + list_.size() * kItemBytes + fields_.size() * kFieldBytes);
}

// With items 1 and 2 in the list and keys 4 and 5 in the fields, adding 3 pulls both over and the
// list ends at 5.
void PlainTable::append(Value value) {
  list_.push_back(std::move(value));
  while (auto next = fields_.extract(double(list_.size() + 1))) list_.push_back(std::move(next.mapped()));
}

Values PlainTable::keys() const {
  Values keys;
  for (std::size_t i = 0; i < list_.size(); ++i) keys.emplace_back(double(i + 1));
  for (const auto& field : fields_) keys.push_back(field.first);
  return keys;
}

void PlainTable::release_into(Values& released) {
  for (Value& item : list_) release(item, released);
  list_.clear();
  while (!fields_.empty()) {
    // A key inside the container is const; only an extracted node lets it be moved out.
    const auto field = fields_.extract(fields_.begin());
    release(field.key(), released);
    release(field.mapped(), released);
  }
}

}  // namespace hollowdeep::script
