/*
 * Shows an achievement as five HUD elements, slides four of them for a quarter of a second and
 * removes all five after ten seconds. add_pieces creates them and returns their ids; show_toast
 * then schedules every slide step and the removal at once, so the timers carry all the state a
 * toast needs.
 */
#include "mods/zufeats/toast.h"

#include "mods/default/player/language.h"

namespace hollowdeep::zufeats {
namespace {

constexpr Text mess{.en = "Achievment got:", .ru = "Новое достижение:"};
constexpr int kWhite = 0xFFFFFF;
// 20 steps of 2 pixels at 80 steps a second give a slide of 40 pixels lasting 0.25 seconds.
constexpr int kSlideSteps = 20, kPixelsPerSlideStep = 2;
constexpr double kSlideStepsPerSecond = 80, kSecondsShown = 10;

struct Piece {
  int id;
  // Unset for a piece that stays where it was added.
  std::optional<Vec2> slides_from{};
};

HudElement picture(std::string name, std::string_view image, double height, Vec2 offset, double scale) {
  return {.kind = HudElement::Kind::image,
          .name = std::move(name),
          .text = std::string(image),
          .number = kWhite,
          .position = {1, height},
          .offset = offset,
          .alignment = {-1, 0},
          .scale = {scale, scale}};
}

HudElement caption(std::string name, std::string text, double height, Vec2 offset) {
  return {.kind = HudElement::Kind::text,
          .name = std::move(name),
          .text = std::move(text),
          .number = kWhite,
          .position = {1, height},
          .offset = offset,
          .alignment = {1, -1}};
}

std::array<Piece, 5> add_pieces(const Default& d, Player& player, const Achievement& achievement) {
  Hud& hud = player.hud;
  const double icon_scale = contains(achievement.icon, "inventorycube") ? 0.7 : 1.5;
  return {{
      {hud.add(picture("award_bg", "trans.png", 0.1, {-20, -100}, 1))},
      {hud.add(picture("award_bg", "huds_achievement_bg.png", 0.1, {-20, -100}, 1.5)), Vec2{-20, -20}},
      {hud.add(picture("award_ic", achievement.icon, 0.101, {-200, -100}, icon_scale)), Vec2{-250, -20}},
      {hud.add(caption("award_tx", text_for(d, player, mess), 0.1, {-240, -100})), Vec2{-170, -30}},
      {hud.add(caption("award_xt", text_for(d, player, achievement.title), 0.105, {-240, -116})), Vec2{-170, -14}},
  }};
}

// Works out the offset from slides_from and not from the current one, so a skipped step does not
// shift the later ones: the background goes to y -18 on step 1 and to y 20 on step 20.
void slide(Hud& hud, const Piece& piece, int step) {
  HudElement* element = hud.find(piece.id);
  if (element && piece.slides_from)
    element->offset = {piece.slides_from->x, piece.slides_from->y + kPixelsPerSlideStep * step};
}

}  // namespace

void show_toast(Default& d, Player& player, const Achievement& achievement) {
  const std::array<Piece, 5> pieces = add_pieces(d, player, achievement);
  for (int step = 1; step <= kSlideSteps; ++step) {
    // The ids are captured by value because the local array is gone when the timer fires.
    d.engine.after(step / kSlideStepsPerSecond, player, [pieces, step](Player& viewer) {
      for (const Piece& piece : pieces) slide(viewer.hud, piece, step);
    });
  }
  d.engine.after(kSecondsShown, player, [pieces](Player& viewer) {
    for (const Piece& piece : pieces) viewer.hud.remove(piece.id);
  });
}

}  // namespace hollowdeep::zufeats
