/*
 * Registers a chest that offers a fixed set of starting items to each player separately. A right
 * click opens a detached inventory named after the player and fills it if that player has taken
 * nothing from this chest yet. Taking an item calls record, which marks the chest's metadata, and
 * open reads those marks the next time.
 */
#include "mods/default/blocks/node_rows.h"
#include "mods/default/forms/pieces.h"
#include "mods/default/player/inventory_names.h"
#include "mods/ruzevavi/tools.h"

namespace hollowdeep::ruzevavi {
namespace {

constexpr std::string_view kTop = "textures_chests_wooden_top.png", kSide = "textures_chests_wooden_side.png";
constexpr NodeRow kChest{
    "ruzevavi:chest", "Init Chest", {kTop, kTop, kSide, kSide, kSide, "textures_chests_wooden_front.png"},
    cracky(3010),     65535,        {{"not_in_creative_inventory", 1}}};

constexpr std::string_view kList = "initial";
constexpr std::string_view kSupply[] = {"default:apple 30", "default:wood 12", "default:stick 6", "default:tree 24"};

// This key means that the player has taken something; the bare player name as a key means that the
// supply was emptied. For "ann" they are "annacessed" and "ann". Both are kept in the metadata of
// placed chests, so another spelling would make those chests fill again.
std::string taken_key(const Player& player) { return player.name() + "acessed"; }

// Each player sees a supply of their own. A chest remembers who has taken from it, and who has emptied it.
class StarterChests {
 public:
  explicit StarterChests(Engine& engine) : engine_(engine) {}

  void open(NodePos pos, Node, Player& player, ItemStack&) {
    const std::string name = starter_supply_name(player);
    Inventory* supply = engine_.detached.find(name);
    if (!supply) supply = &engine_.detached.create(name, rules_for(player.name()));
    source_.ensure(player, pos);

    const NodeMeta& meta = engine_.map.read_meta(pos);
    if (meta.get(player.name()) == "true") return;
    supply->set_size(kList, int(std::size(kSupply)));
    // Until the first take, opening resets the list to the same four stacks, so it can't add up.
    // After it, the list is shown as it stands. If chest A was taken from and chest B then filled
    // the list, opening A shows what is left of B's supply, and a take still counts for B.
    if (meta.get(taken_key(player)) != "true") {
      supply->set_slots(kList, {std::begin(kSupply), std::end(kSupply)});
      source_[player] = pos;
    }
    player.show_form("detached:pll", Frame(9, 7.2)
                                         .form()
                                         .append(sort_buttons())
                                         .list(detached_inventory(name), kList, {0, 0, 9, 1})
                                         .append(player_lists({0, 3.2})));
  }

 private:
  // A supply is named after its player, so any screen could name it: only that player may reach into it.
  InventoryRules rules_for(const std::string& owner) {
    // The returned number is how many items may move: the whole count for the owner, 0 for anybody
    // else.
    const auto own = [owner](const Player& player, int count) { return player.name() == owner ? count : 0; };
    return {.allow_put = [own](const SlotChange& put) { return own(put.player, put.stack.count); },
            .allow_take = [own](const SlotChange& take) { return own(take.player, take.stack.count); },
            .allow_move = [own](const SlotMove& move) { return own(move.player, move.stack.count); },
            .on_take = [this](const SlotChange& take) { record(take); }};
  }

  void record(const SlotChange& take) {
    const NodePos chest = source_.get(take.player);
    // The player may have gone far from the chest with the form still open, or the chest may have
    // been dug. So its place is loaded first, and nothing is marked unless a chest still stands
    // there.
    engine_.map.load(chest);
    if (!engine_.map.is(chest, kChest.id)) return;
    NodeMeta& meta = engine_.map.meta(chest);
    if (take.inventory.is_empty(kList)) meta.set(take.player.name(), "true");
    meta.set(taken_key(take.player), "true");
  }

  Engine& engine_;
  PerPlayer<NodePos> source_;  // the chest that last filled the player's list
};

}  // namespace

void register_starter_chest(Engine& engine) {
  NodeDef def = node_from(kChest);
  def.param2 = Param2::facedir;
  def.after_place_node = [&engine](NodePos pos, Player&, ItemStack&, const Pointed&) {
    engine.map.meta(pos).set("infotext", "Get some initial stuff here!\nЗдесь можно взять кое-что для начала игры!");
  };
  // The bound shared_ptr keeps the one StarterChests alive for all chests of this kind. The
  // inventory rules hold a bare pointer to it.
  def.on_rightclick = std::bind_front(&StarterChests::open, std::make_shared<StarterChests>(engine));
  register_node(engine, def);
}

}  // namespace hollowdeep::ruzevavi
