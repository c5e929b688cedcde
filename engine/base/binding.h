#pragma once

#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/notation.h"

// Typed values to and from the data notation. A struct takes part by listing its fields:
//
//   struct Bed {
//     NodePos pos;
//     std::optional<std::string> owner;
//
//     template <class Visitor>
//     void visit_fields(Visitor&& visit) {
//       visit("pos", pos);
//       visit("owner", owner);
//     }
//   };
//
// Any other type takes part by specialising Binding.
namespace hollowdeep::notation {

// Has `static Value encode(const T&)` and `static bool decode(const Value&, T&)`.
template <class T>
struct Binding;

template <class T>
Value encode(const T& from) {
  return Binding<T>::encode(from);
}

// False, with `into` untouched, when the value is of another kind. A struct keeps the members whose fields are absent
// or mistyped. A container is replaced, without the elements that are mistyped.
template <class T>
bool decode(const Value& value, T& into) {
  return Binding<T>::decode(value, into);
}

namespace detail {

bool decode_plain(const Value& value, bool& into);
bool decode_plain(const Value& value, double& into);
bool decode_plain(const Value& value, std::string& into);
bool decode_plain(const Value& value, Vec3& into);
bool decode_plain(const Value& value, NodePos& into);
bool decode_plain(const Value& value, Table& into);
bool decode_plain(const Value& value, Value& into);

// Named visitors, so that they are compiled once for each type of member rather than for each struct.
struct FieldWriter {
  Table& table;

  template <class T>
  void operator()(std::string_view name, const T& member) const {
    table.set(name, notation::encode(member));
  }
};

struct FieldReader {
  const Table& table;

  template <class T>
  void operator()(std::string_view name, T& member) const {
    if (const Value& field = table[name]; !field.is_nil()) notation::decode(field, member);
  }
};

template <class T>
concept Plain = requires(const Value& value, T& into) {
  decode_plain(value, into);
};

template <class T>
concept Whole = std::integral<T> && !std::same_as<T, bool>;

template <class T>
concept Record = requires(T& record, FieldReader reader) {
  record.visit_fields(reader);
};

}  // namespace detail

template <detail::Plain T>
struct Binding<T> {
  static Value encode(const T& from) { return Value(from); }
  static bool decode(const Value& value, T& into) { return detail::decode_plain(value, into); }
};

// Drops a fraction and saturates.
template <detail::Whole T>
struct Binding<T> {
  static Value encode(T from) { return double(from); }
  static bool decode(const Value& value, T& into) {
    constexpr T kMin = std::numeric_limits<T>::min(), kMax = std::numeric_limits<T>::max();
    double number = 0;
    if (!detail::decode_plain(value, number)) return false;
    into = number >= double(kMax) ? kMax : number <= double(kMin) ? kMin : T(number);
    return true;
  }
};

template <>
struct Binding<Vec2> {
  static Value encode(Vec2 from);
  static bool decode(const Value& value, Vec2& into);
};

template <detail::Record T>
struct Binding<T> {
  static Value encode(const T& from) {
    Table table;
    // One list of fields serves both directions, so it is not const. The writer changes nothing.
    const_cast<T&>(from).visit_fields(detail::FieldWriter{table});
    return table;
  }
  static bool decode(const Value& value, T& into) {
    if (value.table()) into.visit_fields(detail::FieldReader{*value.table()});
    return value.table();
  }
};

// Nil when unset.
template <class T>
struct Binding<std::optional<T>> {
  static Value encode(const std::optional<T>& from) { return from ? notation::encode(*from) : Value(); }
  static bool decode(const Value& value, std::optional<T>& into) {
    if (value.is_nil()) {
      into.reset();
      return true;
    }
    if (into) return notation::decode(value, *into);
    T fresh{};
    if (notation::decode(value, fresh)) into.emplace(std::move(fresh));
    return into.has_value();
  }
};

// A list. It cannot have gaps, so elements that encode as nil are left out.
template <class T>
struct Binding<std::vector<T>> {
  static Value encode(const std::vector<T>& from) {
    Table table;
    for (const T& element : from) table.push(notation::encode(element));
    return table;
  }
  static bool decode(const Value& value, std::vector<T>& into) {
    if (!value.table()) return false;
    into.clear();
    for (const Value& item : value.table()->list())
      if (T element{}; notation::decode(item, element)) into.push_back(std::move(element));
    return true;
  }
};

// Keyed by names, as a NameMap is, or by numbers.
template <class Key, class T, class Order>
struct Binding<std::map<Key, T, Order>> {
  static Value encode(const std::map<Key, T, Order>& from) {
    Table table;
    for (const auto& [key, element] : from) table.set(notation::encode(key), notation::encode(element));
    return table;
  }
  static bool decode(const Value& value, std::map<Key, T, Order>& into) {
    if (!value.table()) return false;
    into.clear();
    int index = 0;
    for (const Value& item : value.table()->list()) add(++index, item, into);
    for (const auto& [key, item] : value.table()->fields()) add(key, item, into);
    return true;
  }

 private:
  static void add(const Value& written_key, const Value& item, std::map<Key, T, Order>& into) {
    Key key{};
    T element{};
    if (notation::decode(written_key, key) && notation::decode(item, element))
      into.emplace(std::move(key), std::move(element));
  }
};

// A NameSet is written as name = true. Names whose value is false are not members.
template <>
struct Binding<std::set<std::string, std::less<>>> {
  static Value encode(const std::set<std::string, std::less<>>& from);
  static bool decode(const Value& value, std::set<std::string, std::less<>>& into);
};

}  // namespace hollowdeep::notation
