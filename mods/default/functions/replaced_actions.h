#pragma once

// The game's own ways of digging, placing and so on. Each takes its slot in Engine::actions, where units call it.
namespace hollowdeep {

struct Default;

void replace_digging(Default& default_);
void replace_placing(Default& default_);
void replace_node_removal(Default& default_);        // leaves hot air where that outnumbers air
void replace_alias_registration(Default& default_);  // also fills `registered_aliases`

}  // namespace hollowdeep
