#include "mods/gstone/torch_heat.h"

namespace hollowdeep::gstone {
namespace {

constexpr Millis kCoolDown = 500;
constexpr std::string_view kHeat = "heat", kCooling = "cooling";

// When heat comes off, and how much, soonest first. Stored as "12300:3 12400:1".
using Dues = std::vector<std::pair<Millis, int>>;

Dues read_dues(const NodeMeta& meta) {
  Dues dues;
  for (const std::string& entry : split(meta.get(kCooling), ' ')) {
    const std::size_t colon = entry.find(':');
    if (colon == std::string::npos) continue;
    const std::optional<double> due = parse_number(std::string_view(entry).substr(0, colon));
    const std::optional<int> amount = parse_int(std::string_view(entry).substr(colon + 1));
    if (due && amount && *amount > 0) dues.emplace_back(Millis(*due), *amount);
  }
  return dues;
}

void write_dues(NodeMeta& meta, const Dues& dues) {
  std::string text;
  for (const auto& [due, amount] : dues) text += cat(text.empty() ? "" : " ", due, ":", amount);
  meta.set(kCooling, text);
}

}  // namespace

TorchHeat::TorchHeat(Engine& engine)
    : engine_(engine), on_their_way_(std::make_shared<std::multiset<std::pair<NodePos, Millis>>>()) {
  engine.map.on_first_activation(engine.items.nodes({"gstone:torch_on", "gstone:torch_off"}),
                                 [*this](NodePos pos, Node) { wake(pos); });
}

int TorchHeat::heat_up(NodePos pos) const {
  catch_up(pos);
  Map& map = engine_.map;
  const int heat = std::min(map.read_meta(pos).get_int(kHeat), MAX_HEAT) + 1;
  const Millis due = engine_.clock.now() + kCoolDown;
  Dues dues = read_dues(map.read_meta(pos));
  if (!dues.empty() && dues.back().first == due)
    ++dues.back().second;
  else
    dues.emplace_back(due, 1);
  NodeMeta& meta = map.meta(pos);
  meta.set_int(kHeat, heat);
  write_dues(meta, dues);
  cool_down_at(pos, due);
  return heat;
}

void TorchHeat::cool_down_at(NodePos pos, Millis due) const {
  on_their_way_->emplace(pos, due);
  engine_.after(to_seconds(std::max<Millis>(due - engine_.clock.now(), 0)), [*this, pos, due] {
    on_their_way_->erase(on_their_way_->find({pos, due}));
    come_off(pos, due);
  });
}

// Whatever stands in the cell loses the heat, as the heat of a torch that was replaced meanwhile always has.
void TorchHeat::come_off(NodePos pos, Millis due) const {
  Map& map = engine_.map;
  if (const int heat = map.read_meta(pos).get_int(kHeat); heat > 0) map.meta(pos).set_int(kHeat, heat - 1);
  Dues dues = read_dues(map.read_meta(pos));
  const auto entry = std::ranges::find(dues, due, &Dues::value_type::first);
  if (entry == dues.end()) return;
  if (--entry->second == 0) dues.erase(entry);
  write_dues(map.meta(pos), dues);
}

// No more heat is ever left than its cool-downs will take off. Heat beyond them was stored by a build that kept its
// cool-downs in memory alone and lost them at the stop, so it would never come off; it comes off now, as it would
// have within half a second.
void TorchHeat::wake(NodePos pos) const {
  Map& map = engine_.map;
  int due = 0;
  for (const auto& [when, amount] : read_dues(map.read_meta(pos))) due += amount;
  if (map.read_meta(pos).get_int(kHeat) > due) map.meta(pos).set_int(kHeat, due);
  catch_up(pos);
}

// Heat whose cool-down this run does not have on its way was left by a stop or an unload. What is past due comes off
// at once, the rest when it would have.
void TorchHeat::catch_up(NodePos pos) const {
  const Millis now = engine_.clock.now();
  for (const auto& [due, amount] : read_dues(engine_.map.read_meta(pos))) {
    for (auto lost = amount - int(on_their_way_->count({pos, due})); lost > 0; --lost) {
      if (due <= now)
        come_off(pos, due);
      else
        cool_down_at(pos, due);
    }
  }
}

}  // namespace hollowdeep::gstone
