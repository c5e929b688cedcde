#include "engine/server/rightclick.h"
#include "mods/default/default.h"
#include "mods/default/functions/on_moved.h"
#include "mods/gstone/parts.h"
#include "mods/gstone/piston_moves.h"

namespace hollowdeep::gstone {
namespace {

struct PistonKind {
  std::string_view description, retracted, extended, pusher, face;
  bool sticky;
};

constexpr PistonKind kKinds[] = {
    {"Piston", "gstone:piston_off", "gstone:piston_on", "gstone:piston_pusher", "pusher_front", false},
    {"Sticky piston", "gstone:piston_off_sticky", "gstone:piston_on_sticky", "gstone:piston_pusher_sticky",
     "pusher_front_sticky", true},
};

// In sixteenths of a node. The rod reaches into the room that the body leaves at its front.
constexpr Box kBody[] = {{{-8, -8, -5}, {8, 8, 8}}};
constexpr Box kRodAndPlate[] = {{{-2, -2, -5}, {2, 2, 11}}, {{-8, -8, -8}, {8, 8, -5}}};

// A piston faces the player who placed it.
NodePos push_direction(Node node) { return -facedir_to_dir(node.param2); }

class Piston {
 public:
  Piston(Gstone& gstone, const Default& default_, const PistonKind& kind)
      : gstone_(gstone), default_(default_), kind_(kind) {}

  void check_extension(NodePos pos) const {
    const Node node = map_.get(pos);
    const NodePos back = pos - push_direction(node);
    const bool signalled = gstone_.get_level(pos) > 0, solid_back = is_full_cube(map_.def(back));
    engine_.after(0, [=, *this] {
      if (map_.get(pos) != node) return;
      const bool from_back = solid_back && fed_through(back);
      if (!signalled && !from_back) return;
      extend(pos);
      // A signal that ended before the push (a lever that fell off, or was flipped back) told the piston so while it
      // was still in, so it asks again once it is out.
      if (!from_back && map_.get(pos).id == extended_) check_retraction(pos);
    });
  }

  // An extended piston reads its inputs as its extension read them, so the signal into the block behind it that pushed
  // it out keeps it out, whatever else updates it: a block put beside it, or its land waking.
  void check_retraction(NodePos pos) const {
    const Node node = map_.get(pos);
    const NodePos direction = push_direction(node), back = pos - direction, front = pos + direction;
    if (gstone_.get_level(pos) > 0 || (is_full_cube(map_.def(back)) && fed_through(back))) return;
    gstone_.switch_form(pos, extended_, retracted_);
    if (map_.get(front).id != kAir && !holds(front, pusher_, node)) return;

    kind_.sticky ? pull_node(default_, front + direction, front) : void(map_.set(front, Node{kAir}));
    gstone_.update((kind_.sticky ? front + direction : front).above());
  }

  void place_retracted(ItemStack& stack, Player& player, const Pointed& pointed) const {
    if (run_rightclick_action(map_, stack, player, pointed) || !may_place(player, pointed)) return;
    map_.set(pointed.above, facing_away(retracted_, player));
    if (gstone_.get_level(pointed.above) > 0) extend(pointed.above);
    stack.take();
  }

  void place_extended(ItemStack& stack, Player& player, const Pointed& pointed) const {
    if (run_rightclick_action(map_, stack, player, pointed) || !may_place(player, pointed)) return;
    const Node body = facing_away(extended_, player);
    const NodePos front = pointed.above + push_direction(body);
    if (map_.get(front).id != kAir || !default_.engine.actions.may_place(player, front)) return;
    map_.set(pointed.above, body);
    map_.set(front, facing_away(pusher_, player));
    stack.take();
  }

  // The two halves are one piston, and give one item. An after-dig action would leave a step in which to dig both.
  void remove_other_half(NodePos pos, Node dug, Object*) const {
    if (const auto other = other_half(pos, dug)) engine_.actions.remove_node(*other);
  }

  std::optional<NodePos> other_half(NodePos pos) const { return other_half(pos, map_.get(pos)); }

