/*
 * Builds one torch as three nodes, lit, unlit and burnt out, and ties the first two to the signal
 * network. Their callbacks end in follow_support, which reads the support's level, picks the form
 * to match and passes the change to the block above. Updates of the lit form first go through the
 * heat count, and too many of them put the broken form in its place.
 */
#include "engine/server/rightclick.h"
#include "mods/default/functions/positions.h"
#include "mods/gstone/parts.h"
#include "mods/gstone/torch_heat.h"

namespace hollowdeep::gstone {
namespace {

constexpr std::string_view kOn = "gstone:torch_on", kOff = "gstone:torch_off", kBroken = "gstone:torch_broken";

// A torch inverts: it is lit while its support carries no signal, and then feeds the block above it.
class Torch {
 public:
  explicit Torch(Gstone& gstone) : gstone_(gstone), heat_(gstone.engine) {}

  void follow_support(NodePos pos) const {
    const Node node = map_.get(pos);
    const NodePos support[] = {get_wallmounted_dir(node.param2)};
    const bool lit = gstone_.get_level(get_wallmounted_node(pos, node.param2), support) == 0;
    const ContentId form = lit ? on_ : off_;
    gstone_.switch_form(pos, node.id, form);
    gstone_.set_level(pos, lit ? kFullLevel : 0);
    // The node is read again so that the block above gains or loses power only if the chosen form
    // really stands here after the switch.
    if (map_.get(pos).id == form) gstone_.power(pos, pos.above(), lit ? kStrong : -kStrong);
  }

  void update_lit(NodePos pos) const {
    // The heat stops at 51, so a torch at 50 still works and the next update burns it out.
    // Returning here keeps follow_support from choosing a working form again.
    if (heat_.heat_up(pos) > MAX_HEAT) return burn_out(pos);
    map_.meta(pos).set_int("power", kFullLevel);
    follow_support(pos);
  }

 private:
  void burn_out(NodePos pos) const {
    map_.set(pos, kBroken, map_.get(pos).param2);
    gstone_.set_level(pos, 0, true);
    map_.meta(pos).set_int("heat", 0);
  }

  // The order of these members matters: map_ is initialised through gstone_, and the two ids
  // through map_.
  Gstone& gstone_;
  TorchHeat heat_;
  Map& map_ = gstone_.engine.map;
  ContentId on_ = map_.items().id(kOn), off_ = map_.items().id(kOff);
};

NodeDef torch_from(std::string_view id, std::string_view image) {
  NodeDef def = plant_from({id, "", {image, image}, diggy(3000), 0, {kAttached, kJoinsWires, kHidden}, kOn},
                           node_sound_defaults(), Drawtype::torchlike_3d);
  def.wield_image = image;
  mount_on_wall(def);
  def.selection_box.wall_bottom = Box{{-0.1, -0.5, -0.1}, {0.1, 0.1, 0.1}};
  def.selection_box.wall_side = Box{{-0.5, -0.3, -0.1}, {-0.2, 0.3, 0.1}};
  return def;
}

void place_torch(Engine& engine, ItemStack& stack, Player& player, const Pointed& pointed) {
  if (!pointed.is_node() || run_rightclick_action(engine.map, stack, player, pointed)) return;
  // A torch cannot hang from a ceiling: with the pointed block at height 5 and the free place at
  // height 4, nothing is placed.
  if (pointed.above != pointed.under.below()) engine.actions.place_item(stack, player, pointed);
}

}  // namespace

void register_torches(Gstone& gstone) {
  Engine& engine = gstone.engine;
  // The callbacks hold copies of this one torch. Copying does not register the waking a second
  // time, and the copies share one set of cool-downs through its shared pointer.
  const Torch torch(gstone);

  NodeDef on = torch_from(kOn, "textures_gstone_torch_on.png");
  on.description = "gstone Torch";
  on.groups.erase(kHidden.group);
  on.light_source = 7;
  on.on_place = std::bind_front(place_torch, std::ref(engine));
  on.after_place_node = [torch](NodePos pos, Player&, ItemStack&, const Pointed&) { torch.follow_support(pos); };
  on.after_destruct = [&gstone](NodePos pos, Node) {
    gstone.set_level(pos, 0, true);
    gstone.power(pos, pos.above(), -kStrong);
  };
  // Waking is no update of the kind that overheats a torch.
  on.extras.set(
      Member{[torch](NodePos pos) { torch.update_lit(pos); }, [torch](NodePos pos) { torch.follow_support(pos); }});
  register_node(engine, on);

  NodeDef off = torch_from(kOff, "textures_gstone_torch_off.png");
  // Updates of an unlit torch skip the heat count.
  off.extras.set(Member{[torch](NodePos pos) { torch.follow_support(pos); }});
  register_node(engine, off);

  register_node(engine, torch_from(kBroken, "textures_gstone_torch_off.png"));
}

}  // namespace hollowdeep::gstone
