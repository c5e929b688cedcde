#include "mods/ghosts/reincarnator.h"

#include "mods/default/blocks/node_rows.h"
#include "mods/default/forms/inventory_screens.h"
#include "mods/default/forms/node_screen.h"
#include "mods/default/forms/pieces.h"
#include "mods/default/functions/ghostly_block.h"
#include "mods/default/functions/on_moved.h"
#include "mods/ghosts/ghost_life.h"
#include "mods/ghosts/ghost_loop.h"
#include "mods/ghosts/ghost_store.h"
#include "mods/ghosts/revival_structure.h"

namespace hollowdeep::ghosts {
namespace {

constexpr NodeRow kReincarnator{
    "ghosts:reincarnator", "Reincarnator", {"blocks_reincarnator.png"}, cracky(20000 + wood_id)};
constexpr std::string_view kChargeSlot = "gb_place", kCharge = "stored";
constexpr double kIdlePeriod = 5, kViewedPeriod = 1;
constexpr double kNoticeDelay = 0.2;  // the reincarnator's screen has closed by then

Form screen(const Map& map, NodePos pos) {
  const RevivalStructure structure = check_for_revival_struct(map, pos);
  return Frame(9, 8.2)
      .form()
      .append(armour_lists())
      .append(sort_buttons())
      .label({1.2, 0}, cat("Structure is finished by ", structure.percent_finished(), "%"))
      .label({1.2, 0.5}, cat("Efficienty: ", structure.cmplt(), "%"))
      .label({1.2, 1}, "Ghost blocks")
      .list(node_inventory(pos), kChargeSlot, {6, 1})
      .label({7, 1}, cat(" +", map.read_meta(pos).get(kCharge)))
      .button({5, 2, 3, 1}, "g_chk", "Charge")
      .button_exit({5, 3, 3, 1}, "g_rei", "Reincarnate")
      .append(player_lists({0, 4.2}));
}

// False when the last viewer has gone without closing the screen.
bool refresh_screen(Engine& engine, const PlayerFlags& choosing, NodePos pos) {
  const Form form = screen(engine.map, pos);
  engine.map.meta(pos).set("formspect", form.text());

  const std::vector<std::string> names = viewers(engine.map, pos);
  for (const std::string& name : names) {
    Player* viewer = engine.objects.player(name);
    if (viewer && !choosing.has(name))
      viewer->show_form(node_form_name(kReincarnator.id, pos), form);
    else
      remove_viewer(engine.map, pos, name);
  }
  return names.empty() || !viewers(engine.map, pos).empty();
}

void charge(NodeMeta& meta) {
  const ItemStack offered = meta.inventory().get(kChargeSlot, 1);
  if (offered.name != GhostlyBlock::kName) return;
  meta.set_int(kCharge, to_int(std::max(meta.get_int(kCharge), 0) + double(offered.count)));
  meta.inventory().clear(kChargeSlot);
}

void show_not_a_ghost(Player& player) {
  player.show_form(cat(player.name(), "_is_not_a_ghost"), Form(5, 1)
                                                              .bgcolor(kScreenColour)
                                                              .label({0.3, 0}, "You're not a ghost!")
                                                              .button_exit({1.5, 0.5, 2, 1}, "g_proceed", "Proceed"));
}

// A ghost who cannot pay sees nothing happen; without ghostly blocks it can only wait for its ghost life to end.
void tell_price(const Default& d, Player& ghost, NodePos pos) {
  const std::optional<double> left = ghost_life_left(d, ghost);
  ghost.quiet_outcome = cat(
      "coming back costs ", reincarnation_cost(d, ghost), " ghostly blocks, and the reincarnator at ", format_pos(pos),
      " holds ", std::max(d.engine.map.read_meta(pos).get_int(kCharge), 0), "; charge it with ghostly blocks (",
      kChargeSlot, ", then g_chk)",
      left ? cat(", or wait about ", std::lround(*left), " s until the ghost life ends and the death choice comes back")
           : std::string());
}

bool pay(NodeMeta& meta, int cost) {
  if (meta.get_int(kCharge) < cost) return false;
  meta.set_int(kCharge, meta.get_int(kCharge) - cost);
  return true;
}

void reincarnate(Default& d, Player& player, NodePos pos) {
  Engine& engine = d.engine;
  player.nametag_colour = {255, 255, 255, 255};
  show_living_food_bar(d, player);
  if (!d.isghost.has(player)) return engine.after(kNoticeDelay, player, show_not_a_ghost);
  if (!pay(engine.map.meta(pos), reincarnation_cost(d, player))) return tell_price(d, player, pos);
  return_to_life(d, player);

  // Rounded up, so a single filled cell makes it certain.
  const RevivalStructure structure = check_for_revival_struct(engine.map, pos);
  if (engine.random.real() > std::ceil(structure.count / double(RevivalStructure::kCells))) return;

  // The whole pack first, so that no stack is lost to the slots that a quick reincarnation took away.
  d.inv_size[player] = kMainSize;
  player.inventory.set_size("main", kMainSize);
  return_belongings(d, player, structure.cmplt());
  player.inventory_form = get_default_fs(d, player).text();
  d.deaths_count.erase(player);
}

}  // namespace

void register_reincarnator(Default& d, const PlayerFlags& choosing) {
  Engine& engine = d.engine;
  NodeDef def = node_from(kReincarnator);
  // What the guard keeps from players' hands no blast takes either.
  def.withstands_blasts = true;
  def.on_construct = [&map = engine.map](NodePos pos) {
    map.inventory(pos).set_size(kChargeSlot, 1);
    map.meta(pos).set(kCharge, "0");
    map.start_timer(pos, kIdlePeriod);
  };
  def.on_rightclick = [&map = engine.map](NodePos pos, Node, Player& clicker, ItemStack&) {
    map.inventory(pos).set_size(kChargeSlot, 1);  // a bulk edit makes the node without it
    add_viewer(map, pos, clicker.name());
    map.start_timer(pos, kViewedPeriod);
  };
  def.on_timer = [&engine, &choosing](NodePos pos, double) { return refresh_screen(engine, choosing, pos); };
  // Its charge and the structure around it hold only where it stands, as a chest's items do.
  def.extras.set(StaysPut{});
  register_node(engine, def);
}

void answer_reincarnator(Default& d, const Submission& submission, NodePos pos) {
  if (!d.engine.map.is(pos, kReincarnator.id)) return;
  if (submission.has("g_chk")) charge(d.engine.map.meta(pos));
  if (submission.has("g_rei")) reincarnate(d, submission.player, pos);
}

}  // namespace hollowdeep::ghosts
