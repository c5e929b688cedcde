#pragma once

#include "engine/client/form.h"
#include "engine/map/map.h"

// The pieces that the machines' screens are put together from. The bases in bases.h make the first part of each.
namespace hollowdeep::ampforge {

// The charge and input slots share a place, as do the discharge and fuel slots. No machine has both of a pair.
Form charge_slot();
Form discharge_slot();
Form fuel_slot();
Form production_slots();  // the input, and the four of the output

inline constexpr Rect image_location{2, 2};
inline constexpr std::string_view kEmptyBar = "textures_charge_bg.png";

struct BarImages {
  std::string_view background, foreground;
};

inline constexpr BarImages kChargeBar{kEmptyBar, "duvra_charge_fg.png"};
inline constexpr BarImages kStressBar{kEmptyBar, "ampforge_stress_bar.png"};
inline constexpr BarImages kProgressBar{"textures_recycler_progress_bg.png", "textures_recycler_progress_fg.png"};

// The frame, the player's lists, the component slots and the sort buttons. Kept as Ampforge::common_spec.
std::string make_common_spec();

// The image of a bar that is filled from the bottom.
std::string filled(BarImages bar, double percent);
// An image element that leaves the "[" of its modifiers unescaped. Not for text from a player.
Form picture(Rect place, std::string_view image);

Form get_progressbar(double value, double maximum, BarImages bar = kProgressBar);
Form chargebar_spec(const Map& map, NodePos pos);
Form vertical_chargebar_spec(const Map& map, NodePos pos);
Form stressbar_spec(const Map& map, NodePos pos);
double stress_percent(const Map& map, NodePos pos);  // at most 100

void set_screen(Map& map, NodePos pos, const Form& screen);

}  // namespace hollowdeep::ampforge
