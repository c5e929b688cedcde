/*
 * Runs the enchanting table: putting in a tool draws three costs, and pressing an offer swaps the
 * tool for its enchanted copy against levels. Visit keeps the costs and the finished screen in the
 * node's metadata, so everyone at that table shares them, and make_ench_list must have drawn an
 * offer before take_offer can find its cost. Apart from this, the table's timer starts those of
 * nearby bookshelves, and digging the table stops the ones that no other table needs.
 */
#include "mods/enchantment/table.h"

#include "mods/default/blocks/node_rows.h"
#include "mods/default/forms/sort_inv.h"
#include "mods/default/functions/numbers.h"
#include "mods/default/functions/tool_wear.h"
#include "mods/enchantment/boons.h"
#include "mods/enchantment/enchanted_tools.h"
#include "mods/enchantment/levels.h"
#include "mods/enchantment/table_screen.h"

namespace hollowdeep::enchantment {
namespace {

constexpr NodeRow kTable{"default:enchantment_table",
                         "Enchantment table",
                         {"textures_enchantment_table.png"},
                         cracky(225000 + gold_id),
                         0,
                         {{"stone", 1}}};
constexpr int kShelfReach = 2, kMostShelves = 15;
constexpr double kTablePeriod = 5, kShelfPeriod = 1;

// Metadata keys "lvl1" to "lvl3", written by make_ench_list and read back by take_offer.
std::string cost_key(int row) { return cat("lvl", row); }

// Bookshelves

std::vector<NodePos> shelves_around(const Map& map, NodePos table) {
  std::vector<NodePos> shelves;
  const ContentId bookshelf = map.items().id("default:bookshelf");
  for (const NodePos pos : Area::around(table, kShelfReach))
    if (map.get(pos).id == bookshelf) shelves.push_back(pos);
  return shelves;
}

// The shelves whose timers the table looks after: all but those that touch one of its corners.
std::vector<NodePos> tended_shelves(const Map& map, NodePos table) {
  std::vector<NodePos> shelves = shelves_around(map, table);
  std::erase_if(shelves, [&](NodePos shelf) {
    const NodePos offset = shelf - table;
    // Within reach 2 an odd offset is 1 or -1, so (1, -1, 1) is left out while (1, 0, 1) stays.
    return offset.x % 2 != 0 && offset.y % 2 != 0 && offset.z % 2 != 0;
  });
  return shelves;
}

void wake_shelves(Map& map, NodePos table) {
  // Only idle shelves are started, so a running timer is not begun anew.
  for (const NodePos shelf : tended_shelves(map, table))
    if (!map.timer(shelf)) map.start_timer(shelf, kShelfPeriod);
}

void release_shelves(Map& map, const NodeSet& tables, NodePos dug_table) {
  // The dug table is gone from the map by now, so a table found here is another one, which still
  // needs the shelf.
  for (const NodePos shelf : tended_shelves(map, dug_table))
    if (!map.find_near(shelf, kShelfReach, tables)) map.stop_timer(shelf);
}

// Offers

double get_base_level(Random& random, int shelves) {
  const int luck = random.between(1, 8);
  // From 1 to 8 without shelves, and from 8.5 to 30.5 with 15.
  return luck + shelves / 2.0 + random.between(0, shelves);
}

std::array<int, kOfferCount> draw_costs(Random& random, int shelves) {
  const double base = get_base_level(random, shelves);
  const auto up = [](double cost) { return int(std::ceil(cost)); };
  // A base of 8.5 with 15 shelves costs 3, 7 and 30 levels. A base of 1 without shelves costs 1, 2
  // and 1, so the last row is not always the dearest.
  return {up(std::max(base / 3, 1.0)), up(2 * base / 3 + 1), up(std::max(base, 2.0 * shelves))};
}

double get_enchantment_points(Engine& engine, std::string_view tool, int levels) {
  // The bonus adds at most half the tool's enchantability: at 10 and 30 levels the sum lies
  // between 31 and 36, before the spread of 15 percent either way.
  const double bonus = trirandom(engine.random, 0, tool_record(engine.items, tool).enchantability / 2.0);
  return (levels + bonus + 1) * trirandom(engine.random, 0.85, 1.15);
}

// One table, for the length of something that a player does at it.
class Visit {
 public:
  Visit(Default& d, specialties::Specialties& skills, Player& player, NodePos pos)
      : d_(d), skills_(skills), player_(player), pos_(pos) {}

