#pragma once

#include <string_view>

#include "engine/base/vec.h"

// The land around a reincarnator is closed to players without the matching privilege. The dig and place handlers ask
// here, and so must every item or node that digs or places by itself. A refusal is silent.
namespace hollowdeep {

struct Default;
class Engine;
class Player;

// Within 7 nodes, without `dig_near_reincarnator`. Ectoplasm may always be cleared away.
bool reincarnator_forbids_digging(const Default& default_, const Player& digger, NodePos pos);
// The same, for a machine that digs for a player who may be away.
bool reincarnator_forbids_digging(const Default& default_, std::string_view digger, NodePos pos);
// Within 5 nodes, without `place_near_reincarnator`.
bool reincarnator_forbids_placing(const Default& default_, const Player& placer, NodePos pos);

void register_reincarnator_privileges(Engine& engine);

}  // namespace hollowdeep
