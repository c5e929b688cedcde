/*
 * Registers an empty shelf and a full bookshelf, made of the same four outer boards with different
 * insides. The bookshelf also shows glyphs drifting towards an enchanting table. Its timer
 * replaces the particle spawner at each turn, and the spawner's id is kept in the node's metadata
 * so that a later turn, or digging, can remove it.
 */
#include "mods/default/blocks/blocks.h"
#include "mods/default/blocks/node_rows.h"
#include "mods/default/default.h"

namespace hollowdeep {
namespace {

constexpr std::string_view kPlanks = "blocks_woods_common.png";

// clang-format off
constexpr NodeRow kShelf{"default:shelf", "Bookshelf", {kPlanks}, choppy(22500), 4, {{"flammable", 3}}};
constexpr NodeRow kBookshelf{
    "default:bookshelf", "Bookshelf", {kPlanks, kPlanks, kPlanks, kPlanks, kPlanks, "textures_bookshelf_front.png"},
    choppy(22500), 4, {{"flammable", 3}}};
// clang-format on

// Boards are in 32nds. The case is the bottom, the top and the two sides.
constexpr Box kCase[] = {
    {{-16, -16, -16}, {16, -14, 16}},
    {{-16, 14, -16}, {16, 16, 16}},
    {{-16, -14, -16}, {-14, 16, 14}},
    {{14, -14, -16}, {16, 16, 14}},
};
// The board sticks out in front at -16, while the books begin two 32nds further back and fill the
// rest of the depth.
constexpr Box kBoardAndBooks[] = {{{-14, -2, -16}, {16, 2, 14}}, {{-16, -14, -14}, {16, 14, 16}}};
// A thinner board, and a back panel only two 32nds deep, which leaves the shelf open in front.
constexpr Box kBoardAndBack[] = {{{-14, -1, -14}, {14, 1, 14}}, {{-16, -14, 14}, {16, 14, 16}}};

NodeDef shelf_from(const NodeRow& row, std::span<const Box> inside) {
  // Copied into a vector because the inside boxes are appended to the shared case.
  std::vector<Box> boards(std::begin(kCase), std::end(kCase));
  boards.insert(boards.end(), inside.begin(), inside.end());

  NodeDef def = node_from(row, node_sound_wood_defaults());
  def.drawtype = Drawtype::nodebox;
  def.node_box = boxes_in(32, boards);
  def.param2 = Param2::facedir;
  def.light_passes = true;
  return def;
}

void stop_glyphs(Effects& effects, const NodeMeta& meta) {
  // 0 means that no spawner has been stored.
  if (const int spawner = meta.get_int("spawner")) effects.delete_spawner(spawner);
}

// Glyphs drift towards an enchanting table that is two nodes away, unless another stands nearer.
void renew_glyphs(Default& default_, NodePos pos, const NodeSet& tables) {
  Engine& engine = default_.engine;
  // The old spawner goes first, before any return below, so glyphs stop once the table has gone,
  // and its id is still there to be read.
  stop_glyphs(engine.effects, engine.map.read_meta(pos));

  const auto table = engine.map.find_near(pos, 2, tables);
  // A table within one node blocks the effect, and so does an empty glyph list, from which nothing
  // could be picked.
  if (!table || engine.map.find_near(pos, 1, tables) || default_.glyphs.empty()) return;

  constexpr Vec3 kSpread{1.3, 1.3, 1.3};
  constexpr Vec3 kDrift{0.1, 0.1, 0.1};
  // The upper acceleration is one unit long and points at the table: for a table two nodes along x
  // it is {1, 0, 0}. The lower bound stays near zero, so glyphs differ in how strongly they are
  // pulled.
  const int spawner = engine.effects.add_spawner({
      .texture = engine.random.pick(default_.glyphs),
      .amount = 5,
      .seconds = 4,
      .min = {.pos = pos.centre() - kSpread, .velocity = -kDrift, .acceleration = -kDrift, .size = 1},
      .max = {.pos = pos.centre() + kSpread, .velocity = kDrift, .acceleration = normalized(*table - pos), .size = 2},
  });
  engine.map.meta(pos).set_int("spawner", spawner);
}

// The enchanting table starts and stops the timer.
NodeDef bookshelf(Default& default_) {
  NodeDef def = shelf_from(kBookshelf, kBoardAndBooks);
  // The set of table nodes is looked up once, at registration, and kept by the handler.
  def.on_timer = [&default_, tables = default_.engine.items.nodes({"default:enchantment_table"})](NodePos pos, double) {
    renew_glyphs(default_, pos, tables);
    return true;
  };
  // The node has already been dug here, so the spawner id comes from the old metadata that is
  // passed in.
  def.after_dig_node = [&effects = default_.engine.effects](NodePos, Node, const NodeMeta& old_meta, Object*) {
    stop_glyphs(effects, old_meta);
  };
  return def;
}

}  // namespace

void register_shelves(Default& default_) {
  register_node(default_.engine, bookshelf(default_));
  register_node(default_.engine, shelf_from(kShelf, kBoardAndBack));
}

}  // namespace hollowdeep
