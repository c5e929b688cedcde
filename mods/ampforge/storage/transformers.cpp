/*
 * Registers three transformers, one node type per row of a constant table. Each row shapes the
 * node definition and also drives the rule that the map runs on the placed node. That rule reads a
 * flag in the node's meta and either sends a large packet towards the front or offers a small one
 * to the other sides. Construction and the effector actions write the flag that the rule reads, so
 * all of them must build its key with mode_flag.
 */
#include "mods/ampforge/framework/bases.h"
#include "mods/ampforge/network/transport.h"
#include "mods/ampforge/storage/storage.h"

namespace hollowdeep::ampforge {
namespace {

struct TransformerRow {
  std::string_view low, high;  // the voltages of its sides and of its front, as the id and the images name them
  std::string_view description;
  int max_energy, max_psize;
  // step_up is four times step_down in every row, such as 128 and 32 for LV.
  int step_up, step_down;  // packet sizes
  std::string_view summary;
};

// The callbacks registered below keep references to these rows, so the table has to live as long
// as the engine uses them. As a namespace constant it does.
constexpr TransformerRow kTransformers[] = {
    {"lv", "mv", "LV Transformer", 2560, 128, 128, 32, "Low voltage transformer for ramping up or down electricity."},
    {"mv", "hv", "MV Transformer", 10240, 512, 512, 128,
     "Medium voltage transformer for ramping up or down electricity."},
    {"hv", "ev", "HV Transformer", 40960, 1'000'000'000, 2048, 512,
     "High voltage transformer for ramping up or down electricity.\n"
     "Only thing capable of handling any size packet of electricity."},
};

// In meta: 0 steps up, anything else steps down.
std::string mode_flag(const TransformerRow& row) { return cat("send_", row.low); }

// The whole packet is paid for once a neighbour takes part, whatever the network delivers.
void send_alldirs_except(Ampforge& a, NodePos pos, NodePos front, int packet) {
  // A store that can't cover the whole packet sends nothing: an LV transformer steps down with 32
  // units but not with 31.
  if (stored_energy(a.map, pos) < packet) return;
  const Node transformer = a.map.get(pos);
  for (const NodePos direction : adjlist) {
    // The first side that takes part ends the loop, so one run sends at most one packet and the
    // order of adjlist decides who comes first.
    if (direction == front || !send_packet(a, pos, direction, packet)) continue;
    // Sending can change the map, so the node is compared with the one read before the loop.
    // Without that, the energy could be taken from the meta of whatever replaced it.
    if (a.map.get(pos) == transformer) add_int(a.map.meta(pos), "energy", -packet);
    return;
  }
}

void run_transformer(Ampforge& a, NodePos pos, Node node, const TransformerRow& row) {
  const NodePos front = param22dir(node.param2);
  if (a.map.read_meta(pos).get_int(mode_flag(row)) == 0) {
    storage::send(a, pos, row.step_up, front);
  } else {
    send_alldirs_except(a, pos, front, row.step_down);
  }
}

void register_transformer(Ampforge& a, const TransformerRow& row) {
  constexpr GroupList kGroups{{"energy", 1}, {"energy_consumer", 1}};
  const std::string name = cat(row.low, "_transformer");
  const auto image = [&](std::string_view voltage) { return cat("duvra_", name, '_', voltage, ".png"); };
  const auto mode_setter = [&](int mode) {
    return [&a, &row, mode](NodePos pos) { a.map.meta(pos).set_int(mode_flag(row), mode); };
  };

  NodeDef def = node_from({cat("ampforge:", name), row.description, {}, cracky(15000 + iron_id), 0, kGroups});
  def.tiles = output_tiles(image(row.low), image(row.high));
  face_placer(def);
  document(def, row.summary);
  def.extras.set(Electrics{.max_energy = row.max_energy, .max_psize = row.max_psize});
  def.extras.set(Effector{.action_on = mode_setter(1), .action_off = mode_setter(0)});
  // The flag setter for 0 is reused here, so a new transformer starts empty and stepping up, as
  // after action_off.
  def.on_construct = [&a, step_up = mode_setter(0)](NodePos pos) {
    a.map.meta(pos).set_int("energy", 0);
    step_up(pos);
  };
  register_node(a.engine, def);

  const auto run = [&a, &row](NodePos pos, Node node) { run_transformer(a, pos, node, row); };
  a.map.register_rule({.nodes = {def.name}, .action = run});
}

}  // namespace

void register_transformers(Ampforge& a) {
  for (const TransformerRow& row : kTransformers) register_transformer(a, row);
}

}  // namespace hollowdeep::ampforge
