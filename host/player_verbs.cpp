/*
 * Implements the commands that act as the current player would. Most handlers read their
 * arguments, load the land they aim at and pass the action to PlayerActions, while the simplest
 * set the player's own state. Punches, right-clicks, moves and crafts also look at the state
 * before and after, and add a hint where an outcome would puzzle the reader. Such state must be
 * taken before the action, because the action changes it.
 */
#include "host/readable.h"
#include "host/verbs.h"

namespace hollowdeep {
namespace {

// Pairs each key word with a member of Controls. The words are written out again in the error text
// of with_keys, so a new key must be added in both places.
constexpr std::pair<std::string_view, bool Controls::*> kKeys[] = {
    {"up", &Controls::up},       {"down", &Controls::down}, {"left", &Controls::left},
    {"right", &Controls::right}, {"jump", &Controls::jump}, {"sneak", &Controls::sneak},
    {"aux1", &Controls::aux1},   {"LMB", &Controls::LMB},   {"RMB", &Controls::RMB},
};

// Works on a copy, which hold and release assign only when it is finished. A wrong name in the
// middle of the list thus leaves the player's keys as they were.
Controls with_keys(Controls controls, Arguments& args, bool held) {
  for (const std::string& name : args.words("KEY")) {
    const auto* key = std::ranges::find_if(kKeys, [&](const auto& each) { return each.first == name; });
    if (key == std::end(kKeys))
      args.reject(cat("KEY must be up, down, left, right, jump, sneak, aux1, LMB or RMB, not ", quote(name)));
    controls.*key->second = held;
  }
  return controls;
}

// The shared path of the aimed actions. It ends the arguments itself, so the callers must have
// read theirs by then, and it loads the target before the action needs it.
Json aim(Stage& stage, Arguments& args, const Pointed& target, void (PlayerActions::*action)(const Pointed&)) {
  args.end();
  PlayerActions actions = stage.actions();
  stage.load(target);
  (actions.*action)(target);
  return {};
}

Json connect(Stage& stage, Arguments& args) {
  const std::string name = args.word("NAME");
  args.end();
  stage.join(name);
  return {};
}

Json act_as(Stage& stage, Arguments& args) {
  const std::string name = args.word("NAME");
  args.end();
  stage.act_as(name);
  return {};
}

Json leave(Stage& stage, Arguments& args) {
  args.end();
  stage.server().leave(stage.player());
  return {};
}

Json go_to(Stage& stage, Arguments& args) {
  const Vec3 pos = args.point();
  args.end();
  stage.actions().go_to(pos);
  return {};
}

Json look(Stage& stage, Arguments& args) {
  const double yaw = args.number("YAW", -3600, 3600);
  const double pitch = args.more() ? args.number("PITCH", -90, 90) : 0;
  args.end();
  // The player keeps radians: a yaw of 90 is stored as about 1.571. Without PITCH the view becomes
  // level, whatever it was before.
  stage.player().set_look(yaw * kPi / 180, pitch * kPi / 180);
  return {};
}

Json hold(Stage& stage, Arguments& args) {
  Controls& controls = stage.player().controls;
  // Adds to the keys already held: `hold up` and then `hold jump` keeps both down until `release`.
  controls = with_keys(controls, args, true);
  return {};
}

Json release(Stage& stage, Arguments& args) {
  Controls& controls = stage.player().controls;
  // With no KEY, default Controls replace the old ones, which lets go of everything.
  controls = args.more() ? with_keys(controls, args, false) : Controls();
  return {};
}

Json wield(Stage& stage, Arguments& args) {
  // Slots count from 1, up to the size of the player's own hotbar.
  const int slot = args.whole("N", 1, stage.player().hud.hotbar_slots);
  args.end();
  stage.player().set_wield_slot(slot);
  return {};
}

// A punch at an object tells what it left of the object's health, and why it did less than it could.
Json punch(Stage& stage, Arguments& args) {
  Player& player = stage.player();
  const Pointed target = args.target(player);
  // A copy from before the punch. After it, `last_punch` may already hold the time of this one.
  const std::optional<Millis> previous = player.last_punch;
  // Read before the punch too, so that it belongs to the item that struck, whatever is in the hand
  // afterwards.
  const double interval = stage.engine().items.tool_capabilities(player.wielded().name).full_punch_interval;
  // A dead player, or one without `interact`, gets no hint about timing, as that is not what held
  // the punch back.
  const bool may_punch = player.hp() > 0 && stage.engine().access.has(player, "interact");
  Json reply = aim(stage, args, target, &PlayerActions::punch);
  if (!target.is_object()) return reply;

  // Looked up again by id, because the punch may have removed the object. One that is gone counts
  // as having 0 health.
  const Object* object = stage.engine().objects.find(target.object);
  reply["target_hp"] = object && !object->is_gone() ? object->hp() : 0;
  // A first punch has nothing before it, and so no hint. With an interval of 1 s, punches at 10.0
  // s and 10.4 s are 0.4 s apart and get one; exactly 1 s apart, they do not.
  if (may_punch && previous && player.last_punch) {
    const double since = to_seconds(*player.last_punch - *previous);
    if (since < interval)
      reply["hint"] =
          cat("it came ", format_number(since), " s after the last punch, so it did only part of its damage; ",
              "a full one needs ", format_number(interval), " s between punches");
  }
  return reply;
}

Json dig(Stage& stage, Arguments& args) {
  const NodePos pos = args.node_pos();
  args.end();
  PlayerActions actions = stage.actions();
  stage.load(Pointed::at_node(pos));
  return {{"seconds", json_of(actions.dig(pos))}};
}

Json use(Stage& stage, Arguments& args) {
  // Without TARGET the action gets a default Pointed, which aims at nothing.
  return aim(stage, args, args.more() ? args.target(stage.player()) : Pointed(), &PlayerActions::use);
}

// Two closed screens are the same, and an open one differs from a closed one. The forms are
// compared only when both are there.
bool same_screen(const std::optional<OpenForm>& a, const std::optional<OpenForm>& b) {
  return a.has_value() == b.has_value() && (!a || (a->name == b->name && a->text == b->text && a->node == b->node));
}

// Whether the wielded item's own place action stands between the player and the node's own right-click action.
bool item_may_take_the_click(Stage& stage, const Pointed& target) {
  Engine& engine = stage.engine();
  const Player& player = stage.player();
  const ItemDef* wielded = engine.items.find(player.wielded().name);
  // Also false for an item that has no definition, and for a node with a `formspec` in its meta.
  // The right-click then takes the plain path, with nothing added to the reply.
  return target.is_node() && !player.controls.sneak && wielded && wielded->on_place &&
         engine.map.def(target.under).on_rightclick && !engine.map.read_meta(target.under).has("formspec");
}

// What a right-click may change: whether the node's own action ran, and what the wielded item did instead.
struct ClickScene {
  static constexpr double kNear = 1.5;  // of the cell in front, for what an item sets down there

