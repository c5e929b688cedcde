#pragma once

#include <memory>

#include "engine/content/node_def.h"

namespace hollowdeep {

class Items;
class Random;

// A test on node kinds that costs one table look-up. It keeps up with later registrations and aliases, so a unit can
// make its sets as it loads. The test should go by the definition that it is given, and not by other nodes.
class NodeSet {
 public:
  NodeSet(const Items& items, std::function<bool(const NodeDef&)> test);

  bool contains(ContentId id) const;
  bool contains(Node node) const { return contains(node.id); }

 private:
  void refresh() const;

  const Items* items_;
  std::function<bool(const NodeDef&)> test_;
  mutable std::vector<std::uint8_t> members_;
  mutable std::uint32_t revision_ = 0;
};

// The registry of items and nodes. It starts with "air", "ignore" and the hand, whose id is "".
// Every look-up by name resolves aliases. Definitions keep their address for the life of the registry.
class Items {
 public:
  static constexpr std::string_view kGroupPrefix = "group:";

  Items();
  ~Items();

  // Registering an id again replaces its definition and keeps its content id and its place in the order.
  const NodeDef& register_node(std::string_view name, NodeDef def);
  const ItemDef& register_craftitem(std::string_view name, ItemDef def);
  const ItemDef& register_tool(std::string_view name, ItemDef def);
  void register_hand(ItemDef def);
  // Changes a definition in place. False when there is none.
  bool override_item(std::string_view name, const std::function<void(ItemDef&)>& change);
  bool override_node(std::string_view name, const std::function<void(NodeDef&)>& change);

  // Units go through Actions::register_alias.
  void add_alias(std::string_view alias, std::string_view target);
  const NameMap<std::string>& aliases() const;
  // The end of the alias chain, which is `name` itself when that is registered or no alias; "" for a cycle.
  std::string_view resolve(std::string_view name) const;

  const ItemDef* find(std::string_view name) const;
  const NodeDef* find_node(std::string_view name) const;
  const ItemDef& hand() const;
  const std::vector<const ItemDef*>& all() const;        // in registration order, nodes and the hand included
  const std::vector<const NodeDef*>& all_nodes() const;  // likewise

  int group(std::string_view item, std::string_view group) const;
  int stack_max(std::string_view item) const;
  // Whether an item is what a recipe cell or a filter asks for: an id, or "group:a" or "group:a,b" for all of them.
  bool matches(std::string_view item, std::string_view pattern) const;
  bool matches(const ItemDef& def, std::string_view pattern) const;
  // The item's capabilities, else the hand's.
  const ToolCapabilities& tool_capabilities(std::string_view item) const;

  // A name that nobody registered gets an id too, with a stand-in definition, and keeps it if it is registered later.
  // So this is safe to call while loading, except with an alias that is not registered yet.
  ContentId id(std::string_view name) const;
  Node node(std::string_view name, int param2 = 0) const { return {id(name), 0, std::uint8_t(param2)}; }
  const NodeDef& def(ContentId id) const { return *by_id_[id]; }
  const NodeDef& def(Node node) const { return def(node.id); }
  const std::string& name(Node node) const { return def(node).name; }
  std::size_t id_count() const { return by_id_.size(); }
  // Changes whenever a definition, an id or an alias does, for tables worked out from the registry. Never 0.
  std::uint32_t revision() const { return revision_; }

  NodeSet nodes(std::vector<std::string> patterns) const;  // any of these ids and "group:" patterns
  NodeSet containing(std::string_view part) const;         // by substring of the name
  NodeSet where(std::function<bool(const NodeDef&)> test) const { return {*this, std::move(test)}; }

  // The item strings that digging a node with a tool gives.
  std::vector<std::string> node_drops(std::string_view node, std::string_view tool, Random& random) const;
  // The same, keeping the empty ones: a node whose drop is "" still has that one drop, for a game to make something of.
  std::vector<std::string> node_drops_as_listed(std::string_view node, std::string_view tool, Random& random) const;
  // The shortest time that the item has for the node's groups, else the hand's. Nothing when neither can dig it.
  std::optional<double> dig_time(const NodeDef& node, std::string_view item) const;

 private:
  friend class NodeSet;
  struct State;

  const ItemDef& register_plain(std::string_view name, ItemDef def, ItemType type);
  void note_addition() const { ++revision_; }
  void note_rewrite() { last_rewrite_ = ++revision_; }

  std::unique_ptr<State> state_;
  mutable std::vector<const NodeDef*> by_id_;
  mutable std::uint32_t revision_ = 1;
  std::uint32_t last_rewrite_ = 0;  // since this revision names have only been added, so a NodeSet need only catch up
};

inline bool NodeSet::contains(ContentId id) const {
  if (revision_ != items_->revision()) refresh();
  return members_[id];
}

}  // namespace hollowdeep
