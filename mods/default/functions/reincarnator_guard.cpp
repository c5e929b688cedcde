#include "mods/default/functions/reincarnator_guard.h"

#include "mods/default/default.h"

namespace hollowdeep {
namespace {

struct Guard {
  std::string_view privilege;
  const char* description;
  int radius;
};

constexpr Guard kDigging{"dig_near_reincarnator", "Can clean up within 7 nodes of any reincarnator", 7};
constexpr Guard kPlacing{"place_near_reincarnator", "Can build/place stuff within 7 nodes of any reincarnator", 5};

bool forbids(const Guard& guard, const Default& default_, std::string_view player, NodePos pos) {
  const Map& map = default_.engine.map;
  return !default_.engine.access.has(player, guard.privilege) &&
         (default_.reincarnators.contains(map.get(pos)) || map.find_near(pos, guard.radius, default_.reincarnators));
}

}  // namespace

bool reincarnator_forbids_digging(const Default& default_, const Player& digger, NodePos pos) {
  return reincarnator_forbids_digging(default_, digger.name(), pos);
}

bool reincarnator_forbids_digging(const Default& default_, std::string_view digger, NodePos pos) {
  return !contains(default_.engine.map.name(pos), "ghosts:ectoplasm") && forbids(kDigging, default_, digger, pos);
}

bool reincarnator_forbids_placing(const Default& default_, const Player& placer, NodePos pos) {
  return forbids(kPlacing, default_, placer.name(), pos);
}

void register_reincarnator_privileges(Engine& engine) {
  for (const Guard& guard : {kDigging, kPlacing})
    engine.access.register_privilege(guard.privilege, {guard.description});
}

}  // namespace hollowdeep
