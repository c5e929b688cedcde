#pragma once

// The periodic rules by which the world acts on its own.
namespace hollowdeep {

class Engine;
struct Default;

void register_column_growth(Engine& engine);      // cactus and sugar cane
void register_contact_damage(Default& default_);  // cactus, crystal spikes, fire and lava
void register_liquid_reactions(Engine& engine);   // also starts the drip timers

}  // namespace hollowdeep
