/*
 * Turns the text after a verb into checked values of the engine's types. The readers take words
 * off the front of one shared view, so the order of calls is the order of the arguments, and an
 * optional one counts as left out only when no text remains. Larger readers are built from smaller
 * ones: a box is two positions, a position three numbers, a number one word.
 */
#include "host/arguments.h"

#include <limits>

#include "host/name_lists.h"
#include "host/words.h"

namespace hollowdeep {
namespace {

constexpr int kLargestInt = std::numeric_limits<int>::max();

constexpr std::pair<std::string_view, NodePos> kFaces[] = {
    {"top", {0, 1, 0}}, {"bottom", {0, -1, 0}}, {"+x", {1, 0, 0}},
    {"-x", {-1, 0, 0}}, {"+z", {0, 0, 1}},      {"-z", {0, 0, -1}},
};

}  // namespace

void Arguments::reject(std::string_view problem) const { throw CommandError(cat(problem, "; usage: ", usage_)); }

void Arguments::end() {
  if (more()) reject(cat("did not expect ", quote(take_word(text_))));
}

std::string Arguments::word(std::string_view what) {
  if (!more()) reject(cat(what, " is missing"));
  return take_word(text_);
}

std::vector<std::string> Arguments::words(std::string_view what) {
  std::vector<std::string> all{word(what)};
  while (more()) all.push_back(word(what));
  return all;
}

std::string_view Arguments::rest(std::string_view what) {
  if (!more()) reject(cat(what, " is missing"));
  return std::exchange(text_, {});
}

double Arguments::to_number(std::string_view word, std::string_view what, double low, double high) const {
  const std::optional<double> value = parse_number(word);
  if (!value || *value < low || *value > high)
    reject(cat(what, " must be a number from ", low, " to ", high, ", not ", quote(word)));
  return *value;
}

int Arguments::to_whole(std::string_view word, std::string_view what, int low, int high) const {
  const std::optional<int> value = parse_int(word);
  if (!value || *value < low || *value > high) {
    const std::string range = high == kLargestInt ? " up" : cat(" to ", high);
    reject(cat(what, " must be a whole number from ", low, range, ", not ", quote(word)));
  }
  return *value;
}

double Arguments::number(std::string_view what, double low, double high) {
  return to_number(word(what), what, low, high);
}

int Arguments::whole(std::string_view what, int low, int high) { return to_whole(word(what), what, low, high); }

// Only the end of the text counts as left out: a word that follows must be a whole number from 1,
// so a later argument cannot be given without COUNT.
std::optional<int> Arguments::count() { return more() ? std::optional(whole("COUNT", 1, kMaxCount)) : std::nullopt; }

Vec3 Arguments::point() {
  // Braces evaluate their items from left to right, which function arguments do not promise, so X
  // is read before Y and Y before Z.
  return {number("X", -kMapLimit, kMapLimit), number("Y", -kMapLimit, kMapLimit), number("Z", -kMapLimit, kMapLimit)};
}

Area Arguments::box() {
  const NodePos corner = node_pos();
  const Area area = Area::between(corner, node_pos());
  // Whole map blocks are counted, not the nodes in the box, so a box of two nodes that straddles a
  // block border counts as two full blocks.
  const std::int64_t volume = blocks_of(area).volume() * area_of({}).volume();
  if (volume > kMaxAreaVolume)
    reject(cat("the box is too large: its map blocks hold ", volume, " nodes, and the most is ", kMaxAreaVolume));
  return area;
}

NodePos Arguments::face() {
  const std::string name = more() ? word("FACE") : "top";
  for (const auto& [face_name, offset] : kFaces)
    if (face_name == name) return offset;
  reject(cat("FACE must be top, bottom, +x, -x, +z or -z, not ", quote(name)));
}

ObjectId Arguments::nearest(std::string_view entity_name, Vec3 from) const {
  std::vector<Entity*> entities = engine_.objects.entities();
  std::erase_if(entities, [&](const Entity* entity) { return entity->name() != entity_name; });
  if (entities.empty()) reject(cat("there is no ", quote(entity_name), " about"));
  // Only one with a box can be hit or clicked, so a nearer one that has none (a hidden one, say) is passed over.
  std::erase_if(entities, [](const Entity* entity) { return !entity->body().can_be_aimed_at(); });
  if (entities.empty())
    reject(cat("no ", quote(entity_name),
               " about has a box to aim at now; `objects` lists them, and `step` lets time pass"));
  // min needs at least one element, so both checks for an empty list must come first.
  return std::ranges::min(entities, {}, [&](const Entity* entity) { return distance(entity->pos(), from); })->id();
}

Pointed Arguments::target(const Player& aiming) {
  if (!more()) reject("TARGET (X Y Z [FACE], or #ID) is missing");
  if (text_.starts_with('#')) {
    const std::string id = word("ID").substr(1);
    // A colon marks a name and its absence a number: #boats:boat takes the boat nearest to the
    // player, while #12 means object 12 alone.
    if (contains(id, ":")) return Pointed::at_object(nearest(id, aiming.pos()));
    const ObjectId object{std::uint32_t(to_whole(id, "ID", 1, kLargestInt))};
    // Ids are not reused, so one that went with its land or its life stays gone.
    if (!engine_.objects.find(object))
      throw CommandError(cat("there is no object #", object.value),
                         "`#NAME`, such as `#boats:boat`, aims at the nearest one of that kind; `objects` lists them");
    return Pointed::at_object(object);
  }
  // Read in a statement of its own, since the order in which a call's arguments are evaluated is
  // not fixed and the face's word comes after the position.
  const NodePos under = node_pos();
  return Pointed::at_node(under, face());
}

const ItemDef& Arguments::item() {
  const std::string name = word("ID");
  const ItemDef* def = engine_.items.find(name);
  if (!def || def->name.empty()) throw unknown_name("item", name, names_of(engine_, "items"), "see `list items`");
  return *def;
}

const NodeDef& Arguments::node() {
  const std::string name = word("NODE");
  const NodeDef* def = engine_.items.find_node(name);
  if (!def && engine_.items.find(name)) reject(cat(quote(name), " is an item, but not a node"));
  if (!def) throw unknown_name("node", name, names_of(engine_, "items"), "see `list items`");
  if (def->id == kIgnore) reject("\"ignore\" stands for land that is not loaded; to clear a place use air");
  return *def;
}

ItemStack Arguments::stack() {
  // The optional parts go by position, so wear needs a count before it and metadata needs both:
  // "boats:boat" gives one with no wear, and "boats:boat 1 0 x" adds the metadata x.
  const std::string& name = item().name;
  const int amount = count().value_or(1);
  const int wear = more() ? whole("WEAR", 0, kMaxWear) : 0;
  return {name, amount, wear, more() ? word("METADATA") : ""};
}

InventoryLocation Arguments::location(std::string_view text) const {
  // A comma decides between the two forms, so a detached inventory with one in its name cannot be
  // reached here.
  if (!contains(text, ",")) {
    if (!engine_.detached.find(text)) reject(cat("there is no detached inventory ", quote(text)));
    return {.kind = InventoryLocation::Kind::detached, .name = std::string(text)};
  }
  const std::optional<Vec3> pos = parse_pos(text);
  if (!pos || !within_map(node_at(*pos)))
    reject(cat("a slot's node must be X,Y,Z, each from ", -kMapLimit, " to ", kMapLimit, ", not ", quote(text)));
  return {InventoryLocation::Kind::node, node_at(*pos)};
}

Slot Arguments::slot() {
  const std::string text = word("SLOT");
  // In main:3@0,5,0 the '@' is at 6 and the colon at 4, which leaves "3" as N. Searching back from
  // the '@' passes over colons in a NAME after it. Without an '@', at is npos, so the whole text
  // is searched and N runs to its end.
  const std::size_t at = text.find('@'), colon = text.rfind(':', at);
  if (colon == text.npos) reject(cat("SLOT must be LIST:N, LIST:N@X,Y,Z or LIST:N@NAME, not ", quote(text)));
  return {text.substr(0, colon), to_whole(text.substr(colon + 1, at - colon - 1), "a slot's N", 1, kLargestInt),
          at == text.npos ? InventoryLocation() : location(text.substr(at + 1))};
}

Fields Arguments::fields() {
  Fields all;
  while (more()) {
    const std::string text = word("FIELD");
    const std::size_t equals = text.find('=');
    // Only the first '=' splits, so a=b=c sets a to "b=c". A word without one sets an empty value,
    // and a repeated name keeps the last value.
    all[text.substr(0, equals)] = equals == text.npos ? "" : text.substr(equals + 1);
  }
  return all;
}

std::string slot_name(const Slot& slot) {
  const std::string own = cat(slot.list, ':', slot.index);
  const auto& [kind, pos, name] = slot.location;
  if (kind == InventoryLocation::Kind::node) return cat(own, '@', pos.x, ',', pos.y, ',', pos.z);
  return kind == InventoryLocation::Kind::detached ? cat(own, '@', name) : own;
}

}  // namespace hollowdeep
