#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/vec.h"

// The land around a reincarnator is closed to players without the matching privilege. The dig handler asks here, and
// so must every item or node that digs by itself. Placing has one rule for everybody, in the engine's `may_place`,
// and so has what a tool does to a node, in its `may_alter`; install_placing_guard fills both. A refusal shows the
// player nothing; its cause goes to the player's `quiet_outcome`.
namespace hollowdeep {

struct Default;
class Engine;
class Player;

// Within 7 nodes, without `dig_near_reincarnator`. Ectoplasm may always be cleared away. The player is told why.
bool reincarnator_forbids_digging(const Default& default_, Player& digger, NodePos pos);
// The same, for a machine that digs for a player who may be away.
bool reincarnator_forbids_digging(const Default& default_, std::string_view digger, NodePos pos);
// Why the guard closes `pos` to that digger, if it does.
std::optional<std::string> reincarnator_refuses_digging(const Default& default_, std::string_view digger, NodePos pos);
// Ghosts place nothing and change no node with a tool, and nobody places within 5 nodes without
// `place_near_reincarnator`; nor does the engine by itself, as where a falling node lands. Nor does the engine take a
// node by itself that nobody may dig.
void install_placing_guard(Default& default_);

void register_reincarnator_privileges(Engine& engine);

// Within the placing guard's 5 nodes, for a mechanism that sets nodes by itself, as a piston does. Nobody answers for
// what it moves, so it holds no privilege. Land within reach that is not loaded counts as closed, for it may hide one.
bool reincarnator_forbids_setting(const Default& default_, NodePos pos);
// Within the dig guard's 7 nodes, for such a mechanism when it would take a node from where it stands, by moving it or
// breaking it off: moved on, a node could be dug where nobody guards it. Ectoplasm is no exception here, since a piston
// carries it off to wherever it goes, which is no clearing away.
bool reincarnator_forbids_taking(const Default& default_, NodePos pos);

}  // namespace hollowdeep
