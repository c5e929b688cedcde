#include "mods/default/functions/reincarnator_guard.h"

#include "mods/default/default.h"
#include "mods/default/functions/dig_permission.h"

namespace hollowdeep {
namespace {

struct Guard {
  std::string_view privilege;
  const char* description;
  int radius;
};

constexpr Guard kDigging{"dig_near_reincarnator", "Can clean up within 7 nodes of any reincarnator", 7};
constexpr Guard kPlacing{"place_near_reincarnator", "Can build/place stuff within 7 nodes of any reincarnator", 5};

std::optional<NodePos> reincarnator_near(const Guard& guard, const Default& default_, NodePos pos) {
  const Map& map = default_.engine.map;
  if (default_.reincarnators.contains(map.get(pos))) return pos;
  return map.find_near(pos, guard.radius, default_.reincarnators);
}

// A mechanism works with nobody near, at the edge of the land that a player or a teleport pad holds loaded, and the
// land beyond may hold a reincarnator that nobody can see.
bool closed_to_mechanisms(const Guard& guard, const Default& default_, NodePos pos) {
  return default_.engine.map.find_near(pos, guard.radius, default_.reincarnators_or_unloaded).has_value();
}

// Where the reincarnator stands that closes `pos` to this player.
std::optional<NodePos> closing_reincarnator(const Guard& guard, const Default& default_, std::string_view player,
                                            NodePos pos) {
  if (default_.engine.access.has(player, guard.privilege)) return std::nullopt;
  return reincarnator_near(guard, default_, pos);
}

bool may_place(const Default& default_, Player& placer, NodePos pos) {
  if (default_.isghost.has(placer)) {
    placer.quiet_outcome = "a ghost places nothing; it comes back to life at a reincarnator";
    return false;
  }
  if (const auto reincarnator = closing_reincarnator(kPlacing, default_, placer.name(), pos)) {
    placer.quiet_outcome =
        cat("the reincarnator at ", format_pos(*reincarnator), " stands within ", kPlacing.radius, " nodes of ",
            format_pos(pos), "; placing there needs the privilege ", kPlacing.privilege);
    return false;
  }
  return true;
}

// A living player's tools work near a reincarnator as anywhere: tilling, scooping and feeding plants are no building.
bool may_alter(const Default& default_, Player& user, NodePos) {
  if (!default_.isghost.has(user)) return true;
  user.quiet_outcome = "a ghost changes no node with its tools; it comes back to life at a reincarnator";
  return false;
}

}  // namespace

bool reincarnator_forbids_digging(const Default& default_, Player& digger, NodePos pos) {
  std::optional<std::string> why = reincarnator_refuses_digging(default_, digger.name(), pos);
  if (why) digger.quiet_outcome = std::move(*why);
  return why.has_value();
}

bool reincarnator_forbids_digging(const Default& default_, std::string_view digger, NodePos pos) {
  return reincarnator_refuses_digging(default_, digger, pos).has_value();
}

std::optional<std::string> reincarnator_refuses_digging(const Default& default_, std::string_view digger, NodePos pos) {
  if (contains(default_.engine.map.name(pos), "ghosts:ectoplasm")) return {};
  const auto reincarnator = closing_reincarnator(kDigging, default_, digger, pos);
  if (!reincarnator) return {};
  if (*reincarnator == pos)
    return cat("the reincarnator at ", format_pos(pos), " is dug only with the privilege ", kDigging.privilege);
  return cat("the reincarnator at ", format_pos(*reincarnator), " stands within ", kDigging.radius, " nodes of ",
             format_pos(pos), "; digging there needs the privilege ", kDigging.privilege);
}

void install_placing_guard(Default& default_) {
  default_.engine.actions.may_place = std::bind_front(may_place, std::cref(default_));
  default_.engine.actions.may_alter = std::bind_front(may_alter, std::cref(default_));
  // Unlike a piston's, this takes no land that is not loaded for closed: sand in land that a unit keeps active by
  // itself would land as items all along its edges.
  default_.engine.actions.may_set_unattended = [&default_](NodePos pos) {
    return !reincarnator_near(kPlacing, default_, pos);
  };
  default_.engine.actions.may_take_unattended = std::bind_front(may_take_unattended, std::cref(default_));
}

bool reincarnator_forbids_setting(const Default& default_, NodePos pos) {
  return closed_to_mechanisms(kPlacing, default_, pos);
}

bool reincarnator_forbids_taking(const Default& default_, NodePos pos) {
  return closed_to_mechanisms(kDigging, default_, pos);
}

void register_reincarnator_privileges(Engine& engine) {
  for (const Guard& guard : {kDigging, kPlacing})
    engine.access.register_privilege(guard.privilege, {guard.description});
}

}  // namespace hollowdeep
