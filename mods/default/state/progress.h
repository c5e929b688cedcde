#pragma once

#include "mods/default/state/per_player.h"
#include "mods/default/state/text.h"

// Skills, achievements and depth ranges: what the base unit's handlers must know of them.
namespace hollowdeep {

enum class Skill { miner, lumberjack, digger, farmer, builder, hunter };

inline constexpr Skill kSkills[] = {Skill::miner,  Skill::lumberjack, Skill::digger,
                                    Skill::farmer, Skill::builder,    Skill::hunter};

// The skill's key in files and static data: "miner".
std::string_view skill_name(Skill skill);
std::optional<Skill> skill_named(std::string_view name);

struct PlayerLevel {
  int level = 0;
  int percent = 0;  // of the way to the next
};

// Its texts are literals of the catalogue. Patterns match by substring, and "" matches everything.
struct Achievement {
  std::string_view name;
  Text title, description;
  std::vector<std::string_view> trigger;  // "dig", "place", "craft", "furnace", "event", "closefs"
  std::vector<std::string_view> node;
  std::optional<std::string_view> item;
  std::vector<std::string_view> tool;  // empty: any item or the hand
  std::optional<std::string_view> form;
  int count = 0;
  std::vector<std::string_view> requires_;  // all must be in `got`
  std::string_view icon = "huds_ectoplasm_b.png";
  std::string_view type;  // "help" for a tutorial
};

// An entry of `got`. Being there is what counts; a few event flags also keep a tally.
struct Reached {
  std::optional<int> count;
};

using Counters = NameMap<int>;

inline constexpr std::string_view kDepthRanges[] = {
    "vanilla",    "extra nodes", "something strange", "ancient civilization", "hell is underneath",
    "floatlands", "aliens",      "meadows of heaven", "dimentional doors",    "the bottom"};

// Who has unlocked which depth range, and the progress towards the next.
struct Aeons {
  NameMap<PlayerFlags> ranges;  // by the names of kDepthRanges
  PlayerFlags craft_a_lamp;
  PerPlayer<int> craft_a_mese_shard, dig_mesestone;

  bool holds(PlayerName player, std::string_view range) const;
  void unlock(PlayerName player, std::string_view range);

  template <class Visitor>
  void visit_fields(Visitor&& visit) {
    for (const std::string_view range : kDepthRanges) visit(range, ranges[std::string(range)]);
    visit("craft_a_lamp", craft_a_lamp);
    visit("craft_a_mese_shard", craft_a_mese_shard);
    visit("dig_mesestone", dig_mesestone);
  }
};

}  // namespace hollowdeep
