#include "mods/nether/portals.h"

#include "mods/default/blocks/node_rows.h"
#include "mods/default/functions/dig_permission.h"
#include "mods/nether/frames.h"

namespace hollowdeep::nether {
namespace {

constexpr double kWait = 5;  // between two looks for travellers, and from being found to being carried
constexpr NodePos kStepOut{1, 0, 1};

NodeDef portal_node() {
  NodeDef def = node_from(
      {.id = kPortal, .description = "Nether Portal", .groups = {{"not_in_creative_inventory", 1}}, .drop = kNoDrop});
  def.tiles.assign(4, "nether_transparent.png");
  def.tiles.resize(6, Tile("blocks_portals_nether.png", Tile::Animation{32, 32, 0.5}));
  def.drawtype = Drawtype::nodebox;
  def.node_box.fixed = {{{-0.5, -0.5, -0.1}, {0.5, 0.5, 0.1}}};
  def.param2 = Param2::facedir;
  def.use_texture_alpha = def.light_passes = def.sunlight_propagates = true;
  def.alpha = 192;
  def.light_source = 5;
  def.walkable = def.pointable = false;
  def.post_effect_color = {180, 128, 0, 28};
  return def;
}

// A lit frame takes its two corners whatever stands there, so the lighter digs each that holds more than air, a node
// that one builds into or the obsidian of the rim, and must be one who may.
bool may_take_corners(Default& d, Player& lighter, const Area& frame) {
  const Map& map = d.engine.map;
  for (const NodePos corner : {frame.min, frame.max}) {
    const NodeDef& def = map.def(corner);
    if (def.id != kAir && !def.buildable_to && !map.is(corner, kObsidian) && !may_dig(d, lighter, corner, def))
      return false;
  }
  return true;
}

// What a corner held falls out, as from a chest or a furnace that is dug.
void empty_corners(Engine& engine, const Area& frame) {
  for (const NodePos corner : {frame.min, frame.max}) spill_lists(engine, corner, engine.map.read_meta(corner));
}

ItemDef lighting_fragment(Default& d) {
  ItemDef def = item_from({"default:uys_crystal_fragment", "UYS Crystal Fragment", "items_crystals_uys_fragment.png"});
  def.on_place = [&d, &engine = d.engine](ItemStack& stack, Player& placer, const Pointed& pointed) {
    if (!pointed.is_node() || !engine.map.is(pointed.under, kObsidian)) return;
    if (!engine.actions.may_place(placer, pointed.above)) return;
    const std::optional<Area> frame = unlit_frame(engine.map, pointed.under);
    if (!frame || !may_place_all(engine.actions, placer, *frame) || !may_take_corners(d, placer, *frame)) return;
    empty_corners(engine, *frame);
    light_frame(engine, *frame, pointed.under);
    stack.take();
  };
  return def;
}

void sparkle(Effects& effects, Vec3 centre) {
  constexpr Vec3 kSpread{0.25, 0.25, 0.25}, kSpeed{0.8, 0.8, 0.8};
  effects.add_spawner({.texture = "particles_nether.png",
                       .amount = 32,
                       .seconds = 4,
                       .min = {.pos = centre - kSpread, .velocity = -kSpeed, .life = 0.5, .size = 1},
                       .max = {.pos = centre + kSpread, .velocity = kSpeed, .life = 1, .size = 2}});
}

class Journeys {
 public:
  explicit Journeys(Default& d) : d_(d) {}

  void operator()(NodePos portal, Node) {
    sparkle(engine_.effects, portal);
    for (Player* player : engine_.objects.players_within(portal, 1)) {
      const std::optional<NodePos> target = target_at(engine_.map, portal);
      if (target && !glimpsing_.contains(player->id())) set_out(*player, portal, *target);
    }
  }

 private:
  // The player is shown the far side for one step, which has the land there made ready.
  void set_out(Player& player, NodePos portal, NodePos target) {
    const Vec3 home = player.pos();
    glimpsing_.insert(player.id());
    // One who dies on the threshold stays there, and neither this frame nor the rest of it sends her anywhere.
    const bool went = player.set_pos(target);
    engine_.after(0, [this, id = player.id(), home, went] {
      glimpsing_.erase(id);
      if (Player* traveller = engine_.objects.player(id); traveller && went) traveller->set_pos(home);
    });
    if (!went) return;

    engine_.map.force_load(target);
    if (engine_.map.is_loaded(target) && !engine_.map.is(target, kPortal)) {
      engine_.log.print(cat("building portal for ", player.name(), "..."));
      build_portal(engine_, target, portal);
    }

    engine_.after(kWait, player, [this, target](Player& traveller) {
      if (engine_.map.is(node_at(raised(traveller.pos(), 0.1)), kPortal)) step_out(traveller, target);
    });
  }

  // What withstands a blast stands through the clearing of the far frame's place, and may stand where she would step
  // out: she steps out beside it instead, a node further on from the frame or along it, where she can get to from its
  // opening. Where she can get to no such place (a frame built against the wall of another's room), she steps out on
  // its other side, and where neither has room for her, she stays in its opening.
  void step_out(Player& traveller, NodePos target) const {
    const bool along_z =
        engine_.map.is(target + NodePos{0, 0, 1}, kPortal) || engine_.map.is(target + NodePos{0, 0, -1}, kPortal);
    const NodePos front = target + kStepOut, back = target + (along_z ? NodePos{-1, 0, 1} : NodePos{1, 0, -1});
    // Behind either column of the opening, as a tunnel one node wide may end behind one of them.
    const Area behind = along_z ? Area{target - NodePos{2, 0, 0}, target + NodePos{-1, 1, 1}}
                                : Area{target - NodePos{0, 0, 2}, target + NodePos{1, 1, -1}};
    const struct {
      NodePos out;
      Area side;
      bool must_stand;  // the way in front is the one she has always taken, over a drop or not
    } ways[] = {
        {front, {front, front + NodePos{1, 1, 1}}, false}, {back, behind, true}, {target, {target, target}, true}};
    const Footing& footing = engine_.objects.footing();
    for (const auto& way : ways) {
      const std::optional<Vec3> room = engine_.objects.room_near(traveller, way.out, way.side, target);
      if (room && (!way.must_stand || footing.stands_unhurt(traveller.body().box, *room))) {
        traveller.set_pos(*room);
        return;
      }
    }
    traveller.set_pos(front);  // into whatever stands there, as she always was before there was room to look for
  }

  Default& d_;
  Engine& engine_ = d_.engine;
  std::set<ObjectId> glimpsing_;  // the far frame must not send these off on a journey of its own
};

}  // namespace

void register_portals(Default& d) {
  Engine& engine = d.engine;
  register_node(engine, portal_node());
  register_item(engine, lighting_fragment(d));
  engine.items.override_node(
      kObsidian, [&engine](NodeDef& def) { def.on_destruct = std::bind_front(switch_off, std::ref(engine)); });
  engine.map.register_rule({.nodes = {std::string(kPortal)}, .interval = kWait, .action = Journeys(d)});
}

}  // namespace hollowdeep::nether
