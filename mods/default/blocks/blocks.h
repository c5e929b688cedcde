#pragma once

namespace hollowdeep {

class Engine;
struct Default;

// All of those below.
void register_blocks(Default& default_);

void register_stones(Engine& engine);
void register_ores(Engine& engine);   // and the blocks of their metals
void register_soils(Engine& engine);  // dirts, sands, gravel and clay
void register_ice_and_snow(Default& default_);
void register_liquids(Engine& engine);
void register_air_nodes(Engine& engine);
void register_fittings(Engine& engine);  // glass, rail, ladder and cobweb
void register_torches(Engine& engine);
void register_sign(Default& default_);
void register_workbenches(Default& default_);
void register_shelves(Default& default_);
void register_glimmerpaw(Engine& engine);

}  // namespace hollowdeep