  // Must be built before the click, and after the land around the target is loaded.
  ClickScene(Stage& stage, const Pointed& target)
      : under(stage.engine().map.get(target.under)),
        above(stage.engine().map.get(target.above)),
        screen(stage.player().open_form),
        node_rightclicks(stage.player().node_rightclicks) {
    // Only ids are kept, since the objects themselves may be gone after the click.
    for (const Object* object : stage.engine().objects.within(target.above.centre(), kNear))
      near.push_back(object->id());
  }

  Node under, above;
  std::optional<OpenForm> screen;
  int node_rightclicks;
  std::vector<ObjectId> near;
};

std::string what_the_item_did(Stage& stage, const Pointed& target, const ClickScene& before, std::string_view item) {
  const Map& map = stage.engine().map;
  // Looks at the cell in front first. A change to air is not a placing, so an item that only
  // removed something goes on to the checks below.
  if (const Node now = map.get(target.above); now != before.above && now.id != kAir)
    return cat("placed ", map.name(target.above), " at ", format_pos(target.above));
  // An entity counts as placed when its id was not near before the click. One that was already
  // there is passed over, and so is a player.
  for (Object* object : stage.engine().objects.within(target.above.centre(), ClickScene::kNear))
    if (const auto* entity = as<Entity>(object);
        entity && std::ranges::find(before.near, entity->id()) == before.near.end())
      return cat("placed ", entity->name(), " at ", format_pos(entity->pos()), ", object #", entity->id().value);
  // Nothing was found in front, so the reply claims no more than that the item acted.
  return cat("the ", item, " acted");
}

std::string empty_hand_hint(Stage& stage, std::string_view node) {
  const Player& player = stage.player();
  // Names the first empty slot, so that the hint can be typed as it stands: with slots 1 and 2
  // filled and 3 empty it says `wield 3`.
  for (int slot = 1; slot <= player.hud.hotbar_slots; ++slot)
    if (player.inventory.get("main", slot).empty())
      return cat("to right-click ", node, " itself, wield an empty hand first: `wield ", slot, "`");
  return cat("to right-click ", node, " itself, wield an empty hand first: `wield N` with an empty hotbar slot");
}

// Where the wielded item's own action took the click, the reply says what that did, since the node did nothing.
Json rightclick(Stage& stage, Arguments& args) {
  const Pointed target = args.more() ? args.target(stage.player()) : Pointed();
  // Needed before the check below, which reads the node and its meta.
  stage.load(target);
  if (!item_may_take_the_click(stage, target)) return aim(stage, args, target, &PlayerActions::rightclick);

  const ClickScene before(stage, target);
  // Copies of the names, because the click may use up the item or replace the node, and the hints
  // speak of what was there before.
  const std::string item = stage.player().wielded().name, node = stage.engine().map.name(target.under);
  Json reply = aim(stage, args, target, &PlayerActions::rightclick);
  // Many place actions hand the click to the node first; what the node did then (a bed laid the player down) may
  // show nowhere else.
  if (stage.player().node_rightclicks != before.node_rightclicks ||
      stage.engine().map.get(target.under) != before.under || !same_screen(before.screen, stage.player().open_form))
    return reply;
  // Reached only when the click count, the node and the screen are all as before, so the credit
  // goes to the item.
  reply["did"] = what_the_item_did(stage, target, before, item);
  reply["hint"] = empty_hand_hint(stage, node);
  return reply;
}

Json drop(Stage& stage, Arguments& args) {
  // Without COUNT nothing is passed on as the number, which means the whole stack.
  const std::optional<int> count = args.count();
  args.end();
  stage.actions().drop(count);
  return {};
}

// A node may show its screen only at its next tick, as a burning furnace does. Some screens of a node show the
// player's own lists instead, as a workbench's grid is the player's own `craft`.
std::string unshown_screen_hint(const PlayerActions& actions, std::initializer_list<Slot> slots) {
  // Explains a refused move by the first slot that belongs to a node but is not on the screen. The
  // hint is empty when there is none, as when both slots are the player's own.
  const FormContents shown = actions.screen_contents();
  for (const Slot& slot : slots) {
    if (slot.location.kind != InventoryLocation::Kind::node) continue;
    if (std::ranges::any_of(shown.slots, [&](const auto& each) { return each.location == slot.location; })) continue;
    // The screen has a list of this name, but under the default location, which stands for the
    // player's own inventory. For a workbench's `craft`, slot 2, the hint says to write `craft:2`.
    if (std::ranges::any_of(shown.slots, [&](const auto& each) {
          return each.location == InventoryLocation() && each.list == slot.list;
        }))
      return cat("the ", slot.list, " slots on this screen are the player's own: name them `", slot.list, ":",
                 slot.index, "`, without the node");
    return cat("the screen of the node at ", format_pos(slot.location.pos),
               " is not shown yet; `rightclick` it, `step` until `form` shows it, then move");
  }
  return {};
}

Json move_items(Stage& stage, Arguments& args) {
  // The first SLOT is the source and the second the destination, since declarators are evaluated
  // from left to right.
  const Slot from = args.slot(), to = args.slot();
  const std::optional<int> count = args.count();
  args.end();
  PlayerActions actions = stage.actions();
  stage.load(from);
  stage.load(to);

  // Copied now because taking the result uses up the grid, after which the preview shows something
  // else or nothing.
  const ItemStack offered = stage.player().inventory.get("craftpreview", 1);
  int moved = 0;
  try {
    moved = actions.move(from, to, count);
  } catch (const ActionError& refusal) {
    // The hint is worked out only after a refusal, from the screen as it is then.
    throw CommandError(refusal.what(), unshown_screen_hint(actions, {from, to}));
  }
  Json reply{{"moved", moved}};
  // Say why nothing moved where the slots show it, unless the game has said why it refused.
  if (moved == 0) {
    // Either inventory may be missing, hence the null checks. Without a target, `held` is empty
    // and the hint about swapping cannot appear.
    const Inventory* source = find_inventory(stage.engine(), stage.player(), from.location);
    const Inventory* target = find_inventory(stage.engine(), stage.player(), to.location);
    const ItemStack held = target ? target->get(to.list, to.index) : ItemStack();
    // The order matters: an empty source explains the rest, and a slot compared with itself must
    // be caught before the two items are.
    if (source && source->get(from.list, from.index).empty())
      reply["hint"] = cat(slot_name(from), " is empty");
    else if (slot_name(from) == slot_name(to))
      reply["hint"] = "a stack moved onto its own slot stays where it is";
    else if (stage.player().quiet_outcome.empty() && source && !held.empty() &&
             held.name != source->get(from.list, from.index).name)
      reply["hint"] = cat(slot_name(to), " holds ", held.to_string(),
                          "; a stack swaps with another item only whole and where both slots take the other's, so "
                          "`move` onto an empty slot instead");
  }
  // Only for the player's own preview, where a move is a craft. The name comes from the copy made
  // before and the number from what was moved: of 4 offered with 4 moved, the reply shows 4.
  if (from.list == "craftpreview" && from.location == InventoryLocation())
    reply["crafted"] = json_of(offered.with_count(moved));
  return reply;
}

Json craft(Stage& stage, Arguments& args) {
  args.end();
  // A reference, so the checks below see the inventory after the attempt, while `offered` keeps
  // the result that was on show before it.
  const Inventory& own = stage.player().inventory;
  const ItemStack offered = own.get("craftpreview", 1);
  const ItemStack crafted = stage.actions().craft();
  Json reply{{"crafted", json_of(crafted)}};
  if (crafted.empty()) {
    // The empty grid comes first, because it offers nothing either and would otherwise be told
    // that it matches no recipe.
    if (own.is_empty("craft"))
      reply["hint"] = "the grid is empty; `move` items into the craft slots that `form` shows";
    else if (offered.empty())
      reply["hint"] = "the grid matches no recipe; `item ID` shows the recipes of an item";
    else if (!own.has_room("main", offered))
      reply["hint"] = "main has no room for it";
  }
  return reply;
}

// A named form is shown anew by an event. The inventory screen and a node's screen change without one.
Json submit(Stage& stage, Arguments& args) {
  PlayerActions actions = stage.actions();
  // A copy, to compare with the screen after the fields have been handled.
  const OpenForm before = actions.screen();
  if (!actions.submit(args.fields())) return {};
  const OpenForm after = actions.screen();
  // Only screens without a name on both sides are compared, by their text. A named form brings its
  // own event, so a flag for it would tell the same thing twice.
  const bool changed = before.name.empty() && after.name.empty() && after.text != before.text;
  return changed ? Json{{"screen_changed", true}} : Json();
}

Json close(Stage& stage, Arguments& args) {
  args.end();
  stage.actions().close();
  return {};
}

Json forge(Stage& stage, Arguments& args) {
  // Read first, since the fields take up the words after it.
  const std::string form = args.word("FORMNAME");
  stage.actions().forge(form, args.fields());
  return {};
}

Json say(Stage& stage, Arguments& args) {
  // Takes the rest of the line as one text, so a message with spaces needs no quotes.
  stage.actions().say(args.rest("TEXT"));
  return {};
}

// `place` shares the handler of `rightclick`. `submit` has one entry more, show_form, which the
// other rows leave at its default.
constexpr Verb kVerbs[] = {
    {"join", "NAME", "connects a player, who becomes the current one", connect},
    {"as", "NAME", "makes another connected player the current one", act_as},
    {"leave", "", "disconnects the current player", leave},
    {"goto", "X Y Z", "moves the feet there, at rest", go_to},
    {"look", "YAW [PITCH]", "turns, in degrees: yaw 0 is +x, 90 is +z; pitch 90 is up", look},
    {"hold", "KEY...", "holds keys down; the player moves as time passes", hold},
    {"release", "[KEY...]", "lets go of these keys, or of all", release},
    {"wield", "N", "selects a hotbar slot", wield},
    {"punch", "TARGET", "hits a node or an object", punch},
    {"dig", "X Y Z", "punches a node, then finishes digging it at once", dig},
    {"use", "[TARGET]", "uses the wielded item", use},
    {"rightclick", "[TARGET]", "opens or works what is aimed at, or places the wielded item", rightclick},
    {"place", "[TARGET]", "the same as rightclick", rightclick},
    {"drop", "[COUNT]", "drops the wielded stack, or some of it", drop},
    {"move", "SLOT SLOT [COUNT]", "moves items among `main` and the slots that `form` shows", move_items},
    {"craft", "", "crafts once from the grid into `main`", craft},
    {"submit", "FIELD[=VALUE]...", "presses a button or fills in fields on the screen that `form` shows", submit,
     show_form},
    {"close", "", "presses Escape on that screen", close},
    {"forge", "FORMNAME FIELD[=VALUE]...", "sends exactly these fields, as a dishonest client could", forge},
    {"say", "TEXT", "chats, or runs a slash command (try `say /help`)", say},
};

}  // namespace

std::span<const Verb> player_verbs() { return kVerbs; }

}  // namespace hollowdeep
