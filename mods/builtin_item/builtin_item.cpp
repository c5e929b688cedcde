/*
 * Implements the dropped item as an entity that ages, burns, drifts, rests or falls, and goes to
 * the player who punches it. Each step runs its checks in a fixed order and stops at the first
 * that takes over, while a motion state decides the physical body. The limits and node ids that
 * the checks use are gathered once in the constructor of BuiltinItem. Its items keep a reference
 * to them, so it has to outlive them. What an item saves goes through a plain struct that
 * on_activate reads back.
 */
#include "mods/builtin_item/builtin_item.h"

#include "engine/base/binding.h"
#include "mods/default/functions/loose_items.h"

namespace hollowdeep::builtin_item {
namespace {

constexpr double kDefaultLifetime = 300;
constexpr Box kBox{{-0.17, -0.17, -0.17}, {0.17, 0.17, 0.17}};
constexpr Vec3 kGravity{0, -10, 0};
constexpr double kDriftSpeed = 0.5;
constexpr double kGroundProbe = 0.3;

// The skill is stored by name and looked up again on loading, so saved items don't depend on the
// value used for it at run time.
struct StoredXp {
  std::optional<std::string> skill;
  double amount = 0;

  template <class Visitor>
  void visit_fields(Visitor&& visit) {
    visit("skill", skill);
    visit("amount", amount);
  }
};

struct Stored {
  std::string itemstring;
  notation::Value always_collect;  // only carried along
  double timer = 0;
  StoredXp xp;

  // These strings name the fields in saved items, so changing one cuts off the data already stored
  // under it.
  template <class Visitor>
  void visit_fields(Visitor&& visit) {
    visit("itemstring", itemstring);
    visit("always_collect", always_collect);
    visit("timer", timer);
    visit("xp", xp);
  }
};

class Item final : public DroppedItem {
 public:
  Item(Default& default_, const BuiltinItem::Rules& rules)
      : default_(default_), engine_(default_.engine), rules_(rules) {
    set_motion(Motion::falling);
    armour_groups = {{"immortal", 1}};
    // The item stays invisible until set_item gives it a stack to show.
    appearance = {.visual = "wielditem", .textures = {""}, .visual_size = {0.5, 0.5}, .visible = false};
  }

  ItemStack item() const override { return stack_; }

  void set_item(const ItemStack& stack) override {
    stack_ = stack;
    appearance.visible = true;
    appearance.textures = {stack.name};
    appearance.visual_size = {0.2, 0.2};
    appearance.automatic_rotate = kPi / 4;
  }

  // A pull holds only until a step reaches drift or rest_or_fall, neither of which leaves the item
  // in the pulled state. Whoever pulls has to call again to keep it moving.
  void pull(Vec3 velocity) override {
    set_velocity(velocity);
    set_motion(Motion::pulled);
  }

  std::string static_data() const override {
    Stored stored{stack_.to_string(), always_collect_, timer_, {.amount = xp.amount}};
    if (xp.skill) stored.xp.skill = skill_name(*xp.skill);
    return notation::serialize(notation::encode(stored));
  }

  void on_activate(std::string_view static_data, double away) override {
    // Saved state is told from a bare itemstring by its first word.
    if (static_data.starts_with("return")) {
      restore(static_data, away);
    } else {
      stack_ = static_data;
    }
    set_velocity({0, 2, 0});
    set_acceleration(kGravity);
    set_item(stack_);
    // An item without a stack can still be collected if it carries a skill.
    collect = !stack_.empty() || xp.skill;
  }

  void on_step(double seconds) override {
    timer_ += seconds;
    // A lifetime of 0 turns ageing off; otherwise the item goes in the first step that takes its
    // age past the limit.
    if (rules_.lifetime != 0 && timer_ > rules_.lifetime) return remove();

    const NodePos here = node_at(pos());
    const Node node = engine_.map.get(here);
    if (rules_.lava.contains(node)) return burn();

    const NodeDef& def = engine_.items.def(node);
    // Inside an unregistered node the item keeps the motion it has.
    if (!def.registered) return;
    if (def.liquid.type == Liquid::Type::flowing && drift(here, node.param2)) return;
    rest_or_fall();
  }

  void on_punch(const Punch& punch) override {
    Player* player = as_player(punch.puncher);
    if (!player || default_.isghost.has(*player)) return;

    // What doesn't fit into the inventory comes back and stays in the world as this item.
    if (!stack_.empty()) stack_ = player->inventory.add("main", stack_);
    if (stack_.empty()) remove();
  }

 private:
  enum class Motion { falling, resting, pulled };

  void restore(std::string_view static_data, double away) {
    Stored stored;
    // Text that can't be decoded changes nothing, so the item is left with an empty stack.
    if (!notation::decode(notation::deserialize(static_data).value_or(notation::Value()), stored)) return;
    stack_ = stored.itemstring;
    always_collect_ = std::move(stored.always_collect);
    // Time spent unloaded counts: 200 s of age and 150 s away make 350, so with the default
    // lifetime of 300 the item goes in its first step.
    timer_ = stored.timer + away;
    xp = {skill_named(stored.xp.skill.value_or("")), stored.xp.amount};
  }

  void set_motion(Motion motion) {
    motion_ = motion;
    set_body({.box = motion == Motion::pulled ? Box{} : kBox,
              .physical = motion == Motion::falling,
              .collides_with_objects = false});
  }

  void burn() {
    engine_.effects.play({.name = "builtin_item_lava", .pos = pos()});
    remove();
  }

  // False when the water here flows nowhere.
  bool drift(NodePos here, int level) {
    for (const NodePos direction : directions) {
      const Node next = engine_.map.get(here + direction);
      // Water flows towards lower levels: from level 5 a neighbour at 4 draws the item, one at 5
      // does not. The first match in the order of directions wins.
      if (next.id != rules_.flowing_water || next.param2 >= level) continue;
      set_velocity(raised(direction.centre() * kDriftSpeed, velocity().y));
      set_acceleration(kGravity);
      // This wakes a resting item, whose body is not physical.
      set_motion(Motion::falling);
      return true;
    }
    return false;
  }

  void rest_or_fall() {
    // The box reaches 0.17 below the centre, so the probe looks 0.13 beneath it.
    const NodeDef& ground = engine_.map.def(node_at(raised(pos(), -kGroundProbe)));
    // An unknown node counts as ground, so items don't drop through it.
    const Motion wanted = !ground.registered || ground.walkable ? Motion::resting : Motion::falling;
    // Without this return a falling item would have its velocity zeroed in each step and would
    // never gain speed.
    if (wanted == motion_) return;
    set_velocity({});
    set_acceleration(wanted == Motion::falling ? kGravity : Vec3{});
    set_motion(wanted);
  }

  Default& default_;
  Engine& engine_;
  const BuiltinItem::Rules& rules_;
  ItemStack stack_;
  notation::Value always_collect_;
  double timer_ = 0;  // its age, time in the map store included
  Motion motion_ = Motion::falling;
};

}  // namespace

// The setting remove_items replaces the default lifetime. The rules are filled in before the
// entity is registered with a reference to them.
BuiltinItem::BuiltinItem(Engine& engine, Default& default_)
    : rules_{.lifetime = engine.settings.get_number("remove_items").value_or(kDefaultLifetime),
             .lava = engine.items.nodes({"default:liquid_lava_source", "default:liquid_lava_flowing"}),
             .flowing_water = engine.items.id("default:liquid_water_flowing")} {
  engine.objects.register_entity<Item>(ItemEntity::kName, default_, rules_);
}

}  // namespace hollowdeep::builtin_item
