/*
 * Burns fuel and cooks items in furnaces of both kinds, one step per call of a timed rule. Each
 * call builds a short-lived FurnaceRun that reads both tracks from the node's meta, moves them on,
 * shows the result and, once no burn is under way, tries to light new fuel. Progress lives in the
 * meta between calls, so whatever a step changes has to be written back there. Showing comes
 * before refuelling, so that an idle message replaces the active screen and not the reverse.
 */
#include "mods/default/containers/furnace.h"

namespace hollowdeep {
namespace {

// Recipe seconds are compared with a count of runs, so a dish of 10 seconds takes 10 runs, about
// 9.9 s. Changing the interval changes the speed of burning and cooking alike.
constexpr double kCycleSeconds = 0.99;
constexpr double kScreenHeadStart = 0.49;  // open screens are refreshed halfway between two runs

// One run of the cycle for one furnace.
class FurnaceRun {
 public:
  FurnaceRun(Engine& engine, const FurnaceScreens& screens, NodePos pos, const FurnaceKind& kind)
      : engine_(engine), screens_(screens), pos_(pos), kind_(kind) {}

  void run() {
    Track tracks[] = {read(kOrdinaryTrack), read(kGhostTrack)};
    for (Track& track : tracks) advance(track);
    for (const Track& track : tracks) show(track);
    // Neither track takes fuel while the other is in the middle of a burn.
    if (std::ranges::none_of(tracks, [](const Track& track) { return track.burnt < track.burn_total; })) refuel(tracks);
  }

 private:
  struct Track {
    const FurnaceTrack& keys;
    double burnt, burn_total, cooked, cook_total;
    bool burned_now = false;
  };

  Track read(const FurnaceTrack& keys) const {
    return {keys, meta_.get_float(keys.fuel_time), meta_.get_float(keys.fuel_totaltime), meta_.get_float(keys.src_time),
            meta_.get_float(keys.src_totaltime)};
  }

  CraftResult cooking(const Track& track) const { return engine_.recipes.cook(lists_.get(track.keys.src, 1)); }
  CraftResult fuel(const Track& track) const { return engine_.recipes.burn(lists_.get(track.keys.fuel, 1)); }
  bool has_fuel(const Track& track) const { return fuel(track).seconds > 0; }
  bool has_work(const Track& track) const { return !cooking(track).output.empty(); }

  void advance(Track& track) {
    // A burn of 3 passes through the counts 1, 2 and 3. At 3, if the other track is not in
    // mid-burn, refuel() may light the next fuel and set the count back to 0. If nothing is lit,
    // the track moves once more, to 4, and then rests until light() resets it.
    track.burned_now = track.burnt <= track.burn_total;
    if (!track.burned_now) return;

    const CraftResult dish = cooking(track);
    // Looked up anew in each run, because the item in the slot may have changed since the last
    // one. The cooked count carries on regardless.
    track.cook_total = dish.seconds;
    ++track.burnt;
    if (++track.cooked >= track.cook_total) {
      // With a full output this leaves the source untouched. The count restarts either way, so a
      // blocked dish cooks again from 0 while the fuel burns on.
      deliver(track.keys, dish);
      track.cooked = 0;
    }
    meta_.set_float(track.keys.fuel_time, track.burnt);
    meta_.set_float(track.keys.src_time, track.cooked);
    meta_.set_float(track.keys.src_totaltime, track.cook_total);
  }

  // What has no recipe is done at once and gives nothing, so a ghost track that burns idle yields ectoplasm every run.
  void deliver(const FurnaceTrack& keys, const CraftResult& dish) {
    if (!lists_.has_room(keys.dst, dish.output)) {
      engine_.log.print(cat("There's no place in furnace output for '", dish.output.to_string(), "'",
                            keys.ghostly ? " (ghostly)" : ""));
      return;
    }
    if (dish) {
      // The dish goes in before use_up() adds any emptied vessels, which could otherwise take the
      // room just checked.
      lists_.add(keys.dst, dish.output);
      use_up(keys, keys.src, dish);
    }
    if (keys.ghostly) lists_.add(keys.dst, "ghosts:ectoplasm");
  }

