#include "engine/content/items.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/content/name_table.h"

namespace hollowdeep {
namespace {

constexpr int kDefaultStackMax = 99;

// All that is known under one name.
struct Entry {
  ItemDef* def = nullptr;          // `node` or `plain`, once the name is registered
  std::unique_ptr<NodeDef> node;   // a stand-in unless the name is registered as a node
  std::unique_ptr<ItemDef> plain;  // for a craft item, a tool or the hand
  const std::string* alias_of = nullptr;
};

void label(ItemDef& def, std::string_view name, ItemType type) {
  def.name = name;
  def.type = type;
  if (def.stack_max <= 0) def.stack_max = type == ItemType::tool ? 1 : kDefaultStackMax;
}

void make_stand_in(NodeDef& def, std::string_view name, ContentId id) {
  def = {};
  label(def, name, ItemType::none);
  def.id = id;
}

NodeDef invisible_node(std::string_view description) {
  NodeDef def;
  def.description = description;
  def.drawtype = Drawtype::airlike;
  def.groups = {{"not_in_creative_inventory", 1}};
  def.walkable = def.pointable = def.diggable = false;
  // An explicit empty drop, since node_drops() gives the node itself when none is set.
  def.drop = "";
  return def;
}

NodeDef air() {
  NodeDef def = invisible_node("Air");
  def.buildable_to = def.floodable = def.light_passes = def.sunlight_propagates = true;
  return def;
}

ItemDef bare_hand() {
  ItemDef def;
  def.groups = {{"not_in_creative_inventory", 1}};
  def.tool_capabilities = ToolCapabilities{.damage_groups = {{"fleshy", 1}}};
  return def;
}

// The loop tests the part before each comma and the last line tests the rest, so `a,b` needs both.
// A rating of 0 counts as not in the group.
bool in_all_groups(const ItemDef& def, std::string_view groups) {
  for (std::size_t comma; (comma = groups.find(',')) != groups.npos; groups.remove_prefix(comma + 1))
    if (def.groups[groups.substr(0, comma)] == 0) return false;
  return def.groups[groups] != 0;
}

}  // namespace

struct Items::State {
  struct Resolved {
    std::string_view name;
    const Entry* entry = nullptr;
  };

  // A registered name wins over an alias of the same name. A chain without a loop can't have more
  // hops than there are aliases, so running out of them means a loop, which gives the empty name.
  // With a to b and b to c as the only aliases, c is reached on the third and last pass. The name
  // returned may be a view of the argument, so it mustn't outlive it.
  Resolved resolve(std::string_view name) const {
    for (std::size_t hops = 0; hops <= aliases.size(); ++hops) {
      const Entry* entry = find_in(entries, name);
      if (!entry || entry->def || !entry->alias_of) return {name, entry};
      name = *entry->alias_of;
    }
    return {};
  }

  ItemDef* find(std::string_view name) const {
    const Entry* entry = resolve(name).entry;
    return entry ? entry->def : nullptr;
  }

  NodeDef& node_of(Entry& entry, std::string_view name, std::vector<const NodeDef*>& by_id) {
    if (entry.node) return *entry.node;
    // The new id will be the current size, so this check comes before the narrowing to ContentId,
    // which could wrap round to an id in use.
    if (by_id.size() > std::numeric_limits<ContentId>::max()) throw std::length_error("too many kinds of node");
    entry.node = std::make_unique<NodeDef>();
    make_stand_in(*entry.node, name, ContentId(by_id.size()));
    by_id.push_back(entry.node.get());
    return *entry.node;
  }

  // A name that changes between node and plain item keeps its place in the order.
  void publish(Entry& entry, ItemDef& def) {
    if (!entry.def) all.push_back(&def);
    if (entry.def && entry.def != &def) *std::ranges::find(all, entry.def) = &def;
    entry.def = &def;
  }

