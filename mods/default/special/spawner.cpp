/*
 * Keeps a small crowd of one kind of mob around a node, as its curator has chosen. The chosen name
 * goes from the form into the meta as `mob_to_spawn`; a map rule reads it from there at each
 * round, counts the mobs near by and adds at most one. The node timer is a clock of its own and
 * makes nothing but sparkles.
 */
#include "mods/default/blocks/node_rows.h"
#include "mods/default/forms/node_screen.h"
#include "mods/default/functions/on_moved.h"
#include "mods/default/player/language.h"
#include "mods/default/special/curator.h"
#include "mods/default/special/plate.h"
#include "mods/default/special/special.h"

namespace hollowdeep {
namespace {

constexpr std::string_view kSpawner = "default:spawner";
constexpr double kRange = 20;
constexpr int kMostMobs = 5;

Form spawner_screen(const Default& d, NodePos pos, const Player& curator) {
  constexpr Text kQuestion{.en = "What mob shall we spawn?", .ru = "Какого моба будем спавнить?"};
  return Form(7, 2)
      .field({0.2, 0.5, 7, 1}, "mob_name", text_for(d, curator, kQuestion),
             clean_text(unescape_form_text(d.engine.map.read_meta(pos).get("mob_to_spawn")), Lines::one))
      .button_exit({2, 1, 3, 1}, "proceed", text_for(d, curator, kApply));
}

void answer_spawner_screen(Default& d, const Submission& submission, NodePos pos) {
  Map& map = d.engine.map;
  const std::string* typed = submission.find("mob_name");
  // The form is answered some time after it was shown, so the node and its curator are checked
  // again. Where `name_to_keep` gives nothing, the old choice stays.
  if (!typed || !submission.has("proceed") || !map.is(pos, kSpawner) || !is_curator(map, pos, submission.player))
    return;
  if (const std::optional<std::string> mob = name_to_keep(d, submission.player, *typed))
    map.meta(pos).set("mob_to_spawn", escape_form_text(*mob));
}

// Every mob of the kind within range is left with 1 HP, whoever spawned it. Returns how many there are.
int weaken_mobs(const Objects& objects, NodePos pos, std::string_view kind) {
  int count = 0;
  for (Object* object : objects.within(pos, kRange)) {
    Entity* mob = as<Entity>(object);
    if (!mob || mob->name() != kind) continue;
    mob->set_hp(1);
    ++count;
  }
  return count;
}

void keep_up_mobs(Default& d, NodePos pos) {
  const Map& map = d.engine.map;
  const std::string wanted = map.read_meta(pos).get("mob_to_spawn");
  // A spawner that was never set up has no name here and does nothing.
  if (wanted.empty()) return;
  const std::string kind = "rodi:" + wanted;
  // Counting also weakens, so this call has its effect even when there are enough mobs. With 4 in
  // range one more is spawned, with 5 none.
  if (weaken_mobs(d.engine.objects, pos, kind) >= kMostMobs) return;

  Entity* mob = d.services.spawn_mob(pos, kind);
  if (!mob) return;
  // The new mob stays only over a node whose name holds "dungeon", as
  // `default:start_dungeon_floor` does, and starts with 1 HP like the rest; over others it is
  // removed at once.
  if (contains(map.name(pos.below()), "dungeon"))
    mob->set_hp(1);
  else
    mob->remove();
}

}  // namespace

void register_spawner(Default& d) {
  Map& map = d.engine.map;
  NodeDef def = plate_from(kSpawner, "Spawner", "blocks_spawner.png");
  def.walkable = false;
  // Only its curator digs it, and so does her miner, in her name: a piston could bring it under that.
  def.extras.set(StaysPut{});
  def.after_place_node = [&map](NodePos pos, Player& placer, ItemStack&, const Pointed&) {
    set_curator(map, pos, placer);
    map.start_timer(pos, 1);
  };
  def.on_timer = [&d](NodePos pos, double) {
    sparkle(d.engine, pos, 5, "particles_spawner.png");
    return true;
  };
  def.on_rightclick = [&d, &map](NodePos pos, Node, Player& clicker, ItemStack&) {
    if (is_curator(map, pos, clicker))
      clicker.show_form(node_form_name("spawner", pos), spawner_screen(d, pos, clicker));
  };
  register_node(d.engine, def);

  map.register_rule({.nodes = {def.name}, .interval = 20, .action = [&d](NodePos pos, Node) { keep_up_mobs(d, pos); }});
  d.form_branches.spawner = std::bind_front(answer_spawner_screen, std::ref(d));
}

}  // namespace hollowdeep
