/*
 * Carries players and other objects that stand on a pad to another place on its curator's list.
 * Placing a pad writes its curator and state into the node's meta and adds it to that list in
 * `d.teleport_pads`, which the form offers as targets. A punch switches the pad, the form sets its
 * name and target, and the timer moves whoever has stood there long enough. Digging takes the pad
 * off the list, so list and meta must be kept in step.
 */
#include "mods/default/blocks/node_rows.h"
#include "mods/default/forms/pieces.h"
#include "mods/default/functions/on_moved.h"
#include "mods/default/functions/positions.h"
#include "mods/default/player/language.h"
#include "mods/default/player/wearer.h"
#include "mods/default/special/curator.h"
#include "mods/default/special/plate.h"
#include "mods/default/special/special.h"

namespace hollowdeep {
namespace {

constexpr std::string_view kPad = "default:teleport";
// The form's name holds no position, so `pad_screen` sends it along in these fields of zero size
// and `submitted_pos` reads it back.
constexpr std::string_view kPosFields[] = {"teleport_pad_pos_x", "teleport_pad_pos_y", "teleport_pad_pos_z"};
// Wider than the column, so that those who have just stepped off are still seen and lose the time
// they had gathered.
constexpr double kReach = 2;
constexpr double kColumnRadius = 0.5;
constexpr double kDwellSeconds = 1;

// The pointer leads into the vector and holds only until a pad is added or erased; null means the
// pad is not listed.
TeleportPad* find_pad(std::vector<TeleportPad>& pads, NodePos pos) {
  const auto found = std::ranges::find(pads, pos, &TeleportPad::p);
  return found == pads.end() ? nullptr : &*found;
}

bool is_on(const Map& map, NodePos pos) { return map.read_meta(pos).get_int("active") == 1; }

void set_up(Default& d, NodePos pos, const Player& placer) {
  Map& map = d.engine.map;
  set_curator(map, pos, placer);
  map.meta(pos).set_int("active", 0);
  // A position that is still listed is not added twice and keeps its old name.
  if (!find_pad(d.teleport_pads[placer], pos)) d.teleport_pads[placer].push_back({pos, ""});
  map.start_timer(pos, 1);
}

// A pad that is on holds its block, so that it works with nobody near.
void switch_over(Map& map, NodePos pos) {
  // Read before the meta changes, as it also decides between holding and releasing the block.
  // `on_destruct` releases only for a pad that is on, so holds and releases stay paired.
  const bool was_on = is_on(map, pos);
  map.meta(pos).set_int("active", was_on ? 0 : 1);
  if (was_on) {
    map.release_force_load(pos);
    map.stop_timer(pos);
  } else {
    map.force_load(pos);
    map.start_timer(pos, 1);
  }
}

// Entities of one kind share a key, unless they are mobs.
std::string dwell_key(Object& body) {
  if (const Player* player = as_player(&body)) return player->name();
  const std::string& kind = static_cast<Entity&>(body).name();
  const Wearer* mob = as<Wearer>(&body);
  return mob ? cat(kind, mob->mob_id()) : kind;
}

void carry_those_who_dwell(Default& d, NodePos pos, double elapsed) {
  Map& map = d.engine.map;
  const std::optional<Vec3> target = parse_pos(map.read_meta(pos).get("teleports_to"));
  // Missing or unreadable text gives an empty table: everyone starts from zero.
  const auto stored = notation::deserialize(map.read_meta(pos).get("players_near"));
  notation::Table times = stored && stored->table() ? *stored->table() : notation::Table();

  for (Object* body : d.engine.objects.within(pos, kReach)) {
    const std::string key = dwell_key(*body);
    const bool in_column = distance2d(body->pos(), pos) < kColumnRadius;
    // With steps of exactly 1 a body has 1 after the first, which is not more than
    // `kDwellSeconds`, and 2 after the second: it is due, and its time is cleared. Without a
    // target the time is cleared too, but the body is not moved.
    const double seconds = times[key].number().value_or(0) + elapsed;
    const bool due = in_column && seconds > kDwellSeconds;
    times.set(key, in_column && !due ? seconds : notation::Value());
    if (due && target) body->set_pos(*target);
  }
  map.meta(pos).set("players_near", notation::serialize(std::move(times)));
}

// A name that an older world kept may hold what names no longer take.
std::string shown_name(const TeleportPad& pad) { return clean_text(pad.i, Lines::one); }

// "(1 2 3): home". Commas would part it in a client's drop-down.
std::string target_entry(const TeleportPad& pad) {
  return cat(replace_all(format_pos(pad.p), ",", " "), ": ", replace_all(shown_name(pad), ",", "."));
}

// `(1 2 3): home` is cut at the first colon and becomes `(1,2,3)`. A colon in the name does no
// harm, since the position comes first.
std::optional<Vec3> target_in(std::string_view entry) {
  return parse_pos(replace_all(entry.substr(0, entry.find(':')), " ", ","));
}

Form pad_screen(Default& d, NodePos pos, const Player& curator) {
  std::vector<TeleportPad>& pads = d.teleport_pads[curator];
  const TeleportPad* this_pad = find_pad(pads, pos);
  std::vector<std::string> targets;
  for (const TeleportPad& pad : pads) targets.push_back(target_entry(pad));

  Form form = Frame(7, 3).form();
  for (int axis = 0; axis < 3; ++axis) form.field({0, 0, 0, 0}, kPosFields[axis], "", cat(pos[axis]));
  return form
      .field({0.25, 0.5, speaks_russian(d, curator) ? 7.1 : 6.9, 1}, "teleport_pad_name",
             text_for(d, curator, {.en = "Spot name:", .ru = "Название места:"}), this_pad ? shown_name(*this_pad) : "")
      .label({0, 1}, text_for(d, curator, {.en = "Teleports to:", .ru = "Переносит к:"}))
      .dropdown({0, 1.5}, 7, "teleports", targets, 1)
      .button_exit({0, 2.2, 7, 1}, "proceed", text_for(d, curator, kApply));
}

std::optional<NodePos> submitted_pos(const Submission& submission) {
  Vec3 pos;
  for (int axis = 0; axis < 3; ++axis) {
    const std::string* field = submission.find(kPosFields[axis]);
    const std::optional<double> number = field ? parse_number(*field) : std::nullopt;
    if (!number) return {};
    pos[axis] = *number;
  }
  return node_at(pos);
}

void answer_pad_screen(Default& d, const Submission& submission) {
  Map& map = d.engine.map;
  const std::string* entry = submission.find("teleports");
  // Closing the form without the button changes nothing; an answer with neither `quit` nor
  // `proceed` is still taken.
  if ((submission.has("quit") && !submission.has("proceed")) || !entry || entry->empty()) return;
  const std::optional<NodePos> pos = submitted_pos(submission);
  // The position came back from the client, so the node's kind and curator are checked before
  // anything is written.
  if (!pos || !map.is(*pos, kPad) || !is_curator(map, *pos, submission.player)) return;

  const std::optional<Vec3> target = target_in(*entry);
  const std::string* typed = submission.find("teleport_pad_name");
  const std::optional<std::string> name = typed ? name_to_keep(d, submission.player, *typed) : std::nullopt;
  // A client can send any entry, so only the curator's own pads count as targets.
  for (TeleportPad& pad : d.teleport_pads[submission.player]) {
    // An entry that cannot be read leaves `target` empty, which equals no pad, and the old target
    // stays.
    if (target == pad.p.centre()) map.meta(*pos).set("teleports_to", format_pos(pad.p));
    if (name && pad.p == *pos) pad.i = *name;
  }
}

}  // namespace

void register_teleport_pad(Default& d) {
  Map& map = d.engine.map;
  NodeDef def = plate_from(kPad, "Teleport Pad", "blocks_teleport.png");
  def.after_place_node = [&d](NodePos pos, Player& placer, ItemStack&, const Pointed&) { set_up(d, pos, placer); };
  def.on_punch = [&map](NodePos pos, Node, Player& puncher) {
    if (!is_curator(map, pos, puncher)) return;
    switch_over(map, pos);
    puncher.quiet_outcome = cat("the teleport pad at ", format_pos(pos), " is now ", is_on(map, pos) ? "on" : "off",
                                "; a punch by its curator switches it");
  };
  def.on_rightclick = [&d, &map](NodePos pos, Node, Player& clicker, ItemStack&) {
    if (is_curator(map, pos, clicker)) clicker.show_form("teleport_pad", pad_screen(d, pos, clicker));
  };
  def.on_timer = [&d, &map](NodePos pos, double elapsed) {
    if (is_on(map, pos)) {
      carry_those_who_dwell(d, pos, elapsed);
      sparkle(d.engine, pos, 3, "particles_teleport.png");
    }
    return true;
  };
  def.on_destruct = [&map](NodePos pos) {
    if (is_on(map, pos)) map.release_force_load(pos);
  };
  // Its curator's list names it by where it stands, and one that is on holds its block there.
  def.extras.set(StaysPut{});
  def.after_dig_node = [&d, &map](NodePos pos, Node, const NodeMeta& old_meta, Object*) {
    // This comes a step after the dig, and by then the curator may have set a new pad in the same place.
    const std::string curator = old_meta.get("curator");
    // The new pad shares the old one's list entry, as `set_up` adds no second, so erasing it would
    // leave the new pad unlisted.
    if (map.is(pos, kPad) && map.read_meta(pos).get("curator") == curator) return;
    if (auto* pads = d.teleport_pads.find(curator))
      std::erase_if(*pads, [&](const TeleportPad& pad) { return pad.p == pos; });
  };
  register_node(d.engine, def);
  d.form_branches.teleport_pad = std::bind_front(answer_pad_screen, std::ref(d));
}

}  // namespace hollowdeep
