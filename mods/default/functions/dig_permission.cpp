#include "mods/default/functions/dig_permission.h"

#include "engine/server/falling_nodes.h"
#include "mods/default/functions/on_moved.h"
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

std::string depth_refusal(std::string_view digger, int height) {
  const auto* opener = std::ranges::find_if(
      kDigHeights, [height](const DigHeights& open) { return height >= open.lowest && height <= open.highest; });
  if (opener == std::end(kDigHeights)) return cat("no depth range opens height ", height, " to digging");
  return cat(digger, " has unlocked no depth range that opens height ", height, " to digging; \"", opener->range,
             "\" opens ", opener->lowest == std::numeric_limits<int>::min() ? "every height" : cat(opener->lowest),
             " to ", opener->highest);
}

// The owner lock, the depth ranges and the reincarnator guard at one cell. Why the digger may not dig there, if that
// is so.
std::optional<std::string> cell_refusal(Default& default_, std::string_view digger, NodePos pos) {
  const Map& map = default_.engine.map;
  const std::string curator = map.read_meta(pos).get("curator");
  if (!curator.empty() && curator != digger)
    return cat(map.name(pos), " at ", format_pos(pos), " is ", curator, "'s, who set it up, and only ", curator,
               " digs it");
  if (!has_unlocked(default_.aeons, digger, pos.y)) return depth_refusal(digger, pos.y);
  return reincarnator_refuses_digging(default_, digger, pos);
}

// Those rules, which need only the digger's name, at the dug cell and at the other half that its dig takes along,
// which may stand nearer a reincarnator or deeper down.
std::optional<std::string> lock_refusal(Default& default_, std::string_view digger, NodePos pos) {
  if (auto why = cell_refusal(default_, digger, pos)) return why;
  const OtherHalf* half = default_.engine.map.def(pos).extras.find<OtherHalf>();
  const std::optional<NodePos> other = half ? half->at(pos) : std::nullopt;
  return other ? cell_refusal(default_, digger, *other) : std::nullopt;
}

// A ghost digs only with a ghost tool; one that wields none is told so.
bool ghost_may_dig(const Default& default_, Player& digger) {
  if (!default_.isghost.has(digger) || check_for_ghost_tool(digger)) return true;
  digger.quiet_outcome = "a ghost digs only with a ghost tool, such as zutools:ghostpick_tool_2000";
  return false;
}

}  // namespace

bool check_for_ghost_tool(const Player& player) {
  const std::string tool = player.wielded().name;
  return contains(tool, "ghosttool") || tool == "zutools:ghostpick_tool_2000";
}

bool may_dig(Default& default_, Player& digger, NodePos pos, const NodeDef& def) {
  if (auto why = lock_refusal(default_, digger.name(), pos)) {
    digger.quiet_outcome = std::move(*why);
    return false;
  }
  if (def.can_dig && !def.can_dig(pos, digger)) {
    // A node's own test says why, as a chest or a machine does; one that does not is still named.
    if (digger.quiet_outcome.empty()) digger.quiet_outcome = cat(def.name, " at ", format_pos(pos), " refuses the dig");
    return false;
  }
  return ghost_may_dig(default_, digger);
}

bool may_loosen(const Default& default_, Player& digger, NodePos pos) {
  return std::ranges::none_of(held_up_by(default_.engine, pos),
                              [&](NodePos at) { return reincarnator_forbids_digging(default_, digger, at); });
}

bool may_take_unattended(const Default& default_, NodePos pos) {
  return default_.engine.map.read_meta(pos).get("curator").empty() && !reincarnator_refuses_digging(default_, "", pos);
}

bool may_dig_for(Default& default_, std::string_view placer, NodePos pos, const NodeDef& def) {
  if (placer.empty() || !default_.engine.access.has(placer, "interact") || lock_refusal(default_, placer, pos))
    return false;
  if (!def.can_dig) return true;
  Player* here = default_.engine.objects.player(placer);
  return here && def.can_dig(pos, *here);
}

}  // namespace hollowdeep
