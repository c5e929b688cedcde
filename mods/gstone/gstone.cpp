#include "mods/gstone/gstone.h"

#include "mods/gstone/parts.h"

namespace hollowdeep::gstone {
namespace {

// A wall of lamps that go out one after the other would otherwise nest as deep as it is large.
constexpr int kMaxNesting = 100;

// Parts are woken with x outermost, then y, then z; circuits that race depend on that order.
template <class Visit>
void for_each_offset(int radius, Visit visit) {
  for (const NodePos swapped : Area::around({}, radius)) visit(NodePos{swapped.z, swapped.y, swapped.x});
}

bool touches(NodePos offset) { return Area::around({}, 1).contains(offset); }

}  // namespace

Gstone::Gstone(Engine& engine, Default& default_)
    : engine(engine), members_(engine.items.where([](const NodeDef& def) { return def.extras.find<Member>(); })) {
  engine.hooks.step.add([this](double) {
    wake_those_left_asleep();
    count_step();
  });
  register_wires(*this);
  register_torches(*this);
  register_lamps(*this);
  register_repeaters(*this);
  register_switches(*this);
  register_pistons(*this, default_);
  engine.hooks.node_placed.add([this](const Placement& placement) { place_update(placement.pos); });
  engine.hooks.node_dug.add([this](NodePos pos, Node, Object*) { dig_update(pos); });
  register_signal_ore(*this);
  register_pressure_plates(*this);
  engine.map.on_first_activation(members_, [this](NodePos pos, Node) { wake(pos); });
  engine.log.print("[OK] gStone loaded");
}

void Gstone::set_level(NodePos pos, int level, bool force) {
  if (!force && level == stored_level(engine.map, pos)) return;
  engine.map.meta(pos).set_int("power", level);
  announce(pos);
}

void Gstone::update(NodePos pos) const {
  if (const Member* member = engine.map.def(pos).extras.find<Member>())
    engine.log.guard("circuit update", [&] { member->on_update(pos); });
}

bool Gstone::switch_form(NodePos pos, ContentId from, ContentId to) const {
  const Node node = engine.map.get(pos);
  return node.id == from && engine.map.swap(pos, Node{to, node.param1, node.param2});
}

void Gstone::announce(NodePos pos) {
  if (nesting_ >= kMaxNesting) return engine.after(0, [this, pos] { announce(pos); });
  ++nesting_;
  update_members_around(pos);
  --nesting_;

  for_each_offset(2, [&](NodePos offset) {
    // The reach is lopsided, and circuits in stored worlds are built around that.
    if (offset == NodePos{} || offset.x + offset.y + offset.z >= 3) return;
    const NodePos at = pos + offset;
    const Node node = engine.map.get(at);
    if (torches_.contains(node)) after_gstone_tick([this, at] { update_if_fast(at); });
    if (wires_.contains(node) && touches(offset)) engine.after(0, [this, at] { update_if_fast(at); });
  });
}

void Gstone::place_update(NodePos pos) {
  update_members_around(pos);
  queue_fast_parts_around(pos);
}

void Gstone::dig_update(NodePos pos) {
  const ContentId burnt_out = engine.items.id("gstone:torch_broken");
  for_each_offset(1, [&](NodePos offset) {
    const Node node = engine.map.get(pos + offset);
    if (node.id == burnt_out) engine.map.set(pos + offset, "gstone:torch_on", node.param2);
    if (node.id == burnt_out || (members_.contains(node) && !torches_.contains(node))) update(pos + offset);
  });
  set_level(pos, 0, true);
  queue_fast_parts_around(pos);
}

void Gstone::update_members_around(NodePos pos) const {
  for_each_offset(1, [&](NodePos offset) {
    const Node node = engine.map.get(pos + offset);
    if (members_.contains(node) && !fast_.contains(node) && offset != NodePos{}) update(pos + offset);
  });
}

void Gstone::queue_fast_parts_around(NodePos pos) {
  for_each_offset(2, [&](NodePos offset) {
    if (fast_.contains(engine.map.get(pos + offset)) && offset != NodePos{})
      after_gstone_tick([this, at = pos + offset] { update_if_fast(at); });
  });
}

void Gstone::update_if_fast(NodePos pos) const {
  if (fast_.contains(engine.map.get(pos))) update(pos);
}

bool Gstone::reads_loaded_land(NodePos pos) const {
  for (const BlockPos block : blocks_of(Area::around(pos, 2)))
    if (!engine.map.is_loaded(block.times(kBlockSize))) return false;
  return true;
}

// What a part was about to do is held in memory alone: a switch on its way, a torch or a wire waiting for its turn. It
// is lost when the part's block is unloaded or the world stops, so each part reads its input again when its block
// first wakes after loading, and acts on what it reads. One whose neighbourhood is not all loaded would read nothing
// there, and waits until it is.
void Gstone::wake(NodePos pos) {
  if (!reads_loaded_land(pos)) {
    asleep_.insert(pos);
    return;
  }
  const Member* member = engine.map.def(pos).extras.find<Member>();
  if (!member) return;
  engine.log.guard("circuit update", [&] { (member->on_wake ? member->on_wake : member->on_update)(pos); });
}

// A part left asleep is forgotten with its block, which wakes it again when it is back.
void Gstone::wake_those_left_asleep() {
  std::vector<NodePos> ready;
  std::erase_if(asleep_, [&](NodePos pos) {
    if (!engine.map.is_loaded(pos)) return true;
    if (!engine.map.is_active(pos) || !reads_loaded_land(pos)) return false;
    ready.push_back(pos);
    return true;
  });
  for (const NodePos pos : ready) wake(pos);
}

void Gstone::count_step() {
  if (++steps_ < TICKS) return;
  steps_ = 0;
  for (const auto& call : std::exchange(tick_queue_, {})) call();
}

}  // namespace hollowdeep::gstone
