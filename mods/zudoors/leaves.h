#pragma once

#include "mods/zudoors/zudoors.h"

// What doors and trapdoors have in common.
namespace hollowdeep::zudoors {

void register_door_halves(Default& default_, gstone::Gstone& gstone, const DoorKind& kind);
void register_trapdoor(Default& default_, const DoorKind& kind);

NodeDef leaf_from(const DoorKind& kind, std::string_view suffix, std::string_view texture_suffix, Box box);
// Air, or water that the leaf displaces.
bool is_open_space(const NodeDef& def);
bool may_open(const DoorKind& kind, const NodeMeta& meta, const Player& clicker);
void hang_leaf(Map& map, NodePos pos, std::string_view id, int param2, const Player& owner);
void play_hinge(Engine& engine, NodePos pos, bool opening);

}  // namespace hollowdeep::zudoors
