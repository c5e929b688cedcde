/*
 * Sends players to the spawn position when the height they stand at breaks a rule of their ranges.
 * One clock in a step hook serves all players, and each check walks the whole rule table.
 */
#include "mods/default/functions/numbers.h"
#include "mods/exploration/depth_ranges.h"

namespace hollowdeep::exploration {
namespace {

constexpr double kPeriod = 2;

// Portals carry anyone there, so it is open to all.
constexpr bool in_nether(double y) { return y > -8000 && y < -5000; }

struct StayRule {
  std::string_view range;
  bool (*forbids)(double y);
  bool binds_holders = false;  // instead of those who lack the range
};

// Between -8000 and -5000 the first three rules give way to the nether. From above 16000 to below
// 17001 nobody may stay: one rule binds those who lack the range, the next those who hold it.
constexpr StayRule kStayRules[] = {
    {"extra nodes", [](double y) { return y < -61 && !in_nether(y); }},
    {"something strange", [](double y) { return y < -1001 && !in_nether(y); }},
    {"ancient civilization", [](double y) { return y < -2001 && !in_nether(y); }},
    {"floatlands", [](double y) { return y > 256; }},
    {"aliens", [](double y) { return y < -8000; }},
    {"dimentional doors", [](double y) { return y > 16000; }},
    {"dimentional doors", [](double y) { return y >= 16000 && y < 17001; }, true},
    {"the bottom", [](double y) { return y <= -16001; }},
};

// The range of the last rule that the player breaks; "" when there is none.
std::string_view reason_to_leave(const Aeons& aeons, const Player& player) {
  std::string_view reason;
  // No early exit, so later rules override: at -2500 a player without ranges gets "ancient
  // civilization".
  for (const StayRule& rule : kStayRules)
    if (rule.forbids(player.pos().y) && aeons.holds(player, rule.range) == rule.binds_holders) reason = rule.range;
  return reason;
}

Vec3 find_a_pos(const Default& d) { return d.spawn_pos; }

void send_trespassers_back(Default& d) {
  for (Player* player : d.engine.objects.players()) {
    const std::string_view reason = reason_to_leave(d.aeons, *player);
    if (reason.empty()) continue;
    // Logged only when the move succeeds.
    if (player->set_pos(find_a_pos(d))) d.engine.log.print(cat("teleporting ", player->name(), "; reason: ", reason));
  }
}

}  // namespace

void register_stay_check(Default& d) {
  d.engine.hooks.step.add([&d, clock = 0.0](double seconds) mutable {
    if (period_passed(clock, seconds, kPeriod)) send_trespassers_back(d);
  });
}

}  // namespace hollowdeep::exploration
