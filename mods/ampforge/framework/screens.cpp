/*
 * Makes the pieces that machine screens are put together from: slot lists, bars and the frame
 * common to all. The bars are image strings that `filled` composes from a percentage and `picture`
 * places. Their levels are fixed when the form is built, so a screen shows new ones only after it
 * is built again and stored with `set_screen`.
 */
#include "mods/ampforge/framework/screens.h"

#include "mods/ampforge/framework/fields.h"
#include "mods/default/forms/pieces.h"

namespace hollowdeep::ampforge {
namespace {

// Turned on its side, so that it fills from left to right.
Form horizontal_bar(BarImages bar, double percent) {
  // The turn comes last in the string so that it applies to the background and the filled part
  // together.
  return picture({3, 2, 2, 1}, filled(bar, percent) + "^[transformR270");
}

}  // namespace

std::string make_common_spec() {
  return Frame(9, 8.2)
      .form()
      .append(armour_lists())
      .append(player_lists({0, 4.2}))
      .list(kThisNode, "components", {5, 0, 4, 1})
      .append(sort_buttons())
      .text();
}

Form charge_slot() { return Form().list(kThisNode, "charge", {2, 1}); }

Form discharge_slot() { return Form().list(kThisNode, "discharge", {2, 3}); }

Form fuel_slot() { return Form().list(kThisNode, "fuel", {2, 3}); }

Form production_slots() { return Form().list(kThisNode, "src", {2, 1}).list(kThisNode, "dst", {5, 1.5, 2, 2}); }

// The foreground covers the lowest `percent` of the background, so 25 fills the bottom quarter.
std::string filled(BarImages bar, double percent) {
  return cat(bar.background, "^[lowpart:", percent, ':', bar.foreground);
}

Form picture(Rect place, std::string_view image) {
  return Form().raw(cat("image[", place.x, ',', place.y, ';', place.w, ',', place.h, ';', image, ']'));
}

// 3 of 12 fills 25 percent. A maximum of 0 gives an empty bar instead of a division by zero.
Form get_progressbar(double value, double maximum, BarImages bar) {
  return horizontal_bar(bar, maximum == 0 ? 0 : value / maximum * 100);
}

Form chargebar_spec(const Map& map, NodePos pos) { return horizontal_bar(kChargeBar, get_percent(map, pos)); }

Form vertical_chargebar_spec(const Map& map, NodePos pos) {
  return picture(image_location, filled(kChargeBar, get_percent(map, pos)));
}

// Up to 75 percent the bar just fills. Above that it is drawn full with a crack over it, which
// gets worse above 90: with a limit of 2000, a stress of 1600 is 80 percent and shows crack 2,
// while 1900 is 95 percent and shows crack 9.
Form stressbar_spec(const Map& map, NodePos pos) {
  constexpr Rect kPlace{1, 2};
  const double percent = stress_percent(map, pos);
  if (percent <= 75) return picture(kPlace, filled(kStressBar, percent));
  const int crack = percent > 90 ? 9 : 2;
  return picture(kPlace, cat(kStressBar.background, '^', kStressBar.foreground, "^[crack:1:", crack));
}

// A node without a stress limit reads as 0, whatever its meta holds. Stress may run past the
// limit, so the result is capped at 100. Throws for a node without electrical values.
double stress_percent(const Map& map, NodePos pos) {
  const int limit = electrics_at(map, pos).max_stress.value_or(0);
  return limit <= 0 ? 0 : std::min(double(map.read_meta(pos).get_int("stress")) / limit * 100, 100.0);
}

void set_screen(Map& map, NodePos pos, const Form& screen) { map.meta(pos).set("formspec", screen.text()); }

}  // namespace hollowdeep::ampforge
