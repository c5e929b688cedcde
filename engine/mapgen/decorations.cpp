/*
 * Scatters plants and structures over the surface by drawing spots square by square and testing
 * each against the ground, the biome and the room around it. The constructor turns definitions
 * into rows with resolved nodes and measures how far they reach. Both placing methods then run a
 * short-lived pass over those rows in order, so a later row meets what an earlier one has placed.
 * On new land a spot is judged by the computed columns and only the writing looks at the buffer;
 * within existing land the buffer also supplies the ground.
 */
#include "engine/mapgen/decorations.h"

#include <algorithm>

#include "engine/map/voxel_buffer.h"
#include "engine/mapgen/draws.h"

namespace hollowdeep {
namespace {

// Rounds down, not towards zero: with a side of 16, coordinate -1 falls in square -1, where
// integer division would merge it into square 0.
int square_of(int coordinate, int side) { return int(std::floor(double(coordinate) / side)); }

bool is_open(const NodeDef& node) { return node.drawtype == Drawtype::airlike && node.id != kIgnore; }

bool is_plant(const NodeDef& node) {
  return node.drawtype == Drawtype::plantlike || node.drawtype == Drawtype::plantlike_displaced;
}

}  // namespace

// Holds a pointer to its definition, which must therefore outlive it. When there are pieces, they
// are placed and the choices are ignored.
struct Decorations::Row {
  struct Piece {
    NodePos offset;  // from the ground
    Node node;
    int chance;
  };

  Row(const DecorationDef& def, const Items& items) : def(&def), place_on(items.nodes(def.place_on)) {
    if (!def.next_to.empty()) next_to = items.nodes({def.next_to});
    // Unknown names are dropped. A row left with neither choices nor pieces is skipped by
    // can_appear.
    for (const std::string& name : def.nodes)
      if (const NodeDef* node = items.find_node(name)) choices.push_back({node->id});
    if (def.structure) take_pieces(*def.structure, items);
  }

  // Walks the cells in step with the positions of the bounds, so both must run in the same order.
  // Air and ignore become no pieces and so erase nothing.
  void take_pieces(const Schematic& structure, const Items& items) {
    bounds = structure.standing_on({});
    const std::vector<Node> nodes = structure.legend_nodes(items);
    auto cell = structure.cells.begin();
    for (NodePos offset : bounds) {
      const std::uint32_t entry = *cell++;
      if (nodes[entry].id != kAir && nodes[entry].id != kIgnore)
        pieces.push_back({offset, nodes[entry], structure.legend[entry].chance});
    }
  }

  // The furthest the structure extends sideways from its root: x from -2 to 2 and z from -3 to 3
  // give 3. Height is left out, since columns are only needed sideways.
  int reach() const { return std::max({-bounds.min.x, -bounds.min.z, bounds.max.x, bounds.max.z}); }

  bool grows_in(const Biome& biome) const {
    return def->biomes.empty() || std::ranges::find(def->biomes, biome.def->name) != def->biomes.end();
  }

  const DecorationDef* def;
  NodeSet place_on;
  std::optional<NodeSet> next_to;
  std::vector<Node> choices;
  std::vector<Piece> pieces;
  Area bounds{{0, 1, 0}, {0, 1, 0}};  // from the ground
};

class Decorations::Pass {
 public:
  Pass(const Items& items, VoxelBuffer& buffer, const ColumnGrid& columns, bool new_land)
      : items_(items), buffer_(buffer), columns_(columns), new_land_(new_land) {
    for (const Column& column : columns.all())
      if (std::ranges::find(biomes_, column.biome) == biomes_.end()) biomes_.push_back(column.biome);
  }

  void run(std::span<const Row> rows, std::uint64_t seed) {
    for (const Row& row : rows) {
      // Mixed before the row can be skipped, so a row that cannot appear in one buffer leaves the
      // seeds of later rows unchanged there. Inserting a row in the list does change those after
      // it.
      seed = mix_seed(seed, 0);
      const std::vector<const Biome*> homes = homes_of(row);
      if (can_appear(row, homes)) scatter(row, homes, seed);
    }
  }

 private:
  // The biomes of this buffer that the row grows in. Their names are compared here, and not again for each column.
  std::vector<const Biome*> homes_of(const Row& row) const {
    std::vector<const Biome*> homes;
    for (const Biome* biome : biomes_)
      if (row.grows_in(*biome)) homes.push_back(biome);
    return homes;
  }

  static bool can_appear(const Row& row, std::span<const Biome* const> homes) {
    if (row.choices.empty() && row.pieces.empty()) return false;
    return std::ranges::any_of(homes, [&](const Biome* biome) {
      const Column sample{.biome = biome};
      return row.place_on.contains(sample.node_at(sample.ground()));
    });
  }