  // An emptied vessel that cannot stay in its slot, because full ones are left there, goes to the output.
  void use_up(const FurnaceTrack& keys, std::string_view list, const CraftResult& use) {
    lists_.set_slots(list, use.remaining);
    for (const ItemStack& vessel : use.displaced)
      if (const ItemStack left = lists_.add(keys.dst, vessel); !left.empty())
        engine_.actions.spawn_item(pos_.above(), left);
  }

  // Both tracks write the same keys here, so when both burn, the ghost track's figures stand
  // because it is shown last.
  void show(const Track& track) {
    if (track.burnt <= 0 || track.burnt > track.burn_total) return;
    const int burnt = percent(track.burnt, track.burn_total);
    const int progress = percent(track.cooked, track.cook_total);
    const int cooked = progress == 0 ? 100 : progress;  // the counter has just started again

    meta_.set_int("percent", burnt);
    present(kind_.active, cat("Furnace active: ", cooked, "%"), screens_.active(burnt, cooked));
    engine_.map.start_timer(pos_, 1, kScreenHeadStart);
  }

  void refuel(std::span<const Track> tracks) {
    const auto fuelled = [&](const Track& track) { return has_fuel(track); };
    if (!std::ranges::all_of(tracks, fuelled)) go_idle("Furnace out of fuel");
    if (std::ranges::none_of(tracks, fuelled)) return;

    for (const Track& track : tracks) {
      if (!has_work(track)) {
        // A track already at rest does not set this text again; only one that ran just now does.
        if (track.burned_now) go_idle("Furnace is empty");
      } else if (has_fuel(track)) {
        light(track);
      }
    }
  }

  // Changes the meta but not the Track, so the new counts take effect in the next run. The cooked
  // count is left alone, and a half-cooked dish goes on with the new fuel.
  void light(const Track& track) {
    const CraftResult burn = fuel(track);
    meta_.set_float(track.keys.fuel_totaltime, burn.seconds);
    meta_.set_float(track.keys.fuel_time, 0);
    use_up(track.keys, track.keys.fuel, burn);
  }

  void go_idle(std::string_view infotext) { present(kind_.idle, infotext, screens_.inactive()); }

  void present(std::string_view node, std::string_view infotext, std::string_view screen) {
    meta_.set("infotext", infotext);
    meta_.set("formspect", screen);
    if (engine_.map.name(pos_) != node) engine_.map.swap(pos_, node);
  }

  static int percent(double part, double whole) { return whole > 0 ? to_int(part / whole * 100) : 0; }

  // The order of these members matters: meta_ is initialised from engine_ and pos_, and lists_
  // from meta_.
  Engine& engine_;
  const FurnaceScreens& screens_;
  const NodePos pos_;
  const FurnaceKind& kind_;
  NodeMeta& meta_ = engine_.map.meta(pos_);  // swapping the node keeps it
  Inventory& lists_ = meta_.inventory();
};

}  // namespace

void register_furnace_cycle(Engine& engine, const FurnaceScreens& screens) {
  for (const FurnaceKind& kind : {kStoneFurnace, kDesertFurnace}) {
    // The rule outlives this function and the loop's list, so it holds its own copies of the
    // screens and the kind. Only the engine is held by reference.
    const auto run = [&engine, screens, kind](NodePos pos, Node) {
      // One that was written into the map in bulk has no lists.
      if (engine.map.read_meta(pos).inventory().has_list(kOrdinaryTrack.src))
        FurnaceRun(engine, screens, pos, kind).run();
    };
    engine.map.register_rule(
        {.nodes = {std::string(kind.idle), std::string(kind.active)}, .interval = kCycleSeconds, .action = run});
  }
}

}  // namespace hollowdeep