  void make_ench_list() {
    Offers offers;
    // An unsuitable item gets three blank rows, while costs drawn earlier stay in the metadata.
    if (can_be_enchanted(engine_.items, item().name)) {
      const std::array<int, kOfferCount> costs = draw_costs(engine_.random, shelves_near(engine_.map, pos_));
      for (int row = 1; row <= kOfferCount; ++row) {
        const int cost = costs[row - 1];
        meta().set_int(cost_key(row), cost);
        offers[row - 1] = {generate_spell(d_, player_), cost, can_afford(cost)};
      }
    }
    meta().set("formspec", table_screen(offers).text());
  }

  void answer(const Fields& fields) {
    sort_inv(d_, {player_, "", fields, pos_});
    if (fields.contains("refresh") && !contains(item().name, "specialties:")) make_ench_list();
    for (int row = 1; row <= kOfferCount; ++row)
      if (fields.contains(offer_field(row))) return take_offer(row);
  }

 private:
  NodeMeta& meta() { return engine_.map.meta(pos_); }
  ItemStack item() { return meta().inventory().get(kTableList, 1); }
  bool can_afford(int cost) { return get_player_level(skills_, player_).level >= cost; }

  void take_offer(int row) {
    // The button names only a row; its price comes from the metadata.
    const std::optional<int> cost = parse_int(meta().get(cost_key(row)));
    const ItemStack tool = item();
    if (cost && !can_afford(*cost))
      player_.quiet_outcome = cat("this offer costs ", *cost, " levels, and ", player_.name(), " has ",
                                  get_player_level(skills_, player_).level);
    // Checked again because levels may have changed since the screen was drawn, and because old
    // costs outlast the tool they were drawn for.
    if (!cost || !can_afford(*cost) || !can_be_enchanted(engine_.items, tool.name)) return;

    const std::vector<Boon> boons =
        select_enchantment(engine_.random, get_enchantment_points(engine_, tool.name, *cost));
    meta().inventory().set(kTableList, 1, {enchanted_id(tool.name), 1, tool.wear, format_boons(boons)});
    grab_payment(skills_, player_, *cost);
    meta().set("formspec", table_screen().text());
  }

  Default& d_;
  // Initialised from d_, which must stay declared before it.
  Engine& engine_ = d_.engine;
  specialties::Specialties& skills_;
  Player& player_;
  NodePos pos_;
};

}  // namespace

int shelves_near(const Map& map, NodePos table) {
  const auto stands_back = [&](NodePos shelf) { return !Area::around(table, 1).contains(shelf); };
  return std::min(kMostShelves, int(std::ranges::count_if(shelves_around(map, table), stands_back)));
}

void register_table(Default& d, specialties::Specialties& skills) {
  Engine& engine = d.engine;
  Map& map = engine.map;
  NodeDef def = node_from(kTable, node_sound_stone_defaults());
  def.drawtype = Drawtype::mesh;
  def.mesh = "ench_table.obj";
  def.light_passes = true;
  def.node_box = def.selection_box = standing_box(1, 0.5);

  def.on_construct = [&map](NodePos pos) {
    map.inventory(pos).set_size(kTableList, 1);
    map.meta(pos).set("formspec", table_screen().text());
  };
  def.after_place_node = [&map](NodePos pos, Player&, ItemStack&, const Pointed&) {
    for (const NodePos shelf : tended_shelves(map, pos)) map.start_timer(shelf, kShelfPeriod);
    map.start_timer(pos, kTablePeriod);
  };
  def.on_timer = [&map](NodePos pos, double) {
    wake_shelves(map, pos);
    return true;
  };
  // The node set is looked up once, here, which needs the id to be registered already.
  def.after_dig_node = [&engine, tables = engine.items.nodes({std::string(kTable.id)})](
                           NodePos pos, Node, const NodeMeta& old_meta, Object*) {
    release_shelves(engine.map, tables, pos);
    // The node is gone, so its tool is read from the metadata passed in.
    if (const ItemStack left = old_meta.inventory().get(kTableList, 1); !left.empty())
      engine.actions.spawn_item(pos, left);
  };

  // One item at a time, of whatever kind; make_ench_list judges it afterwards.
  def.inventory.allow_put = [](const SlotChange&) { return 1; };
  def.inventory.on_put = [&d, &skills](const SlotChange& put) {
    Visit(d, skills, put.player, put.pos).make_ench_list();
  };
  def.on_receive_fields = [&d, &skills](NodePos pos, const Fields& fields, Player& sender) {
    Visit(d, skills, sender, pos).answer(fields);
  };
  register_node(engine, def);
}

}  // namespace hollowdeep::enchantment
