/*
 * Carves abandoned mine corridors into some of the deep chunks. MineShafts picks the chunks by
 * height, by a draw for their column and by whether they were carved before in this run. For a
 * chosen chunk it draws a first corridor and hands a buffer to ShaftCarver, which carves it
 * section by section and then its branches, recursively. All the carving draws come from one
 * Random, so changing the order or number of draws changes the corridors of a given map seed.
 */
#include <algorithm>

#include "engine/map/voxel_buffer.h"
#include "engine/mapgen/draws.h"
#include "engine/mapgen/mapgen.h"
#include "mods/default/functions/positions.h"
#include "mods/default/mapgen/mapgen.h"

namespace hollowdeep {
namespace {

constexpr int kSectionLength = 8;
// The corridors of a chunk follow from the map seed and the chunk alone, whatever was generated before it.
constexpr std::int64_t kCarvingSalt = 0x73686166;
constexpr double kLeastBranchDistance = 250;

struct Corridor {
  NodePos start;
  int facing;  // 0 to 3 for +z, +x, -z, -x
  int sections;

  NodePos ahead() const { return get_facedir_dir(facing); }
  // The absolute values keep this offset positive, so that in build_frame floor - across is the
  // lower corner of the beam and floor + across the upper one.
  NodePos across() const { return {std::abs(ahead().z), 0, std::abs(ahead().x)}; }
  // These corridors begin a whole section away from their start, and one frame of each section stands behind it.
  bool runs_backwards() const { return facing >= 2; }
  // Sections count from 0.
  NodePos base_of(int section) const { return start + ahead().times(kSectionLength * (section + runs_backwards())); }
};

// Carves into one chunk; corridors end at its edge.
class ShaftCarver {
 public:
  ShaftCarver(VoxelBuffer& buffer, const Items& items, Random& random)
      : buffer_(buffer),
        random_(random),
        wood_(items.node("default:wood")),
        fence_(items.node("zupanes:wooden_0")),
        cobweb_(items.node("default:cobweb")),
        torch_(items.node("default:torch")),
        rail_(items.node("default:rail")) {}

  void generate_shaft(const Corridor& corridor, int depth) {
    // Drawn before the carving, which uses the same Random. The branches are carved after their
    // parent and so cut through its frames where they meet.
    const std::vector<Corridor> branches = draw_branches(corridor, depth);
    for (int section = 0; section < corridor.sections; ++section) carve_section(corridor, corridor.base_of(section));
    for (const Corridor& branch : branches) generate_shaft(branch, depth - 1);
  }

 private:
  std::vector<Corridor> draw_branches(const Corridor& corridor, int tries) {
    std::vector<Corridor> kept;
    for (; tries > 0; --tries) {
      // A turn of 3 is a quarter turn the other way: facing 0 becomes 3, or 1 with a turn of 1.
      const int turn = random_.one_in(2) ? 3 : 1;
      // Branches begin in the nearer half, but not at section 0. With a single section the draw is
      // 1, just past the carved part.
      const NodePos start = corridor.base_of(random_.between(1, (corridor.sections + 1) / 2));
      const auto is_near = [&](const Corridor& other) { return distance(start, other.start) < kLeastBranchDistance; };
      // The first try meets an empty list and is kept. With at most 20 sections the starts lie no
      // more than 9 * 8 = 72 nodes apart, so later tries are turned down but still use up draws. A
      // depth of 3 thus gives a chain of four corridors.
      if (std::ranges::none_of(kept, is_near))
        kept.push_back({start, (corridor.facing + turn) % 4, random_.between(1, 20)});
    }
    return kept;
  }

  void carve_section(const Corridor& corridor, NodePos base) {
    for (int along = 0; along < kSectionLength; ++along) {
      for (int side = -1; side <= 1; ++side) {
        const NodePos floor = base + corridor.ahead().times(along) + corridor.across().times(side);
        bridge_gap(floor);
        for (int level = 1; level <= 3; ++level) buffer_.set(floor.above(level), dressing(corridor, side, level));
      }
    }
    // The frames come after the carving, which would clear them. The one at -7 stands in the
    // preceding section, at its offset 1, and that section is already carved.
    for (int along : {3, corridor.runs_backwards() ? -7 : 7})
      build_frame(base + corridor.ahead().times(along), corridor.across());
  }

