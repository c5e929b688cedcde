#pragma once

#include "engine/content/item_def.h"

namespace hollowdeep {

class Engine;
class ItemEntity;
class Map;
class NodeMeta;
class Object;
class Player;

// The engine's own ways of doing things. The engine and all units call through these slots, so a game may replace one,
// or wrap it by keeping the function that was there.
struct Actions {
  // Finishes a dig of a node that has no `on_dig` of its own.
  std::function<void(NodePos pos, Node node, Object* digger)> dig_node;

  // The place action of an item that has none: the pointed node's right-click action unless the player sneaks, else
  // place_node for a node item.
  ItemAction place_item;

  // Sets the stack's node into the pointed node if that is buildable-to, else in front of it, with its facing or wall
  // mount (or `param2`); runs its after-place action and the node-placed hooks; takes one from the stack.
  // Returns where the node went.
  std::function<std::optional<NodePos>(ItemStack& stack, Object* placer, const Pointed& pointed,
                                       std::optional<int> param2)>
      place_node;

  // A place action that lays the node along the face aimed at, as for logs; sneaking keeps it upright.
  // It sets the node directly, so place_node, the after-place action and the hooks do not run.
  ItemAction rotate_and_place;

  // Whether a player may put a node at `pos`. place_node and rotate_and_place ask here, and so must every item that
  // sets its nodes itself, for each node that it sets (may_place_all); where it answers false nothing is placed and
  // the stack stays as it was. A game that refuses says why in the player's `quiet_outcome`. The engine lets anyone
  // place anywhere.
  std::function<bool(Player& placer, NodePos pos)> may_place;

  // Whether a player may change the node at `pos` by what an item does to it other than placing: a hoe tills, a
  // bucket scoops, fertiliser makes a plant grow. Every such item asks here for the node that it works on before it
  // changes anything; where it answers false nothing changes and the stack stays as it was. A game that refuses says
  // why in the player's `quiet_outcome`. The engine lets anyone change anything.
  std::function<bool(Player& user, NodePos pos)> may_alter;

  // Whether the engine may set a node at `pos` by itself, with no player to answer for it, as a falling node does where
  // it lands. Where it answers false, the node lands as its items instead. The engine allows it anywhere.
  std::function<bool(NodePos pos)> may_set_unattended;

  // Whether the engine may take the node at `pos` by itself, with no player to dig it, as a falling node breaks off
  // what it lands in where that is not buildable-to. Where it answers false, the falling node lands as its items and
  // leaves that node as it was. The engine allows it anywhere.
  std::function<bool(NodePos pos)> may_take_unattended;

  std::function<void(NodePos pos)> remove_node;

  // Removes a node as a blast does, with nobody to dig it: what its inventory lists hold spills where it stood, as a
  // dug container spills it, and the node goes through remove_node. What the node itself drops is the blast's rule,
  // which asks withstands_blast() first. A node that withstands the blast stays as it is, with all that it holds.
  std::function<void(NodePos pos)> blast_node;
  std::function<ItemEntity*(Vec3 pos, const ItemStack& stack)> spawn_item;
  std::function<void(std::string_view alias, std::string_view target)> register_alias;

  // Makes a use action that eats one item for `points` of HP and leaves `replacement`, if that is not "".
  std::function<ItemAction(int points, std::string_view replacement)> item_eat;
};

Actions builtin_actions(Engine& engine);

// Whether every blast must leave the node as it is: one that withstands blasts whatever it holds, or one whose lists
// are guarded while any of them holds an item. Every blast that removes nodes asks here.
bool withstands_blast(const Map& map, NodePos pos);

// Whether may_place lets the player put a node into every one of these cells. It asks them in turn and stops at the
// first that it refuses, whose reason is the one that the player is told.
template <class Cells>
bool may_place_all(const Actions& actions, Player& placer, const Cells& cells) {
  for (const NodePos pos : cells)
    if (!actions.may_place(placer, pos)) return false;
  return true;
}

// Scatters every stack of the meta's inventory lists around the middle of the node, as dropped items.
void spill_lists(Engine& engine, NodePos pos, const NodeMeta& meta);

}  // namespace hollowdeep
