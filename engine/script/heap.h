#pragma once

#include <limits>
#include <map>
#include <memory>

#include "engine/script/value.h"

namespace hollowdeep::script {

class Holder;

// Values are freed by counting references. The heap knows all that hold other values, so that it can measure them,
// free long chains without recursion, and break the cycles that are left when the interpreter goes.
class Heap {
 public:
  std::uint64_t next_serial() { return ++serial_; }

  void limit_growth(std::size_t bytes) {
    ceiling_ = used_ + bytes;
    outside_ = 0;
  }
  void lift_limit() {
    ceiling_ = kNoCeiling;
    outside_ = 0;
  }
  // Memory that a run holds outside the heap, which counts toward its limit too. False when that passes the limit.
  bool hold_outside(std::size_t bytes) {
    outside_ = bytes;
    return used_ + outside_ <= ceiling_;
  }

  void empty_all_holders();

 private:
  friend class Holder;
  static constexpr std::size_t kNoCeiling = std::numeric_limits<std::size_t>::max();

  void free_released();

  Holder* newest_ = nullptr;
  Values released_;
  bool freeing_ = false;
  std::size_t used_ = 0, outside_ = 0, ceiling_ = kNoCeiling;
  std::uint64_t serial_ = 0;
};

// Something that holds values. Its destructor must call dispose().
class Holder {
 public:
  Holder(const Holder&) = delete;
  Holder& operator=(const Holder&) = delete;

 protected:
  explicit Holder(std::shared_ptr<Heap> heap);
  ~Holder();

  void weigh(std::size_t bytes);  // throws Error when the heap is full
  void dispose();

 private:
  friend class Heap;
  virtual void release_into(Values& released) = 0;

  std::shared_ptr<Heap> heap_;
  Holder *older_, *newer_ = nullptr;
  std::size_t weight_ = 0;
};

// A local variable that a function has captured.
class Cell final : private Holder {
 public:
  Cell(std::shared_ptr<Heap> heap, Value first_value);
  ~Cell() { dispose(); }

  Value value;

 private:
  void release_into(Values& released) override;
};

class PlainTable final : public Table, private Holder {
 public:
  explicit PlainTable(Interpreter& interpreter);
  ~PlainTable() override { dispose(); }

  Value get(const Value& key) const override;
  void set(const Value& key, Value value) override;
  std::size_t length() const override { return list_.size(); }
  Values keys() const override;

 private:
  void append(Value value);
  void release_into(Values& released) override;

  Values list_;  // may have gaps, but does not end with one
  std::map<Value, Value, Value::KeyOrder> fields_;
};

}  // namespace hollowdeep::script