  void bridge_gap(NodePos floor) {
    if (!buffer_.area().contains(floor.below())) return;
    // Looks at the node under the floor, not at the floor itself: planks are laid over a hollow,
    // while over solid ground the floor stays as it is.
    const ContentId under = buffer_[floor.below()].id;
    if (under == kAir || under == kIgnore) buffer_.set(floor, wood_);
  }

  // A failed draw returns an empty node, and that is what hollows out the corridor.
  Node dressing(const Corridor& corridor, int side, int level) {
    if (level == 3) return at_chance(cobweb_, 29, 100);
    if (level == 2) return side == 0 ? Node{} : at_chance(cobweb_, 4, 100);
    if (side == 0) return at_chance(rail_, 39, 100);
    const Node on_wall{torch_.id, 0, std::uint8_t(dir_to_wallmounted(corridor.across().times(side)))};
    // 4 in 200 is 2%, and 10 in 200 is 5% for corridors towards -x.
    return at_chance(on_wall, corridor.ahead().x < 0 ? 10 : 4, 200);
  }

  Node at_chance(Node node, int chances, int out_of) { return random_.between(1, out_of) <= chances ? node : Node{}; }

  void build_frame(NodePos floor, NodePos across) {
    // The posts stand at the sides only, which leaves the middle and its rail clear under the
    // beam.
    for (NodePos foot : {floor - across, floor + across}) buffer_.fill({foot.above(1), foot.above(2)}, fence_);
    buffer_.fill({floor.above(3) - across, floor.above(3) + across}, wood_);
  }

  VoxelBuffer& buffer_;
  Random& random_;
  Node wood_, fence_, cobweb_, torch_, rail_;
};

class MineShafts {
 public:
  explicit MineShafts(Engine& engine)
      : engine_(engine),
        lower_limit_(engine.settings.get_number("shafts_start_altitude").value_or(-500)),
        upper_limit_(engine.settings.get_number("shafts_end_altitude").value_or(-30)) {}

  void set_map_seed(std::uint64_t seed) { map_seed_ = seed; }

  void on_generated(const Chunk& generated) {
    const Area& chunk = generated.area;
    if (!check_chunk(chunk)) return;
    // Remembers a spot inside the chunk, so that check_chunk refuses the chunk if it is generated
    // again in this run.
    shafts_.push_back(chunk.min + NodePos{10, 10, 10});

    Random random(mix_seed(generated.seed, kCarvingSalt));
    // The braces fix the order of the draws from left to right. Starting one above the lowest
    // layer keeps the node under the floor inside the chunk's height.
    const Corridor first{node_in({chunk.min + NodePos{1, 1, 1}, chunk.max}, random), random.between(0, 3),
                         random.between(1, 10)};
    VoxelBuffer buffer(engine_.map, chunk);
    ShaftCarver(buffer, engine_.items, random).generate_shaft(first, 3);
    buffer.write_to(engine_.map);
  }

 private:
  bool check_chunk(const Area& chunk) const {
    if (chunk.max.y >= upper_limit_ || chunk.min.y <= lower_limit_) return false;
    if (std::ranges::any_of(shafts_, [&](NodePos shaft) { return chunk.contains(shaft); })) return false;
    // 60 in 400, or 15% of the columns.
    return Random(get_bseed(chunk.min)).between(1, 400) <= 60;
  }

  // Height plays no part, so the chunks of one column all get shafts or none does.
  std::uint64_t get_bseed(NodePos corner) const {
    // For a corner at x 48, z -32 this is 3 - 278 = -275; the unsigned sum wraps, so the seed is
    // lowered by 275.
    const double offset = std::floor(3.0 * corner.x / 37) + std::floor(547.0 * corner.z / 63);
    return map_seed_ + std::uint64_t(std::int64_t(offset));
  }

  Engine& engine_;
  double lower_limit_, upper_limit_;
  std::uint64_t map_seed_ = 0;
  std::vector<NodePos> shafts_;  // one in each chunk that got shafts in this run
};

}  // namespace

void register_mine_shafts(Engine& engine) {
  // Shared by both hooks, which keep it alive. The init hook must run before the first chunk, or
  // the column draws would use seed 0.
  const auto shafts = std::make_shared<MineShafts>(engine);
  engine.mapgen.on_init([shafts](std::uint64_t seed) { shafts->set_map_seed(seed); });
  engine.mapgen.on_generated([shafts](const Chunk& chunk) { shafts->on_generated(chunk); });
}

}  // namespace hollowdeep
