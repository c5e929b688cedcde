/*
 * Keeps the registered models and, for players and mobs alike, which model and animation each
 * wears. Setters look the wearer up by wearer_key, skip what is already set, and write to the
 * object and the tables together, so the tables decide whether a later call does anything.
 */
#include "mods/default/player/model.h"

#include "mods/default/player/wearer.h"

namespace hollowdeep {

void register_character_model(Default& d) {
  d.player_models[kCharacterModel] = {.animation_speed = 30,
                                      .textures = {"textures_skin.png", "trans.png", "trans.png"},
                                      .animations = {{"stand", {0, 79}},
                                                     {"sit", {81, 160}},
                                                     {"lay", {162, 166}},
                                                     {"walk", {168, 187}},
                                                     {"mine", {189, 198}},
                                                     {"walk_mine", {200, 219}}}};
}

// Goes from the wearer to a model name and from there to the registered model; either lookup may
// fail.
const PlayerModel* current_model(const Default& d, PlayerName wearer) {
  const std::string* name = d.player_model.find(wearer);
  return name ? find_in(d.player_models, *name) : nullptr;
}

void player_set_model(Default& d, Object& object, std::string_view name) {
  const std::optional<std::string> key = wearer_key(object);
  const PlayerModel* model = find_in(d.player_models, name);
  // Equal pointers mean the same registered entry, so the object already wears this model.
  if (!key || !model || current_model(d, *key) == model) return;

  object.appearance.visual = "mesh";
  object.appearance.mesh = name;
  // Textures stored for this wearer win over the model's own.
  object.appearance.textures = d.player_textures.get(*key, model->textures);
  object.appearance.visual_size = model->visual_size;
  d.player_model[*key] = name;
}

void player_set_animation(Default& d, Object& object, std::string_view animation, std::optional<double> speed) {
  const std::optional<std::string> key = wearer_key(object);
  if (!key || d.player_anim.get(*key) == animation) return;
  const PlayerModel* model = current_model(d, *key);
  const Vec2* frames = model ? find_in(model->animations, animation) : nullptr;
  // Returns before anything is recorded, so the same animation can still be set once the wearer
  // has a model that knows it.
  if (!frames) return;

  d.player_anim[*key] = animation;
  object.animation = {*frames, speed.value_or(model->animation_speed), d.animation_blend};
}

void forget_model(Default& d, PlayerName wearer) {
  d.player_model.erase(wearer);
  // Were this kept, player_set_animation would take the animation as already running and skip it.
  d.player_anim.erase(wearer);
  d.player_textures.erase(wearer);
}

}  // namespace hollowdeep
