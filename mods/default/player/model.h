#pragma once

#include "mods/default/default.h"

namespace hollowdeep {

inline constexpr char kCharacterModel[] = "character.x";

void register_character_model(Default& d);

// Null while the wearer has none of the registered models.
const PlayerModel* current_model(const Default& d, PlayerName wearer);

// Both work on players and mobs. An unknown name changes nothing; nor does the name that is already set, whatever the
// speed. Without a speed the model's own is used.
void player_set_model(Default& d, Object& object, std::string_view model);
void player_set_animation(Default& d, Object& object, std::string_view animation, std::optional<double> speed = {});

// Drops the wearer's model, animation and textures, so that the next model that is set really is applied.
void forget_model(Default& d, PlayerName wearer);

}  // namespace hollowdeep
