#include "mods/default/functions/dig_permission.h"

#include "mods/default/functions/reincarnator_guard.h"

namespace hollowdeep {
namespace {

struct DigHeights {
  std::string_view range;
  int lowest, highest;
};

// "hell is underneath" opens no heights to digging.
constexpr DigHeights kDigHeights[] = {
    {"vanilla", -59, 256},
    {"vanilla", -8000, -5000},
    {"extra nodes", -999, 256},
    {"something strange", -1999, 256},
    {"ancient civilization", -4999, 256},
    {"floatlands", -7999, 512},
    {"aliens", -15999, 512},
    {"meadows of heaven", -15999, 16000},
    {"dimentional doors", -16000, 16000},
    {"dimentional doors", 17000, 32000},
    {"the bottom", std::numeric_limits<int>::min(), 16000},
};

bool has_unlocked(const Aeons& aeons, std::string_view digger, int height) {
  return std::ranges::any_of(kDigHeights, [&](const DigHeights& open) {
    return height >= open.lowest && height <= open.highest && aeons.holds(digger, open.range);
  });
}

// The owner lock, the depth ranges and the reincarnator guard, which need only the digger's name.
bool lets_dig(Default& default_, std::string_view digger, NodePos pos) {
  const std::string curator = default_.engine.map.read_meta(pos).get("curator");
  if (!curator.empty() && curator != digger) return false;
  return has_unlocked(default_.aeons, digger, pos.y) && !reincarnator_forbids_digging(default_, digger, pos);
}

}  // namespace

bool check_for_ghost_tool(const Player& player) {
  const std::string tool = player.wielded().name;
  return contains(tool, "ghosttool") || tool == "zutools:ghostpick_tool_2000";
}

bool may_dig(Default& default_, Player& digger, NodePos pos, const NodeDef& def) {
  if (!lets_dig(default_, digger.name(), pos)) return false;
  if (def.can_dig && !def.can_dig(pos, digger)) return false;
  return !default_.isghost.has(digger) || check_for_ghost_tool(digger);
}

bool may_dig_for(Default& default_, std::string_view placer, NodePos pos, const NodeDef& def) {
  if (placer.empty() || !default_.engine.access.has(placer, "interact") || !lets_dig(default_, placer, pos))
    return false;
  if (!def.can_dig) return true;
  Player* here = default_.engine.objects.player(placer);
  return here && def.can_dig(pos, *here);
}

}  // namespace hollowdeep
