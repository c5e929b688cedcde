#pragma once

namespace hollowdeep {

class Engine;
struct Default;

// All of those below. It follows the blocks, since each grass is scattered over the dirts that exist by then.
void register_plants(Default& default_);

void register_trees(Engine& engine);  // trunks and planks
void register_tree_leaves(Engine& engine);
void register_saplings(Engine& engine);
void register_fruits(Engine& engine);  // and what is made of them
void register_wild_plants(Default& default_);
void register_wild_onion(Engine& engine);
void register_sugar_cane(Engine& engine);
void register_flower_spread(Engine& engine);
void register_mosses(Engine& engine);
void register_grasses(Engine& engine);

}  // namespace hollowdeep