  // Squares are counted from the map's origin and tried whole, so every buffer sees the same draws in the same order.
  void scatter(const Row& row, std::span<const Biome* const> homes, std::uint64_t seed) {
    // A root outside the buffer can still reach into it, so spots are drawn for the wider area.
    const Area near = buffer_.area().grown(row.reach());
    const int side = std::max(row.def->cell_side, 1);
    const Area squares{{square_of(near.min.x, side), 0, square_of(near.min.z, side)},
                       {square_of(near.max.x, side), 0, square_of(near.max.z, side)}};
    for (NodePos square : squares) {
      Random random(seed_at(seed, Draws::decorations, square));
      // With a side of 16 and a ratio of 0.01 the amount is 2.56: two tries, or three in about 56
      // of 100 squares.
      for (int tries = rounded_at_random(side * side * row.def->fill_ratio, random); tries > 0; --tries) {
        const NodePos spot = square.times(side) + NodePos{random.between(0, side - 1), 0, random.between(0, side - 1)};
        // Drawn even for spots that are then passed over, so that the following tries stay the
        // same for every buffer. What a placement draws comes from this seed and cannot disturb
        // the square's sequence.
        const std::uint64_t own_seed = random.bits();
        // The spot has y 0 and is lifted to the area's lowest layer, so only x and z decide.
        if (near.contains(spot.above(near.min.y))) try_column(row, homes, spot.x, spot.z, own_seed);
      }
    }
  }

  void try_column(const Row& row, std::span<const Biome* const> homes, int x, int z, std::uint64_t seed) {
    const Column& column = columns_.at(x, z);
    const NodePos ground{x, column.ground(), z};
    if (!has_room(row, ground) || !has_footing(row, column, ground)) return;
    if (std::ranges::find(homes, column.biome) == homes.end()) return;

    Random random(seed);
    if (row.pieces.empty()) {
      Node& node = buffer_[ground.above()];
      if (is_open(items_.def(node))) node = random.pick(row.choices);
      return;
    }
    for (const Row::Piece& piece : row.pieces) {
      const NodePos pos = ground + piece.offset;
      // Drawn before the buffer is read, so that two chunks sharing a structure agree on its
      // pieces whatever stands in either.
      if (!Schematic::is_drawn(piece.chance, random)) continue;
      const NodeDef& old = items_.def(buffer_.get(pos));
      if (is_plant(old) || gives_way(old, items_.def(piece.node))) buffer_.set(pos, piece.node);
    }
  }

  bool has_room(const Row& row, NodePos ground) const {
    const Area bounds = row.bounds.moved(ground);
    const Area inside = bounds.clipped_to(buffer_.area());
    // On new land any overlap will do, as the neighbour places the rest. For a single node,
    // overlap means that its cell is inside, which the direct access in try_column relies on.
    if (new_land_ ? inside.empty() : inside != bounds) return false;
    // A structure reaching 2 nodes must be rooted more than 22 from the origin, so that no part
    // enters the glade. Single nodes only avoid the column at x 0, z 0.
    const int kept_clear = row.pieces.empty() ? 0 : Landscape::kGladeRadius + row.reach();
    return length(ground.below(ground.y)) > kept_clear;
  }

  bool has_footing(const Row& row, const Column& column, NodePos ground) const {
    // Whether a cave has taken the ground cannot be told from outside its chunk.
    if (new_land_ && column.cave_mouth) return false;
    if (!row.def->heights.holds(ground.y) || !row.place_on.contains(land_at(ground))) return false;
    // Asks the column in both modes, so ground that the column covers with water is refused.
    if (!is_open(items_.def(column.node_at(ground.y + 1)))) return false;
    if (!row.next_to) return true;
    for (NodePos pos : Area::around(ground, 1))
      if (row.next_to->contains(land_at(pos))) return true;
    return false;
  }

  Node land_at(NodePos pos) const { return new_land_ ? columns_.at(pos.x, pos.z).node_at(pos.y) : buffer_.get(pos); }

  const Items& items_;
  VoxelBuffer& buffer_;
  const ColumnGrid& columns_;
  bool new_land_;
  std::vector<const Biome*> biomes_;
};

Decorations::Decorations(std::span<const DecorationDef> defs, const Items& items) : items_(items) {
  for (const DecorationDef& def : defs) {
    const Row& row = rows_.emplace_back(def, items);
    // One more than the reach, because next_to also looks at the columns beside a root at the very
    // edge.
    margin_ = std::max(margin_, row.reach() + 1);
    tallest_ = std::max(tallest_, row.bounds.max.y);
  }
}

Decorations::~Decorations() = default;

void Decorations::place_on_new_land(VoxelBuffer& buffer, const ColumnGrid& columns, std::uint64_t seed) const {
  Pass(items_, buffer, columns, true).run(rows_, seed);
}

void Decorations::place_within(VoxelBuffer& buffer, const ColumnGrid& columns, std::uint64_t seed) const {
  Pass(items_, buffer, columns, false).run(rows_, seed);
}

}  // namespace hollowdeep