  NameTable<Entry> entries;
  NameMap<std::string> aliases;
  std::vector<const ItemDef*> all;
  std::vector<const NodeDef*> nodes;
  const ItemDef* hand = nullptr;
  const ToolCapabilities no_capabilities{};
};

NodeSet::NodeSet(const Items& items, std::function<bool(const NodeDef&)> test)
    : items_(&items), test_(std::move(test)) {}

void NodeSet::refresh() const {
  // A rewrite can change any earlier answer, so all are dropped; after mere additions only the new
  // ids are tested. With 5 answers and 8 ids, those are 5 to 7.
  if (revision_ < items_->last_rewrite_) members_.clear();
  while (members_.size() < items_->id_count()) members_.push_back(test_(items_->def(ContentId(members_.size()))));
  revision_ = items_->revision();
}

Items::Items() : state_(std::make_unique<State>()) {
  register_node("air", air());
  register_node("ignore", invisible_node("Ignore"));
  register_hand(bare_hand());
}

Items::~Items() = default;

const NodeDef& Items::register_node(std::string_view name, NodeDef def) {
  const auto [place, is_new] = state_->entries.try_emplace(std::string(name));
  auto& [key, entry] = *place;
  NodeDef& node = state_->node_of(entry, key, by_id_);
  // Asked before the new definition overwrites the flag, so that a node registered again isn't
  // listed twice.
  if (!node.registered) state_->nodes.push_back(&node);

  label(def, key, ItemType::node);
  def.id = node.id;
  def.registered = true;
  node = std::move(def);
  state_->publish(entry, node);
  is_new ? note_addition() : note_rewrite();
  return node;
}

const ItemDef& Items::register_plain(std::string_view name, ItemDef def, ItemType type) {
  const auto [place, is_new] = state_->entries.try_emplace(std::string(name));
  auto& [key, entry] = *place;
  if (entry.node && entry.node->registered) {
    std::erase(state_->nodes, entry.node.get());
    make_stand_in(*entry.node, key, entry.node->id);
  }

  label(def, key, type);
  if (!entry.plain) entry.plain = std::make_unique<ItemDef>();
  *entry.plain = std::move(def);
  state_->publish(entry, *entry.plain);
  is_new ? note_addition() : note_rewrite();
  return *entry.plain;
}

const ItemDef& Items::register_craftitem(std::string_view name, ItemDef def) {
  return register_plain(name, std::move(def), ItemType::craft);
}

const ItemDef& Items::register_tool(std::string_view name, ItemDef def) {
  return register_plain(name, std::move(def), ItemType::tool);
}

void Items::register_hand(ItemDef def) { state_->hand = &register_plain("", std::move(def), ItemType::none); }

bool Items::override_item(std::string_view name, const std::function<void(ItemDef&)>& change) {
  ItemDef* def = state_->find(name);
  if (!def) return false;
  // Copied first, since `change` may replace the whole definition. label() then puts both back and
  // supplies a stack limit if that is left at 0.
  const std::string id = def->name;
  const ItemType type = def->type;
  change(*def);
  label(*def, id, type);
  note_rewrite();
  return true;
}

bool Items::override_node(std::string_view name, const std::function<void(NodeDef&)>& change) {
  return find_node(name) && override_item(name, [&](ItemDef& def) {
           NodeDef& node = static_cast<NodeDef&>(def);
           const ContentId id = node.id;
           change(node);
           node.id = id;
           node.registered = true;
         });
}

void Items::add_alias(std::string_view alias, std::string_view target) {
  const auto place = state_->aliases.insert_or_assign(std::string(alias), std::string(target)).first;
  // Points at the target held in `aliases`, so that map's values mustn't move as it grows. The
  // entry is made if need be, without a definition.
  state_->entries[place->first].alias_of = &place->second;
  note_rewrite();
}

const NameMap<std::string>& Items::aliases() const { return state_->aliases; }

std::string_view Items::resolve(std::string_view name) const { return state_->resolve(name).name; }

const ItemDef* Items::find(std::string_view name) const { return state_->find(name); }

const NodeDef* Items::find_node(std::string_view name) const {
  const ItemDef* def = find(name);
  return def && def->type == ItemType::node ? static_cast<const NodeDef*>(def) : nullptr;
}

const ItemDef& Items::hand() const { return *state_->hand; }

const std::vector<const ItemDef*>& Items::all() const { return state_->all; }

const std::vector<const NodeDef*>& Items::all_nodes() const { return state_->nodes; }

int Items::group(std::string_view item, std::string_view group) const {
  const ItemDef* def = find(item);
  return def ? def->groups[group] : 0;
}

int Items::stack_max(std::string_view item) const {
  const ItemDef* def = find(item);
  return def ? def->stack_max : kDefaultStackMax;
}

bool Items::matches(std::string_view item, std::string_view pattern) const {
  if (const ItemDef* def = find(item)) return matches(*def, pattern);
  // An unknown item has no groups to test, so only its name counts; the empty name that a looping
  // alias gives matches nothing.
  const std::string_view name = resolve(item);
  return !name.empty() && name == resolve(pattern);
}

bool Items::matches(const ItemDef& def, std::string_view pattern) const {
  if (pattern.starts_with(kGroupPrefix)) return in_all_groups(def, pattern.substr(kGroupPrefix.size()));
  // The hand's name is empty, and so is what a looping alias resolves to; without this test such a
  // pattern would match the hand.
  return def.name.empty() ? pattern.empty() : def.name == resolve(pattern);
}

const ToolCapabilities& Items::tool_capabilities(std::string_view item) const {
  const ItemDef* def = find(item);
  if (def && def->tool_capabilities) return *def->tool_capabilities;
  return hand().tool_capabilities ? *hand().tool_capabilities : state_->no_capabilities;
}

ContentId Items::id(std::string_view name) const {
  const State::Resolved found = state_->resolve(name);
  if (found.entry && found.entry->node) return found.entry->node->id;

  // An alias that leads nowhere keeps its own name, so that a stored node is written back as it was read.
  const std::string key(found.name.empty() ? name : found.name);
  Entry& entry = state_->entries[key];
  if (!entry.node) note_addition();
  return state_->node_of(entry, key, by_id_).id;
}

NodeSet Items::nodes(std::vector<std::string> patterns) const {
  return where([this, patterns = std::move(patterns)](const NodeDef& def) {
    return std::ranges::any_of(patterns, [&](const std::string& pattern) { return matches(def, pattern); });
  });
}

NodeSet Items::containing(std::string_view part) const {
  // The test holds its own copy of `part`, as the set may outlast the caller's text.
  return where([part = std::string(part)](const NodeDef& def) { return contains(def.name, part); });
}

}  // namespace hollowdeep