 private:
  // A solid block behind the piston passes on a full signal that reaches it.
  bool fed_through(NodePos back) const { return gstone_.get_level(back) >= kFullLevel - 1; }

  void extend(NodePos pos) const {
    const Node node = map_.get(pos);
    const NodePos direction = push_direction(node);
    if (node.id == retracted_ && push_row(default_, pos + direction, direction, Node{pusher_, 0, node.param2}))
      gstone_.switch_form(pos, retracted_, extended_);
  }

  bool may_place(Player& player, const Pointed& pointed) const {
    return pointed.is_node() && map_.is_loaded(pointed.above) && map_.def(pointed.above).buildable_to &&
           default_.engine.actions.may_place(player, pointed.above);
  }

  std::optional<NodePos> other_half(NodePos pos, Node half) const {
    if (half.id != extended_ && half.id != pusher_) return std::nullopt;
    const bool body = half.id == extended_;
    const NodePos other = body ? pos + push_direction(half) : pos - push_direction(half);
    if (!holds(other, body ? pusher_ : extended_, half)) return std::nullopt;
    return other;
  }

  bool holds(NodePos pos, ContentId half, Node partner) const {
    return map_.get(pos).id == half && map_.get(pos).param2 == partner.param2;
  }

  static Node facing_away(ContentId id, const Player& player) {
    return {id, 0, std::uint8_t(dir_to_facedir(player.look_dir(), true))};
  }

  Gstone& gstone_;
  const Default& default_;
  const PistonKind& kind_;
  Engine& engine_ = gstone_.engine;
  Map& map_ = engine_.map;
  ContentId retracted_ = engine_.items.id(kind_.retracted), extended_ = engine_.items.id(kind_.extended),
            pusher_ = engine_.items.id(kind_.pusher);
};

std::string picture(std::string_view part, std::string_view side = {}) {
  return cat("textures_gstone_piston_", part, side, ".png");
}

NodeDef piston_from(std::string_view id, const PistonKind& kind, std::string_view part, std::string_view front,
                    std::span<const Box> boxes) {
  NodeDef def = part_from({id, "", {}, cracky(8000), 0, {kHidden}, kind.retracted}, Drawtype::nodebox);
  for (const char* side : {"top", "bottom", "left", "right", "back"}) def.tiles.push_back(picture(part, side));
  def.tiles.push_back(picture(front));
  def.param2 = Param2::facedir;
  def.node_box = def.selection_box = boxes_in(16, boxes);
  return def;
}

void register_piston(Gstone& gstone, const Default& default_, const PistonKind& kind) {
  const Piston piston(gstone, default_, kind);

  NodeDef retracted = piston_from(kind.retracted, kind, "", kind.face, {});
  retracted.description = kind.description;
  retracted.groups.erase(kHidden.group);
  retracted.sounds = node_sound_wood_defaults();
  retracted.on_place = std::bind_front(&Piston::place_retracted, piston);
  retracted.extras.set(Member{std::bind_front(&Piston::check_extension, piston)});
  register_node(gstone.engine, retracted);

  NodeDef extended = piston_from(kind.extended, kind, "", "back", kBody);
  extended.inventory_image = extended.wield_image = picture("top");
  extended.sounds = node_sound_wood_defaults();
  extended.on_place = std::bind_front(&Piston::place_extended, piston);
  extended.extras.set(Member{std::bind_front(&Piston::check_retraction, piston)});
  const OtherHalf other_half{[piston](NodePos pos) { return piston.other_half(pos); }};
  extended.extras.set(other_half);
  register_node(gstone.engine, extended);

  NodeDef pusher = piston_from(kind.pusher, kind, "pusher_", kind.face, kRodAndPlate);
  pusher.extras.set(other_half);
  register_node(gstone.engine, pusher);

  // Ahead of the circuit's own hook, or a body without a signal would retract and outlive its pusher.
  gstone.engine.hooks.node_dug.add(std::bind_front(&Piston::remove_other_half, piston));
}

}  // namespace

void register_pistons(Gstone& gstone, const Default& default_) {
  for (const PistonKind& kind : kKinds) register_piston(gstone, default_, kind);
}

}  // namespace hollowdeep::gstone
