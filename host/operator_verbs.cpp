/*
 * Implements the commands that change the world or the player directly, outside the rules of play.
 * A handler reads its arguments in the order of its usage text and makes its changes only after
 * that, and commands that touch the map load the place first. It gives an empty reply, or a JSON
 * object with what the operator could not foresee, and throws CommandError when the change is
 * impossible. The table at the end ties names, usage and help to the handlers.
 */
#include "engine/map/voxel_buffer.h"
#include "host/name_lists.h"
#include "host/verbs.h"

namespace hollowdeep {
namespace {

// In seconds, about 115 days.
constexpr double kLongestWait = 10'000'000;

Json step(Stage& stage, Arguments& args) {
  const double one_step = stage.engine().step_seconds();
  const Millis wait = to_millis(args.more() ? args.number("SECONDS", 0, kLongestWait) : one_step);
  args.end();
  // Rounds up to whole steps, in whole milliseconds. With a step of 100 ms, 0.25 s gives (250 +
  // 99) / 100 = 3 steps, and 0 s gives 99 / 100 = 0.
  const std::int64_t wanted = (wait + to_millis(one_step) - 1) / to_millis(one_step);
  const std::int64_t done = stage.step(wanted);
  // Fewer steps than wanted means that the wait was cut short, and the reply tells how far it
  // came.
  return done == wanted ? Json() : Json{{"interrupted_after_steps", done}};
}

Json give(Stage& stage, Arguments& args) {
  const ItemStack stack = args.stack();
  args.end();
  // What did not fit comes back here. The part that did fit stays in `main`, so a reply with
  // `no_room_for` may still have added some.
  const ItemStack left = stage.player().inventory.add("main", stack);
  return left.empty() ? Json() : Json{{"no_room_for", json_of(left)}};
}

// Only the player's own slots need a current player.
Inventory& inventory_of(Stage& stage, const InventoryLocation& location) {
  if (location.kind == InventoryLocation::Kind::node) return stage.engine().map.inventory(location.pos);
  if (location.kind == InventoryLocation::Kind::detached) return *stage.engine().detached.find(location.name);
  return stage.player().inventory;
}

Json set_slot(Stage& stage, Arguments& args) {
  const Slot slot = args.slot();
  // Without STACK an empty stack is written, which clears the slot.
  const ItemStack stack = args.more() ? args.stack() : ItemStack();
  args.end();
  // Comes before the inventory is looked up, since the slot may belong to a node on land that is
  // not loaded yet.
  stage.load(slot);
  Inventory& inventory = inventory_of(stage, slot.location);
  // An index equal to the size is the last slot, as slots count from 1.
  if (slot.index > inventory.size(slot.list))
    throw CommandError(cat("there is no slot ", slot_name(slot), "; `inv` and `node` show the lists"));
  inventory.set(slot.list, slot.index, stack);
  return {};
}

Json set_node(Stage& stage, Arguments& args) {
  const NodePos pos = args.node_pos();
  const NodeDef& node = args.node();
  // Left out, param2 becomes 0; the old node's value is not kept.
  const int param2 = args.more() ? args.whole("PARAM2", 0, 255) : 0;
  args.end();
  Map& map = stage.engine().map;
  map.load(pos);
  // The load above gives no result here, so land that could not be loaded shows only by set()
  // refusing.
  if (!map.set(pos, node.name, param2)) throw CommandError(cat("the land at ", format_pos(pos), " cannot be loaded"));
  return {};
}

Json set_meta(Stage& stage, Arguments& args) {
  const NodePos pos = args.node_pos();
  // The declarators of one declaration are evaluated from left to right, so KEY is read before
  // VALUE.
  const std::string key = args.word("KEY"), value = args.word("VALUE");
  args.end();
  stage.engine().map.load(pos);
  stage.engine().map.meta(pos).set(key, value);
  return {};
}

Json fill(Stage& stage, Arguments& args) {
  const Area area = args.box();
  const Node node{args.node().id};
  args.end();
  stage.load(area);
  // The buffer begins as kIgnore, and the next line covers the whole of the same area, so none of
  // that is left when it is written back.
  VoxelBuffer buffer(area, Node{kIgnore});
  buffer.fill(area, node);
  buffer.write_to(stage.engine().map);
  return {};
}

Json set_hp(Stage& stage, Arguments& args) {
  const int hp = args.whole("N", 0, Player::kMaxHp);
  args.end();
  // The operator's value lands even on a player held at full HP, whom the next turn's hold brings back.
  stage.player().hold_hp(false);
  stage.player().set_hp(hp, {.cause = "operator"});
  return {};
}

// A chat command may ask for a privilege that nobody registered.
bool is_privilege(const Engine& engine, const std::string& name) {
  // The commands are searched too, so that a privilege which only a command mentions can still be
  // granted.
  return engine.access.registered().contains(name) ||
         std::ranges::any_of(engine.commands.all(), [&](const auto& command) {
           return std::ranges::count(command.second.privileges, name) > 0;
         });
}

// Checks the whole list before giving it back, so one unknown word means that grant and revoke
// change nothing, not even for the names before it.
std::vector<std::string> privileges(Stage& stage, Arguments& args) {
  Engine& engine = stage.engine();
  const std::vector<std::string> names = args.words("PRIV");
  for (const std::string& name : names)
    if (!is_privilege(engine, name) && !engine.access.has(stage.player(), name))
      throw unknown_name("privilege", name, names_of(engine, "privileges"), "see `list privileges`");
  return names;
}

Json grant(Stage& stage, Arguments& args) {
  for (const std::string& name : privileges(stage, args)) stage.engine().access.grant(stage.player().name(), name);
  return {};
}

Json revoke(Stage& stage, Arguments& args) {
  for (const std::string& name : privileges(stage, args)) stage.engine().access.revoke(stage.player().name(), name);
  return {};
}

Json set_time(Stage& stage, Arguments& args) {
  const double time = args.number("T", 0, 1);
  args.end();
  stage.engine().clock.set_time_of_day(time);
  return {};
}

Json spawn(Stage& stage, Arguments& args) {
  Engine& engine = stage.engine();
  const std::string name = args.word("ENTITY");
  const Vec3 pos = args.point();
  args.end();
  // Checked before the land is loaded, so that a mistyped name costs nothing and gets a hint.
  if (!engine.objects.is_registered(name))
    throw unknown_name("entity", name, names_of(engine, "entities"), "see `list entities`");
  engine.map.load(node_at(pos));
  const Entity* entity = engine.objects.spawn(name, pos);
  // The engine may give no entity for a registered name; the reply then has a null `id`.
  return {{"id", entity ? Json(entity->id().value) : Json()}};
}

Json load(Stage& stage, Arguments& args) {
  const Area area = args.box();
  args.end();
  // Loads the box at once; keep_active then holds it until `unload` releases it.
  stage.load(area);
  stage.server().keep_active(area);
  return {};
}

Json unload(Stage& stage, Arguments& args) {
  args.end();
  stage.server().release_and_unload();
  return {};
}

Json save(Stage& stage, Arguments& args) {
  args.end();
  // The world goes on running after a failed save, so the operator can try again.
  if (!stage.server().save()) throw CommandError("the save failed; put the logged fault right and `save` again");
  return {};
}

Json quit(Stage& stage, Arguments& args) {
  args.end();
  if (!stage.shut_down()) throw CommandError("the last save failed");
  return {};
}

// A row holds the name, the usage, the help and the handler. The usage is only text: it must be
// kept in step with the order in which the handler reads its arguments.
constexpr Verb kVerbs[] = {
    {"step", "[SECONDS]", "lets that much time pass, or one step", step},
    {"give", "STACK", "adds items to the player's `main`", give},
    {"setslot", "SLOT [STACK]", "writes or empties a slot, whatever its rules", set_slot},
    {"set", "X Y Z NODE [PARAM2]", "sets one node, with its actions", set_node},
    {"setmeta", "X Y Z KEY VALUE", "writes node meta; \"\" unsets it", set_meta},
    {"fill", "BOX NODE", "writes nodes in bulk, without their actions", fill},
    {"sethp", "N", "sets the player's health", set_hp},
    {"grant", "PRIV...", "gives the player privileges", grant},
    {"revoke", "PRIV...", "takes them away", revoke},
    {"time", "T", "sets the time of day: 0 is midnight, 0.5 noon", set_time},
    {"spawn", "ENTITY X Y Z", "makes an entity", spawn},
    {"load", "BOX", "keeps a box active, as if a player were there", load},
    {"unload", "", "lets go of such boxes, and unloads whatever nobody holds", unload},
    {"save", "", "saves the world now", save},
    {"quit", "", "saves and ends the program", quit},
};

}  // namespace

std::span<const Verb> operator_verbs() { return kVerbs; }

}  // namespace hollowdeep
