/*
 * Carries out what one player does in the world. Actions aimed at an object look it up first and
 * throw ActionError if it cannot be a target; then a dead player, or one without the privilege, is
 * turned away quietly, and only after that do callbacks run. Using, placing and dropping go
 * through with_wielded, which lets the callback work on a copy of the wielded stack and then
 * reconciles that copy with the inventory.
 */
#include "engine/server/player_actions.h"

#include "engine/base/letters.h"
#include "engine/server/text_limits.h"

namespace hollowdeep {
namespace {

// Callers run this before may_interact(), so an impossible target throws even for a player who is
// dead or lacks the privilege.
Object& aimed_object(Engine& engine, const Player& player, const Pointed& target) {
  Object* object = engine.objects.find(target.object);
  if (!object) throw ActionError(cat("there is no object #", target.object.value));
  if (object == &player) throw ActionError("players cannot aim at themselves");
  if (!object->body().can_be_aimed_at()) {
    const auto* entity = dynamic_cast<const Entity*>(object);
    throw ActionError(cat("object #", target.object.value, " has no box to aim at"),
                      entity ? entity->when_it_has_a_box() : std::string());
  }
  return *object;
}

}  // namespace

bool PlayerActions::may_interact() const { return player_.hp() > 0 && engine_.access.has(player_, "interact"); }

// The stack goes back only if the action changed it and left the hand itself alone. A deadly meal, say, may have moved
// the whole inventory elsewhere by the time the action returns.
template <class Action>
void PlayerActions::with_wielded(std::string_view what, Action action) {
  // Noted before the action runs, so that a callback which makes the player wield another slot
  // does not redirect the write below.
  const int slot = player_.wield_slot();
  const ItemStack before = player_.wielded();
  ItemStack stack = before;
  const ItemDef* def = engine_.items.find(stack.name);
  engine_.log.guard(what, [&] { action(stack, def ? *def : engine_.items.hand()); });
  if (stack == before) return;
  // Say the slot held 10, the action took 1 from its copy (9) and also put 5 into the slot (15):
  // the slot ends with 15 + 9 - 10 = 14. If the slot or the copy has become a different item, the
  // slot stays as the action left it.
  const ItemStack now = player_.inventory.get("main", slot);
  if (now == before) return player_.inventory.set("main", slot, stack);
  // The action added to the wielded slot while it took from its copy: keep both.
  if (now.name == before.name && (stack.empty() || stack.name == before.name))
    player_.inventory.set("main", slot, now.with_count(now.count + stack.count - before.count));
}

void PlayerActions::go_to(Vec3 pos) {
  // The finite check has to come first: it keeps NaN and infinity from reaching node_at().
  if (!is_finite(pos) || !within_map(node_at(pos))) throw ActionError("that place is outside the map");
  player_.set_pos(pos);
}

void PlayerActions::punch(const Pointed& target) {
  if (target.is_object()) {
    Object& object = aimed_object(engine_, player_, target);
    if (!may_interact()) return;
    const auto previous = std::exchange(player_.last_punch, engine_.clock.now());
    object.punch(
        {.puncher = &player_,
         .seconds_since_last = previous ? std::optional(to_seconds(engine_.clock.now() - *previous)) : std::nullopt,
         .tool = &engine_.items.tool_capabilities(player_.wielded().name),
         .direction = normalized(object.pos() - player_.pos())});
  } else if (target.is_node() && may_interact()) {
    // Read once, before any callback, so the hooks still receive the node that was punched even if
    // its own action has replaced it.
    const Node node = engine_.map.get(target.under);
    if (const auto& action = engine_.items.def(node).on_punch)
      engine_.log.guard("punch action", [&] { action(target.under, node, player_); });
    engine_.hooks.node_punched.run(target.under, node, player_);
  }
}

// Judges the dig twice: before the punch, to throw for what cannot be dug at all, and after it,
// because the punch's callbacks may have changed the node, the wielded item or the player's
// health. The time returned comes from the first judgement, even if nothing was dug in the end.
double PlayerActions::dig(NodePos pos) {
  const auto time_to_dig = [&] {
    const NodeDef& def = engine_.map.def(pos);
    return def.diggable ? engine_.items.dig_time(def, player_.wielded().name) : std::nullopt;
  };
  const auto seconds = time_to_dig();
  if (!seconds) {
    if (engine_.map.get(pos).id == kAir)
      throw ActionError(cat("there is nothing to dig at ", format_pos(pos), ": it is air"));
    throw ActionError(
        cat("neither the wielded item nor the hand can dig ", engine_.map.name(pos), "; wield a tool that can"));
  }

  punch(Pointed::at_node(pos));
  if (!may_interact()) {
    player_.quiet_outcome = player_.hp() > 0
                                ? cat("digging needs the privilege interact, which ", player_.name(), " lacks")
                                : "the dead dig nothing";
  } else if (time_to_dig()) {  // the punch may have changed the node
    const NodeDef& def = engine_.map.def(pos);
    player_.quiet_outcome.clear();  // what the punch did quietly is the dig's to tell now
    engine_.dig(pos, &player_);
    if (engine_.map.get(pos).id != def.id)
      engine_.effects.play({.name = def.sounds.dug.name, .pos = pos, .gain = def.sounds.dug.gain});
  }
  return *seconds * player_.physics.efficiency;
}

void PlayerActions::use(const Pointed& target) {
  if (target.is_object()) aimed_object(engine_, player_, target);
  if (!may_interact()) return;
  with_wielded("use action", [&](ItemStack& stack, const ItemDef& def) {
    if (def.on_use) def.on_use(stack, player_, target);
  });
}

void PlayerActions::rightclick(const Pointed& target) {
  if (target.is_object()) {
    auto* entity = as<Entity>(&aimed_object(engine_, player_, target));
    if (entity && may_interact()) engine_.log.guard("right-click action", [&] { entity->on_rightclick(player_); });
    return;
  }
  if (!may_interact()) return;

  // Sneaking skips the form, which lets a player place something against a node that has one.
  // Opening the form ends the click: no place action runs.
  if (target.is_node() && !player_.controls.sneak && engine_.map.read_meta(target.under).has("formspec")) {
    player_.open_form = OpenForm{.node = target.under};
    return engine_.events({.type = Event::Type::form, .player = player_.name(), .text = screen().text});
  }

  // Kept to compare with after the place action, so that falling is checked only where the action
  // changed the node's id.
  const Node under = engine_.map.get(target.under), above = engine_.map.get(target.above);
  with_wielded("place action", [&](ItemStack& stack, const ItemDef& def) {
    (def.on_place ? def.on_place : engine_.actions.place_item)(stack, player_, target);
  });
  if (!target.is_node()) return;
  if (engine_.map.get(target.under).id != under.id) engine_.check_falling(target.under);
  if (engine_.map.get(target.above).id != above.id) engine_.check_falling(target.above);
}

void PlayerActions::drop(std::optional<int> count) {
  if (player_.wielded().empty() || !may_interact()) return;
  with_wielded("drop action", [&](ItemStack& stack, const ItemDef& def) {
    ItemStack dropped = stack.take(count.value_or(stack.count));
    if (dropped.empty()) return;
    const Vec3 from = raised(player_.pos(), 1.2);
    if (def.on_drop)
      def.on_drop(dropped, player_, from);
    else if (engine_.actions.spawn_item(from, dropped))
      dropped = {};
    // With 10 wielded and 3 to drop, stack holds 7 and dropped 3. If no item could be spawned, the
    // 3 return and make 10 again, which with_wielded sees as no change. The sum is built on
    // dropped because stack is empty when everything was to go.
    if (!dropped.empty()) stack = dropped.with_count(dropped.count + stack.count);
  });
}

// A longer line is refused whole. What is said is written out on one line, so that nobody's words can begin a line
// of their own and pass for another player's.
void PlayerActions::say(std::string_view typed) {
  if (letter_count(typed) > kChatLetters)
    return player_.tell(cat("That is too long: a chat line may have at most ", kChatLetters, " letters."));
  const std::string text = escape_controls(typed);
  if (text.starts_with('/'))
    return engine_.log.guard("chat command",
                             [&] { engine_.commands.dispatch(player_, std::string_view(text).substr(1)); });
  // Commands and chat hooks come before the check for shout, so a player without that privilege
  // still reaches both.
  if (engine_.hooks.chat.first_answer(player_, text)) return;
  if (!engine_.access.has(player_, "shout")) return player_.tell("You may not speak (missing privilege: shout).");
  engine_.tell_all(cat("<", player_.name(), "> ", text));
}

}  // namespace hollowdeep
