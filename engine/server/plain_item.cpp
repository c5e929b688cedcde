/*
 * Ties an item stack to an object in the world: the stack is written out as the entity's static
 * data, read back from it on activation, and moved into the inventory of a player who punches the
 * object.
 */
#include "engine/server/plain_item.h"

#include "engine/server/engine.h"

namespace hollowdeep {
namespace {

class PlainItem final : public ItemEntity {
 public:
  PlainItem() {
    set_body({.box = {{-0.2, -0.2, -0.2}, {0.2, 0.2, 0.2}}, .physical = true, .collides_with_objects = false});
    armour_groups = {{"immortal", 1}};
    appearance.visual = "wielditem";
  }

  void set_item(const ItemStack& stack) override {
    stack_ = stack;
    appearance.textures = {stack.name};
  }
  ItemStack item() const override { return stack_; }
  std::string static_data() const override { return stack_.to_string(); }

  void on_activate(std::string_view static_data, double) override {
    set_item(static_data);
    set_acceleration({0, -10, 0});
    set_stepping(false);
  }

  void on_punch(const Punch& punch) override {
    Player* player = as_player(punch.puncher);
    if (!player) return;
    // What did not fit comes back and stays in the object, so a nearly full inventory takes a part
    // and the rest goes on lying there.
    stack_ = player->inventory.add("main", stack_);
    if (stack_.empty()) remove();
  }

 private:
  ItemStack stack_;
};

}  // namespace

void register_plain_item(Engine& engine) { engine.objects.register_entity<PlainItem>(ItemEntity::kName); }

}  // namespace hollowdeep
