#include "mods/default/state/saved_fields.h"

namespace hollowdeep::notation {
namespace {

struct SavedPhysics : Physics {
  template <class Visitor>
  void visit_fields(Visitor&& visit) {
    visit("speed", speed);
    visit("gravity", gravity);
    visit("jump", jump);
    visit("sneak", sneak);
    visit("sneak_glitch", sneak_glitch);
    visit("fall_tolerance", fall_tolerance);
    visit("attack_power", attack_power);
    visit("efficiency", efficiency);
  }
};

constexpr std::pair<std::string_view, bool ActivityStates::*> kActivities[] = {
    {"walk", &ActivityStates::walk}, {"sprint", &ActivityStates::sprint}, {"swim", &ActivityStates::swim},
    {"jump", &ActivityStates::jump}, {"hurt", &ActivityStates::hurt},     {"poison1", &ActivityStates::poison1},
    {"dig", &ActivityStates::dig},   {"regen", &ActivityStates::regen}};

}  // namespace

Value Binding<PlayerFlags>::encode(const PlayerFlags& from) { return notation::encode(from.names); }

bool Binding<PlayerFlags>::decode(const Value& value, PlayerFlags& into) { return notation::decode(value, into.names); }

Value Binding<NumericFlags>::encode(const NumericFlags& from) {
  Table table;
  for (const std::string& name : from.names) table.set(name, 1);
  return table;
}

Value Binding<Reached>::encode(const Reached& from) { return from.count ? Value(*from.count) : Value(true); }

bool Binding<Reached>::decode(const Value& value, Reached& into) {
  notation::decode(value, into.count);
  return value.truthy();
}

Value Binding<Physics>::encode(const Physics& from) { return notation::encode(SavedPhysics{from}); }

bool Binding<Physics>::decode(const Value& value, Physics& into) {
  SavedPhysics saved{into};
  const bool decoded = notation::decode(value, saved);
  into = saved;
  return decoded;
}

Value Binding<ActivityStates>::encode(const ActivityStates& from) {
  Table table;
  for (const auto& [name, flag] : kActivities)
    if (from.*flag) table.set(name, true);
  return table;
}

bool Binding<ActivityStates>::decode(const Value& value, ActivityStates& into) {
  if (!value.table()) return false;
  for (const auto& [name, flag] : kActivities) into.*flag = value[name].truthy();
  return true;
}

Value Binding<std::vector<TeleportPad>>::encode(const std::vector<TeleportPad>& from) {
  Table table;
  for (const TeleportPad& pad : from) table.push(notation::encode(pad));
  return table;
}

bool Binding<std::vector<TeleportPad>>::decode(const Value& value, std::vector<TeleportPad>& into) {
  std::map<int, TeleportPad> by_index;
  if (!notation::decode(value, by_index)) return false;
  into.clear();
  for (const auto& [index, pad] : by_index) into.push_back(pad);
  return true;
}

}  // namespace hollowdeep::notation
