/*
 * Turns values of the notation into plain types, positions and sets of names, and writes the last
 * two kinds of binding back. Each decoder settles whether the value fits before it touches the
 * target, so a failure leaves the caller's old value in place. Most do so through one helper that
 * assigns and reports in a single step.
 */
#include "engine/base/binding.h"

#include "engine/base/text.h"

namespace hollowdeep::notation {
namespace {

// `Found` is an optional or a pointer: it tests true when there is a value, and `*` gives it.
template <class Found, class T>
bool assign_if_found(const Found& found, T& into) {
  if (found) into = *found;
  return bool(found);
}

}  // namespace

namespace detail {

bool decode_plain(const Value& value, bool& into) { return assign_if_found(value.boolean(), into); }
bool decode_plain(const Value& value, std::string& into) { return assign_if_found(value.string(), into); }
bool decode_plain(const Value& value, Vec3& into) { return assign_if_found(value.pos(), into); }
bool decode_plain(const Value& value, Table& into) { return assign_if_found(value.table(), into); }
bool decode_plain(const Value& value, Value& into) { return assign_if_found(&value, into); }

bool decode_plain(const Value& value, double& into) {
  const std::optional<double> number = value.number();
  // NaN is refused like a value of another kind. Infinity passes, and the binding for whole
  // numbers saturates it.
  return number && !std::isnan(*number) && assign_if_found(number, into);
}

bool decode_plain(const Value& value, NodePos& into) {
  const std::optional<Vec3> pos = value.pos();
  if (pos) into = node_at(*pos);
  return pos.has_value();
}

}  // namespace detail

Value Binding<Vec2>::encode(Vec2 from) { return Table{{"x", from.x}, {"y", from.y}}; }

bool Binding<Vec2>::decode(const Value& value, Vec2& into) {
  // Read into a local first, so that a table with an x but no y changes neither member.
  Vec2 read;
  return notation::decode(value["x"], read.x) && notation::decode(value["y"], read.y) && assign_if_found(&read, into);
}

Value Binding<NameSet>::encode(const NameSet& from) {
  Table table;
  for (const std::string& name : from) table.set(name, true);
  return table;
}

bool Binding<NameSet>::decode(const Value& value, NameSet& into) {
  if (!value.table()) return false;
  into.clear();
  for (const auto& [key, member] : value.table()->fields())
    if (key.string() && member.truthy()) into.insert(*key.string());
  return true;
}

}  // namespace hollowdeep::notation
