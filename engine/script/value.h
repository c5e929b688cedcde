#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hollowdeep::script {

class Function;
class Interpreter;
class Table;

// Ends the running script. Any other std::exception from a native function does the same.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What a script computes with. Copies share a table or a function, which the data notation's values do not.
class Value {
 public:
  Value() = default;  // nil
  Value(bool flag) : value_(flag) {}
  Value(int number) : value_(double(number)) {}
  Value(double number) : value_(number) {}
  Value(const char* text) : Value(std::string(text)) {}
  Value(std::string_view text) : Value(std::string(text)) {}
  Value(std::string text) : value_(std::make_shared<const std::string>(std::move(text))) {}
  Value(std::shared_ptr<Table> table) : value_(std::move(table)) {}
  Value(std::shared_ptr<Function> function) : value_(std::move(function)) {}

  bool is_nil() const { return value_.index() == 0; }
  bool truthy() const { return boolean() ? *boolean() : !is_nil(); }

  // Each is null when the value is of another kind.
  const bool* boolean() const { return std::get_if<bool>(&value_); }
  const double* number() const { return std::get_if<double>(&value_); }
  const std::string* string() const { return pointee<const std::string>(); }
  Table* table() const { return pointee<Table>(); }
  Function* function() const { return pointee<Function>(); }

  std::optional<double> as_number() const;       // a number, or a string that reads as one
  std::optional<std::string> as_string() const;  // a string or a number
  std::string to_text() const;                   // anything, as `tostring` gives it
  std::string_view type_name() const;

  bool operator==(const Value& other) const;
  // The order of table keys: by kind, then by value or, for tables and functions, by age.
  struct KeyOrder {
    bool operator()(const Value& a, const Value& b) const;
  };

 private:
  template <class T>
  T* pointee() const {
    const auto* pointer = std::get_if<std::shared_ptr<T>>(&value_);
    return pointer ? pointer->get() : nullptr;
  }

  std::variant<std::monostate, bool, double, std::shared_ptr<const std::string>, std::shared_ptr<Table>,
               std::shared_ptr<Function>>
      value_;
};

using Values = std::vector<Value>;

// A value that is told from others by identity. Its serial number stands in for its address, which would differ from
// run to run.
class Identity {
 public:
  explicit Identity(Interpreter& interpreter);
  Identity(const Identity&) = delete;
  Identity& operator=(const Identity&) = delete;
  virtual ~Identity() = default;

  std::uint64_t serial() const { return serial_; }

 private:
  std::uint64_t serial_;
};

class Table : public Identity {
 public:
  using Identity::Identity;

  virtual Value get(const Value& key) const = 0;
  // For moving a value elsewhere. It differs from get() in tables whose inner tables stand for places.
  virtual Value get_detached(const Value& key) const { return get(key); }
  virtual void set(const Value& key, Value value) = 0;  // nil erases; throws Error
  virtual std::size_t length() const = 0;               // of the list part
  virtual Values keys() const = 0;                      // those of the list, gaps included, then the others in order
};

class Function : public Identity {
 public:
  using Identity::Identity;

 private:
  friend class Interpreter;
  virtual Values run(Interpreter& interpreter, Values arguments) const = 0;
};

}  // namespace hollowdeep::script
