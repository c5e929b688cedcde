/*
 * Fills the engine's slots for placing, removing a node and registering an alias with the game's
 * own versions. Placing wraps the action it finds in the slot and adds the permission check,
 * experience and panel refresh, while the other two go on to methods of the Default. All of them
 * hold it by reference, so it must outlive the slots.
 */
#include "mods/default/functions/replaced_actions.h"

#include "mods/default/default.h"
#include "mods/default/functions/panel_refresh.h"

namespace hollowdeep {
namespace {

class PlaceHandler {
 public:
  // Copies the action that is in the slot now. Installed twice, it would wrap itself and grant the
  // experience twice.
  explicit PlaceHandler(Default& default_)
      : default_(default_), place_node_(default_.engine.actions.place_node), refresh_panels_(default_.engine.map) {}

  std::optional<NodePos> operator()(ItemStack& stack, Object* placer, const Pointed& pointed,
                                    std::optional<int> param2) const {
    Player* player = as_player(placer);
    if (!player || !may_place(*player, pointed)) return std::nullopt;

    const std::optional<NodePos> placed = place_node_(stack, player, pointed, param2);
    if (!placed) return std::nullopt;

    // Done once the node stands, so that the panels beside it can join up with it.
    refresh_panels_(*placed);
    default_.engine.map.meta(*placed).set("builder", player->name());
    default_.services.changeXP(*player, Skill::builder, 1);
    return placed;
  }

 private:
  // The cell in front of the pointed face counts even where the node would go into the pointed one.
  bool may_place(Player& player, const Pointed& pointed) const {
    // The slot is read at each call, so a guard that is installed later still applies.
    return pointed.is_node() && default_.engine.actions.may_place(player, pointed.above);
  }

  Default& default_;
  decltype(Actions::place_node) place_node_;
  PanelRefresh refresh_panels_;
};

// Dry biomes are filled with hot air, and digging there must not leave pockets of the ordinary kind.
void clear_node(Default& default_, ContentId hot_air, NodePos pos) {
  Map& map = default_.engine.map;
  int hot_lead = 0;
  for (const NodePos near : Area::around(pos, 1)) {
    const ContentId id = map.get(near).id;
    // Other nodes count for nothing: 5 of hot air against 4 of air give 1, so hot air fills the
    // gap. A tie gives 0 and goes to the ordinary removal.
    hot_lead += (id == hot_air) - (id == kAir);
  }
  if (hot_lead > 0) {
    map.set(pos, Node{hot_air});
  } else {
    default_.remove_node(pos);
  }
}

void record_alias(Default& default_, std::string_view alias, std::string_view target) {
  default_.register_alias(alias, target);
  // A repeated alias keeps its latest target.
  default_.registered_aliases[std::string(alias)] = target;
}

}  // namespace

void replace_placing(Default& default_) { default_.engine.actions.place_node = PlaceHandler(default_); }

void replace_node_removal(Default& default_) {
  const ContentId hot_air = default_.engine.items.id("default:hot_air");
  default_.engine.actions.remove_node = std::bind_front(clear_node, std::ref(default_), hot_air);
}

void replace_alias_registration(Default& default_) {
  default_.engine.actions.register_alias = std::bind_front(record_alias, std::ref(default_));
}

}  // namespace hollowdeep
