#pragma once

#include "mods/ampforge/ampforge.h"
#include "mods/ampforge/framework/records.h"
#include "mods/default/blocks/node_rows.h"

// What the definitions of all machines have in common.
namespace hollowdeep::ampforge {

inline constexpr int kMaxStress = 2000;

// A node that cables join, with the slot rules, the dig rule and the sort buttons of every machine.
// The caller adds `on_construct`, and the electrical values if there are any.
NodeDef machine_from(Ampforge& a, const NodeRow& row, std::string_view summary, const NodeSounds& sounds = {});

// Makes the node turn towards the player who places it.
void face_placer(NodeDef& def);
// One image on five faces and another on the face that looks at the placer.
std::vector<Tile> front_tiles(std::string_view side, Tile front);

// The twin that a working machine shows, under the id with "_active". It drops the idle machine.
NodeDef active_form(const NodeDef& idle, Tile front);
bool is_active_form(std::string_view node);
// Swaps to the idle or the active form; a machine that has no active form stays as it is.
void show_working(Map& map, NodePos pos, bool working);
// Keeps the facing and all meta but the hover text.
void ampforge_hacky_swap_node(Map& map, NodePos pos, std::string_view node);
std::string ampforge_create_infotext(std::string_view node);

// The face that storage units and transformers send from.
NodePos param22dir(int param2);

// The hover text, four component slots and no stress.
void on_construct(Map& map, NodePos pos);
// Only once every list but `main` is empty.
bool can_dig(const Map& map, NodePos pos);
// The first list but `main` that holds items.
std::optional<std::string> list_to_empty(const Map& map, NodePos pos);

}  // namespace hollowdeep::ampforge
