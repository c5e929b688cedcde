#include "mods/default/forms/sort_inv.h"

#include "mods/default/forms/language_dialog.h"
#include "mods/default/forms/node_screen.h"
#include "mods/default/forms/sorting.h"
#include "mods/default/forms/summon.h"
#include "mods/default/player/player_loop.h"

namespace hollowdeep {
namespace {

void run(const FormBranches::NodeBranch& branch, const Submission& submission, std::optional<NodePos> pos) {
  if (branch && pos) branch(submission, *pos);
}

// Some form names end in a player's name, which must not make them pass for another screen.
std::string_view screen_kind(std::string_view form) { return form.substr(0, form.find('_')); }

// False for a screen that has no branch of its own.
bool answer_own_screen(Default& d, const Submission& submission, std::optional<NodePos> named_pos) {
  const FormBranches& branches = d.form_branches;
  const std::string_view form = submission.form, kind = screen_kind(form);
  const std::optional<NodePos> pos = submission.pos ? submission.pos : named_pos;

  if (form == "teleport_pad") {
    if (branches.teleport_pad) branches.teleport_pad(submission);
  } else if (form == "wikki_help_form") {
    hold_at_full_hp(d, submission.player, false);
  } else if (kind == "eventnode") {
    run(branches.event_node, submission, pos);
  } else if (kind == "spawner") {
    run(branches.spawner, submission, pos);
  } else if (kind == "beacon") {
    run(branches.beacon, submission, named_pos);
  } else if (form == kLanguageForm) {
    answer_language_dialog(d, submission);
  } else if (kind == "wikki") {
    answer_summon_screen(d, submission);
  } else {
    return form == "name_in_use";  // only a notice
  }
  return true;
}

std::optional<Vec3> free_spot_above(const Engine& engine, Vec3 pos) {
  const Vec3 above = raised(pos, 1);
  if (engine.map.get(node_at(above)).id == kAir) return above;
  const NodeSet open =
      engine.items.nodes({"air", "default:liquid_water_source", "default:liquid_water_flowing", "group:liquid"});
  return engine.map.find_near(node_at(above), 1, open);
}

void pack_craft_grid(Player& player) {
  for (int slot = 1; slot <= player.inventory.size("craft"); ++slot)
    player.inventory.set("craft", slot, player.inventory.add("main", player.inventory.get("craft", slot)));
}

// A ghost could never pick them up again: its leftovers go into its pack where they fit, and the rest stay in the grid.
// Anyone else's stay there only when there is no room to drop them.
void drop_craft_grid(Default& d, Player& player, Vec3 pos) {
  Engine& engine = d.engine;
  if (d.isghost.has(player)) return pack_craft_grid(player);
  if (player.inventory.is_empty("craft")) return;
  const std::optional<Vec3> spot = free_spot_above(engine, pos);
  if (!spot) return;

  for (int slot = 1; slot <= player.inventory.size("craft"); ++slot) {
    const ItemStack stack = player.inventory.get("craft", slot);
    if (!stack.empty() && engine.actions.spawn_item(*spot, stack)) player.inventory.set("craft", slot, {});
  }
}

void close_screen(Default& d, const Submission& submission, std::optional<NodePos> named_pos) {
  Engine& engine = d.engine;
  Player& player = submission.player;
  const std::string_view form = submission.form;

  if (form.empty())
    drop_craft_grid(d, player, player.pos());
  else if (submission.pos && engine.map.is(*submission.pos, "default:workbench"))
    drop_craft_grid(d, player, *submission.pos);

  if (named_pos && (contains(form, "default:furnace") || contains(form, "ghosts:reincarnator")))
    remove_viewer(engine.map, *named_pos, player.name());
  if (contains(form, "default:3dchest")) run(d.form_branches.close_chest, submission, named_pos);
}

void answer_common_buttons(Default& d, const Submission& submission, std::optional<NodePos> named_pos) {
  if (submission.has("sort_horz"))
    sort_rows(d, submission.player);
  else if (submission.has("sort_vert"))
    sort_columns(d, submission.player);
  else if (submission.has("sort_norm"))
    sort_pack(d, submission.player);
  else if (submission.has("quit"))
    close_screen(d, submission, named_pos);
}

// `viewing`: the node had shown its screen to the submitter, who had not closed it before this submission.
void answer_node_buttons(const FormBranches& branches, const Submission& submission, std::optional<NodePos> named_pos,
                         bool viewing) {
  if (contains(submission.form, "default:3dchest2"))
    run(branches.locked_chest, submission, named_pos);
  else if (contains(submission.form, "default:3dchest3"))
    run(branches.shared_chest, submission, named_pos);
  else if (contains(submission.form, "ghosts:reincarnator") && viewing)
    run(branches.reincarnator, submission, named_pos);
}

void show_craft_guide(Default& d, Player& player) {
  const std::string guide = d.services.craft_guide_formspec(player);
  if (!guide.empty()) player.show_form(cat("cookdex_", player.name()), guide);
}

}  // namespace

void sort_inv(Default& d, const Submission& submission) {
  const std::optional<NodePos> named_pos = node_form_pos(submission.form);
  // Read before a closing takes the name off the list. A made-up name must not charge or spend a reincarnator
  // that never showed its screen to the sender.
  const bool viewing = named_pos && is_viewer(d.engine.map, *named_pos, submission.player.name());
  if (!answer_own_screen(d, submission, named_pos)) answer_common_buttons(d, submission, named_pos);
  answer_node_buttons(d.form_branches, submission, named_pos, viewing);
}

void register_form_hook(Default& d) {
  d.engine.hooks.form.add([&d](Player& player, std::string_view form, const Fields& fields) {
    const Submission submission{player, form, fields};
    if (submission.has("cookdex")) {
      show_craft_guide(d, player);
    } else if (submission.has("summon")) {
      if (d.got_wikki.has(player)) show_summon_screen(d, player, 0);  // the button comes with her rescue
    } else if (!submission.has("skins")) {  // that button belongs to a skins package, and the game ships none
      sort_inv(d, submission);
    }
    return false;
  });
}

}  // namespace hollowdeep
