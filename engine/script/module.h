#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/base/binding.h"
#include "engine/script/interpreter.h"

namespace hollowdeep::script {

// What a native function was called with. Indexes count from 0, and what was left out is nil.
class Arguments {
 public:
  Arguments(Interpreter& interpreter, std::string_view function_name, Values values)
      : interpreter_(interpreter), function_name_(function_name), values_(std::move(values)) {}

  Interpreter& interpreter() const { return interpreter_; }
  const Values& all() const { return values_; }
  const Value& operator[](std::size_t index) const { return index < values_.size() ? values_[index] : nil_; }

  // The argument as a Value or as any type that notation::decode() knows. A bool takes anything, by its truth; numbers
  // and strings stand in for each other. Throws Error when it does not fit.
  template <class T>
  T get(std::size_t index) const {
    T into{};
    read(index, into);
    return into;
  }
  Table& table(std::size_t index) const;

  [[noreturn]] void reject(std::size_t index, std::string_view why) const;

 private:
  void read(std::size_t index, Value& into) const { into = (*this)[index]; }
  void read(std::size_t index, bool& into) const { into = (*this)[index].truthy(); }
  void read(std::size_t index, double& into) const;
  void read(std::size_t index, int& into) const;
  void read(std::size_t index, std::string& into) const;
  template <class T>
  void read(std::size_t index, std::optional<T>& into) const {
    if (!(*this)[index].is_nil()) into = get<T>(index);
  }
  template <class T>
  void read(std::size_t index, T& into) const {
    if (!notation::decode(interpreter_.to_data((*this)[index]), into))
      reject_kind(index, std::is_convertible_v<T, Vec3> && !std::is_same_v<T, notation::Value> ? "position" : "");
  }
  [[noreturn]] void reject_kind(std::size_t index, std::string_view expected) const;

  Interpreter& interpreter_;
  std::string_view function_name_;
  Values values_;
  Value nil_;
};

using Native = std::function<Values(const Arguments&)>;

// The name is for error messages.
Value native_function(Interpreter& interpreter, std::string_view name, Native body);

namespace detail {

template <class T>
Value to_value(Interpreter& interpreter, const T& from) {
  if constexpr (std::is_convertible_v<T, Value>)
    return from;
  else
    return interpreter.from_data(notation::encode(from));
}

template <class T>
Value to_value(Interpreter& interpreter, const std::optional<T>& from) {
  return from ? to_value(interpreter, *from) : Value();
}

inline Values to_results(Interpreter&, const Values& results) { return results; }

template <class T>
Values to_results(Interpreter& interpreter, const T& result) {
  return {to_value(interpreter, result)};
}

template <class... T>
Values to_results(Interpreter& interpreter, const std::tuple<T...>& results) {
  return std::apply([&](const T&... each) { return Values{to_value(interpreter, each)...}; }, results);
}

template <class... T>
Values to_results(Interpreter& interpreter, const std::optional<std::tuple<T...>>& results) {
  return results ? to_results(interpreter, *results) : Values();
}

// The parameter is what it is declared as, or the string that a string_view then looks at.
template <class Parameter>
decltype(auto) take(const Arguments& arguments, std::size_t index) {
  using T = std::remove_cvref_t<Parameter>;
  if constexpr (std::is_same_v<T, Arguments>)
    return arguments;
  else if constexpr (std::is_same_v<T, Table>)
    return arguments.table(index);
  else
    return arguments.get<std::conditional_t<std::is_same_v<T, std::string_view>, std::string, T>>(index);
}

template <class Signature>
struct Caller;

template <class Result, class... Parameters>
struct Caller<std::function<Result(Parameters...)>> {
  template <class Body>
  static Values call(const Body& body, const Arguments& arguments) {
    return call(body, arguments, std::index_sequence_for<Parameters...>());
  }

  template <class Body, std::size_t... kIndexes>
  static Values call(const Body& body, const Arguments& arguments, std::index_sequence<kIndexes...>) {
    // Braces take the arguments from left to right, so the first bad one is the one reported.
    std::tuple<decltype(take<Parameters>(arguments, 0))...> taken{take<Parameters>(arguments, kIndexes)...};
    if constexpr (std::is_void_v<Result>) {
      std::apply(body, taken);
      return {};
    } else {
      return to_results(arguments.interpreter(), std::apply(body, taken));
    }
  }
};

}  // namespace detail

// Fills a table with native functions and constants:
//
//   Module(interpreter, "map")
//       .constant("LIMIT", kMapLimit)
//       .define("light", [&](NodePos pos, std::optional<double> time) { return light_at(pos, time); });
class Module {
 public:
  Module(Interpreter& interpreter, std::string_view global_name);  // a new global table
  explicit Module(Interpreter& interpreter);                       // a new table, such as an object with methods
  Module(Interpreter& interpreter, std::shared_ptr<Table> table)
      : interpreter_(interpreter), table_(std::move(table)) {}

  // Parameters are whatever Arguments::get() gives, or string_view, or `Table&`; a last one may be `const Arguments&`,
  // for all of them. A method's first parameter is its object, a Value. The result is void, a Value or anything that
  // notation::encode() knows; several results are a tuple, an optional tuple or Values.
  template <class Body>
  Module& define(std::string_view name, Body body) {
    using Caller = detail::Caller<decltype(std::function(body))>;
    Native native = [body = std::move(body)](const Arguments& arguments) { return Caller::call(body, arguments); };
    table_->set(name, native_function(interpreter_, name, std::move(native)));
    return *this;
  }

  template <class T>
  Module& constant(std::string_view name, const T& value) {
    table_->set(name, detail::to_value(interpreter_, value));
    return *this;
  }

  Value value() const { return table_; }

 private:
  Interpreter& interpreter_;
  std::shared_ptr<Table> table_;
};

}  // namespace hollowdeep::script
