#include "mods/default/functions/achievement_triggers.h"
#include "mods/default/functions/charge.h"
#include "mods/default/functions/dig_boons.h"
#include "mods/default/functions/dig_permission.h"
#include "mods/default/functions/ghostly_block.h"
#include "mods/default/functions/loose_items.h"
#include "mods/default/functions/panel_refresh.h"
#include "mods/default/functions/reincarnator_guard.h"
#include "mods/default/functions/replaced_actions.h"
#include "mods/default/functions/tool_wear.h"

namespace hollowdeep {
namespace {

constexpr int kEctoplasmDelay = -5;  // ghost steps that the ground under a fresh hole is set back by
constexpr int kWormsCertainAt = 5;

struct Dig {
  Player& digger;
  NodePos pos;
  Node node;
  const NodeDef& def;
  std::string tool;  // as the dig began: wear may break it, and a drill may run flat
  bool own_work;     // the digger placed this node
};

class DigHandler {
 public:
  explicit DigHandler(Default& default_) : default_(default_) {}

  void operator()(NodePos pos, Node node, Object* digger) const {
    const NodeDef& def = engine_.items.def(node);
    if (!def.registered) engine_.actions.remove_node(pos);

    Player* player = as_player(digger);
    if (!player || !may_dig(default_, *player, pos, def) || !may_topple(*player, pos, node) ||
        !may_loosen(default_, *player, pos))
      return;

    const bool own_work = map_.read_meta(pos).get("builder") == player->name();
    const Dig dig{*player, pos, node, def, player->wielded().name, own_work};

    map_.meta(pos.below()).set_int("ecto", kEctoplasmDelay);
    leave_ghostly_block(default_, *player, pos, node);
    wear_tool(dig);
    if (own_work) default_.services.changeXP(*player, Skill::builder, -1);

    if (default_.can_dig.gives_drops(dig.tool, node.id)) {
      dig_with_drops(dig);
    } else {
      dig_without_drops(dig);
    }
    refresh_panels_(pos);
    engine_.hooks.node_dug.run(pos, node, player);
  }

 private:
  void dig_with_drops(const Dig& dig) const {
    const Drop drop = choose_drop(dig);
    Experience xp = experience(dig);

    // Handed no digger, a dig action that leads back here goes no further.
    if (dig.def.on_dig) dig.def.on_dig(dig.pos, dig.node, nullptr);
    remove_dug(dig.pos, dig.node, dig.digger);
    turn_up_worms(dig);
    clear_grass(dig);
    count_dig(default_, dig.digger, dig.def.name);
    xp.amount += topple_column(dig);
    drop_items(engine_, dig.pos, drop.count, drop.stack, xp);
  }

  void dig_without_drops(const Dig& dig) const {
    remove_dug(dig.pos, dig.node, dig.digger);
    clear_grass(dig);
  }

  void wear_tool(const Dig& dig) const {
    const ItemDef* def = engine_.items.find(dig.tool);
    if (!def || def->type != ItemType::tool) return;

    if (def->after_use) {
      ItemStack tool = dig.digger.wielded();
      def->after_use(tool, dig.digger, dig.node);
      dig.digger.set_wielded(std::move(tool));
    } else if (!def->extras.find<charge::Record>()) {
      wear_wielded(engine_, dig.digger, everlast_factor(default_, dig.digger));
    }
  }

  // Of several drops only the first falls, as one stack that no boon changes. A node that drops "" has one empty
  // drop, which Tenderness can still turn into the node itself.
  Drop choose_drop(const Dig& dig) const {
    const auto drops = engine_.items.node_drops_as_listed(dig.def.name, dig.tool, engine_.random);
    if (drops.empty()) return {};
    const ItemStack first = drops.front();
    if (drops.size() > 1) return {first};

    Drop drop{{first.name, 1}, first.empty() ? 1 : first.count};
    apply_drop_boons(default_, dig.digger, dig.def, drop);
    return drop;
  }

  Experience experience(const Dig& dig) const {
    if (dig.own_work || !default_.can_dig.lists(dig.tool, dig.node.id)) return {};
    if (contains(dig.def.name, "farming")) return {Skill::farmer, 1};
    if (contains(dig.tool, "shovel")) return {Skill::digger, 1};
    if (contains(dig.tool, "axe")) return {Skill::lumberjack, contains(dig.tool, "feller") ? trunk_above(dig) : 1.0};
    if (contains(dig.tool, "pick")) return {Skill::miner, 1};
    return {};
  }

  int trunk_above(const Dig& dig) const {
    int height = 0;
    while (map_.get(dig.pos.above(height + 1)).id == dig.node.id) ++height;
    return height;
  }

  // The node's after-dig action follows in the next step, with the meta that the node had.
  void remove_dug(NodePos pos, Node node, const Player& digger) const {
    if (engine_.items.def(node).after_dig_node) {
      engine_.after(0, [&engine = engine_, pos, node, meta = map_.read_meta(pos), digger = digger.id()] {
        engine.items.def(node).after_dig_node(pos, node, meta, engine.objects.find(digger));
      });
    }
    engine_.actions.remove_node(pos);
  }

  void turn_up_worms(const Dig& dig) const {
    const int wormy = dig.def.groups["wormy"];
    if (wormy <= 0) return;
    const ItemStack worms{"fishing:bait_worm", engine_.random.between(1, wormy)};
    if (engine_.random.between(1, kWormsCertainAt) <= wormy) engine_.actions.spawn_item(dig.pos, worms);
  }

  void clear_grass(const Dig& dig) const {
    const Node above = map_.get(dig.pos.above());
    if (grasses_.contains(above)) remove_dug(dig.pos.above(), above, dig.digger);
  }

  // A column comes down whole from where it is dug, and its top may stand nearer a reincarnator.
  bool may_topple(Player& digger, NodePos pos, Node node) const {
    if (!columns_.contains(node)) return true;
    for (NodePos at = pos.above(); columns_.contains(map_.get(at)); at = at.above())
      if (reincarnator_forbids_digging(default_, digger, at)) return false;
    return true;
  }

  // Returns how many nodes of cactus or sugar cane came down.
  int topple_column(const Dig& dig) const {
    if (!columns_.contains(dig.node)) return 0;
    NodePos at = dig.pos.above();
    for (; columns_.contains(map_.get(at)); at = at.above()) {
      const ItemStack piece{map_.name(at), 1};
      engine_.actions.remove_node(at);
      engine_.actions.spawn_item(at, piece);
    }
    return at.y - dig.pos.y - 1;
  }

  Default& default_;
  Engine& engine_ = default_.engine;
  Map& map_ = engine_.map;
  const NodeSet grasses_ = engine_.items.containing("grasses_");
  const NodeSet columns_ = engine_.items.nodes({"default:cactus", "default:sugar_cane"});
  const PanelRefresh refresh_panels_{map_};
};

}  // namespace

void replace_digging(Default& default_) { default_.engine.actions.dig_node = DigHandler(default_); }

}  // namespace hollowdeep
