#pragma once

#include <deque>
#include <functional>

#include "engine/base/events.h"
#include "engine/content/node_def.h"

namespace hollowdeep {

// Callbacks that run in the order they were added. One that throws is logged, and the rest still run.
template <class Signature>
class Hook;

template <class Result, class... Args>
class Hook<Result(Args...)> {
 public:
  Hook(const Log& log, std::string_view name) : log_(log), name_(name) {}

  void add(std::function<Result(Args...)> callback) { callbacks_.push_back(std::move(callback)); }

  void run(Args... args) const {
    for (std::size_t i = 0; i < callbacks_.size(); ++i) log_.guard(name_, [&] { callbacks_[i](args...); });
  }

  // Stops at the first callback whose answer is true or has a value, and returns that.
  Result first_answer(Args... args) const {
    Result answer{};
    for (std::size_t i = 0; i < callbacks_.size() && !answer; ++i)
      log_.guard(name_, [&] { answer = callbacks_[i](args...); });
    return answer;
  }

 private:
  const Log& log_;
  std::string_view name_;
  std::deque<std::function<Result(Args...)>> callbacks_;  // a callback may add another while it runs
};

struct Placement {
  NodePos pos;
  Node node;
  Node replaced;
  Player& placer;
  ItemStack stack;  // as it was before one was taken
  Pointed pointed;
};

struct Hooks {
  const Log& log;

  Hook<void()> loaded{log, "loaded hook"};  // every unit has been made; the first step follows
  Hook<void(double seconds)> step{log, "step hook"};
  Hook<void()> shutdown{log, "shutdown hook"};  // players are still connected, and no leave hook runs for them
  // Opens every save, the shutdown's included: a unit stages its files as they stand now, so that the database's
  // transaction carries them along with the map and the players of this same moment.
  Hook<void()> saving{log, "saving hook"};

  Hook<std::optional<std::string>(std::string_view name)> prejoin{log, "pre-join hook"};  // a text refuses
  Hook<void(Player&)> new_player{log, "new-player hook"};                                 // before the join hooks
  Hook<void(Player&)> join{log, "join hook"};
  Hook<void(Player&)> leave{log, "leave hook"};
  Hook<void(Player&)> death{log, "death hook"};
  // Every one runs; one that sets `placed` keeps the engine from moving the player to the start position.
  Hook<void(Player&, bool& placed)> respawn{log, "respawn hook"};
  // Something is about to put the living player at `to` (set_pos, or a vehicle that it gets on), and it still stands
  // where it was. One whom this kills is not moved: it has died here.
  Hook<void(Player&, Vec3 to)> player_moving{log, "player-moving hook"};
  // Something put the player elsewhere: set_pos, off any vehicle, or a vehicle into its seat. It is at rest, and the
  // way there was no fall. `left` is where the player was until then.
  Hook<void(Player&, Vec3 left)> player_moved{log, "player-moved hook"};

  Hook<bool(Player&, std::string_view message)> chat{log, "chat hook"};              // true swallows the message
  Hook<bool(Player&, std::string_view form, const Fields&)> form{log, "form hook"};  // true stops the later hooks

  Hook<void(const Placement&)> node_placed{log, "node-placed hook"};
  Hook<void(NodePos, Node old, Object* digger)> node_dug{log, "node-dug hook"};
  Hook<void(NodePos, Node, Player&)> node_punched{log, "node-punched hook"};

  // Both may change `output`. `grid` is the craft list as it was before the craft; by the time the craft hooks run, the
  // player's own list has lost the ingredients. They also run when no recipe matches a grid that is not empty: a
  // preview hook that then fills `output` makes the grid craftable, at one item from each cell.
  // A craft gives what the preview hooks made of the output, so a hook that shapes the result is a preview hook, and
  // one without side effects, as the preview is worked out at every step. The craft hooks do what a craft does besides.
  Hook<void(ItemStack& output, Player&, std::span<const ItemStack> grid)> craft_preview{log, "craft preview hook"};
  Hook<void(ItemStack& output, Player&, std::span<const ItemStack> grid)> craft{log, "craft hook"};
};

}  // namespace hollowdeep
