#pragma once

#include "engine/server/engine.h"

namespace hollowdeep {

struct FurnaceKind {
  std::string_view idle, active;
};

inline constexpr FurnaceKind kStoneFurnace{"default:furnace", "default:furnace_active"};
inline constexpr FurnaceKind kDesertFurnace{"default:desert_furnace", "default:desert_furnace_active"};

// Every furnace cooks on two tracks, one for the living and one for ghosts. These are the lists and meta keys of one.
// Its times count runs of the cycle, not seconds.
struct FurnaceTrack {
  std::string_view fuel, src, dst;
  std::string_view fuel_time, fuel_totaltime, src_time, src_totaltime;
  bool ghostly;
};

// clang-format off
inline constexpr FurnaceTrack kOrdinaryTrack{
    "fuel", "src", "dst", "fuel_time", "fuel_totaltime", "src_time", "src_totaltime", false};
inline constexpr FurnaceTrack kGhostTrack{
    "gfuel", "gsrc", "gdst", "gfuel_time", "gfuel_totaltime", "gsrc_time", "gsrc_totaltime", true};
// clang-format on

// The screens as the meta "formspect" keeps them: without the furnace's own lists, which depend on who looks.
class FurnaceScreens {
 public:
  FurnaceScreens();

  const std::string& inactive() const { return furnace_inactive_formspec_; }
  std::string active(int burnt_percent, int cooked_percent) const;

 private:
  Form common_;
  std::string furnace_inactive_formspec_;
};

Form furnace_lists(NodePos pos, const FurnaceTrack& track);

// The rule that burns and cooks, and swaps a furnace between its idle and its active node.
void register_furnace_cycle(Engine& engine, const FurnaceScreens& screens);

}  // namespace hollowdeep
