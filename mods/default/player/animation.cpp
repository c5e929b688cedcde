#include "mods/default/player/animation.h"

#include "mods/default/player/model.h"
#include "mods/default/player/sleep.h"

namespace hollowdeep {
namespace {

// An animation that is already playing keeps its speed, so it is forgotten when the speed has to change.
void notice_sneaking(Default& d, const Player& player) {
  const bool* known = d.player_sneak.find(player);
  if (known && *known == player.controls.sneak) return;
  d.player_anim.erase(player);
  d.player_sneak[player] = player.controls.sneak;
}

}  // namespace

void animate(Default& d, Player& player) {
  const PlayerModel* model = current_model(d, player);
  if (!model || keep_sleeping(d, player) || d.player_attached.has(player)) return;
  if (player.hp() == 0) return player_set_animation(d, player, "lay");

  const Controls& keys = player.controls;
  const bool ghost = d.isghost.has(player);
  double speed = model->animation_speed;
  if (ghost) speed /= 2;
  if (keys.sneak) speed /= ghost ? 3 : 2;
  if (keys.walking()) notice_sneaking(d, player);

  // Ghosts glide, without moving their legs.
  if (keys.walking() && !ghost)
    player_set_animation(d, player, keys.LMB ? "walk_mine" : "walk", speed);
  else if (keys.LMB)
    player_set_animation(d, player, "mine");
  else if (keys.walking())
    player_set_animation(d, player, "stand", speed);
  else
    player_set_animation(d, player, "stand", speed);
}

}  // namespace hollowdeep
