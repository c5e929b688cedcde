#include "mods/ampforge/network/transport.h"

#include <memory_resource>
#include <unordered_set>

#include "mods/ampforge/framework/fields.h"
#include "mods/ampforge/network/blast.h"

namespace hollowdeep::ampforge {
namespace {

bool is_oversize(const Map& map, NodePos consumer, int amount) {
  return amount > get_node_field(map, consumer, kMaxPsize);
}

// A full consumer takes no part, unless the packet is large enough to blow it up.
bool takes_packet(const Map& map, NodePos consumer, int amount) {
  return electrics_of(map.def(consumer)) && (is_oversize(map, consumer, amount) || room_for_energy(map, consumer) > 0);
}

// Returns how much of the packet is used up.
int hand_over(Ampforge& a, NodePos consumer, int amount) {
  if (is_oversize(a.map, consumer, amount)) {
    blast_all(a.engine, consumer, 1);
    return amount;
  }
  const int taken = std::min(amount, room_for_energy(a.map, consumer));
  add_int(a.map.meta(consumer), "energy", taken);
  return taken;
}

// Packets stay whole, so a loss below 1 vanishes.
int after_loss(int amount, double loss) { return std::max(0, to_int(std::ceil(amount - loss))); }

Directions notdir(NodePos arrival) {
  Directions onward;
  for (const NodePos direction : adjlist)
    if (direction != -arrival) onward.push_back(direction);
  return onward;
}

// One packet's way through the cables. A node passes it on into one cable at most, so the way is a single line.
class Walk {
 public:
  explicit Walk(Ampforge& a) : a_(a) {}

  // Returns how much was delivered.
  int send(NodePos pos, NodePos direction, int amount) {
    while (amount > 0 && explored_.insert(pos).second) {
      Hop& hop = hops_.emplace_back(Hop{pos, amount > get_node_field(map_, pos, kMaxCurrent)});
      hop.held = after_loss(amount, current_loss_at(map_, pos));
      const std::optional<NodePos> onward = serve_neighbours(hop, direction);
      if (!onward) break;
      direction = *onward;
      pos += direction;
      amount = hop.held;
    }
    for (auto hop = hops_.rbegin(); hop != hops_.rend(); ++hop) leave(*hop);
    return delivered_;
  }

 private:
  struct Hop {
    NodePos pos;
    bool overloaded;
    int held = 0;  // what the consumers beside this node have not taken
  };

  struct Candidates {
    Directions consumers, cables;
  };

  // Consumers come first. Returns the way into the next cable, once none of them is left to take anything.
  // A packet that is used up is still offered once more, which moves the node's pointer on.
  std::optional<NodePos> serve_neighbours(Hop& hop, NodePos arrival) {
    const Node forwarder = map_.get(hop.pos);
    while (map_.get(hop.pos) == forwarder) {
      const auto [consumers, cables] = candidates(hop, arrival);
      if (consumers.empty()) return cables.empty() ? std::nullopt : std::optional(take_turn(hop.pos, cables));

      const int taken = hand_over(a_, hop.pos + take_turn(hop.pos, consumers), hop.held);
      if (taken < 1) break;
      delivered_ += taken;
      hop.held -= taken;
    }
    return std::nullopt;
  }

  Candidates candidates(const Hop& hop, NodePos arrival) const {
    const Electrics* electrics = electrics_of(map_.def(hop.pos));
    const Directions ways = electrics && electrics->can_go ? electrics->can_go(hop.pos, arrival) : notdir(arrival);

    Candidates found;
    for (const NodePos way : ways) {
      const Groups& groups = map_.def(hop.pos + way).groups;
      if (groups[kConsumer.key] == 1) {
        if (takes_packet(map_, hop.pos + way, hop.held)) found.consumers.push_back(way);
      } else if (groups[kConductor.key] == 1) {
        found.cables.push_back(way);
      }
    }
    return found;
  }

  // A node has one pointer for all its choices. It counts from 1, and holds the place that was chosen last.
  NodePos take_turn(NodePos pos, const Directions& ways) {
    NodeMeta& meta = map_.meta(pos);
    const int index = int(unsigned(meta.get_int("cdir")) % ways.size());
    meta.set_int("cdir", index + 1);
    return ways.begin()[index];
  }

  // A cable meters and melts only after the packet has gone through it.
  void leave(const Hop& hop) {
    if (map_.get(hop.pos).id == kAir || get_node_field(map_, hop.pos, kConductor) < 1) return;
    if (map_.read_meta(hop.pos).get_int("get_current") > 0) add_int(map_.meta(hop.pos), "current", hop.held);
    if (hop.overloaded) blast(a_.engine, hop.pos);
  }

  Ampforge& a_;
  Map& map_ = a_.map;
  std::pmr::monotonic_buffer_resource memory_;
  std::pmr::unordered_set<NodePos, NodePosHash> explored_{&memory_};
  std::vector<Hop> hops_;
  int delivered_ = 0;
};

}  // namespace

std::optional<int> send_packet(Ampforge& a, NodePos from, NodePos direction, int amount) {
  const NodePos target = from + direction;
  if (get_node_field(a.map, target, kConductor) > 0) {
    if (amount <= 0) return std::nullopt;
    return Walk(a).send(target, direction, amount);
  }
  if (get_node_field(a.map, target, kConsumer) <= 0 || !takes_packet(a.map, target, amount)) return std::nullopt;

  // What does not fit goes on from the source, as if that were a cable which the packet had just entered.
  const int taken = hand_over(a, target, amount);
  return taken + Walk(a).send(from, direction, amount - taken);
}

int send_packet_alldirs(Ampforge& a, NodePos from, int amount) {
  for (const NodePos direction : adjlist)
    if (const std::optional<int> delivered = send_packet(a, from, direction, amount)) return *delivered;
  return 0;
}

}  // namespace hollowdeep::ampforge
