#pragma once

#include "engine/client/form_reader.h"
#include "engine/server/engine.h"

namespace hollowdeep {

struct Slot {
  std::string list;
  int index = 1;
  InventoryLocation location{};
};

// An action that no client could have sent. Nothing was changed, and the message says what is wrong.
struct ActionError : std::runtime_error {
  explicit ActionError(const std::string& message, std::string hint = {})
      : std::runtime_error(message), hint(std::move(hint)) {}
  std::string hint;  // what would make it possible, where that is known
};

// What a client can do as one player. Each action passes every check, hook and callback; a refusal by the game, or for
// want of the privilege `interact`, is silent. Follow each with Server::settle().
class PlayerActions {
 public:
  PlayerActions(Engine& engine, Player& player) : engine_(engine), player_(player) {}

  void go_to(Vec3 pos);
  void punch(const Pointed& target);
  double dig(NodePos pos);  // punches, then finishes the dig at once; returns the seconds that it would take
  void use(const Pointed& target);
  void rightclick(const Pointed& target);
  void drop(std::optional<int> count = {});
  void say(std::string_view text);

  // The open form, else the inventory screen, as it stands now.
  OpenForm screen() const;
  FormContents screen_contents() const;
  // Adds the values of the screen's other text fields and dropdowns; an exit button adds "quit" and closes it.
  bool submit(Fields fields);  // whether the screen was left open
  void close();
  void forge(std::string_view form, const Fields& fields);

  // Among `main` and the slots that screen() shows. Returns how many items moved.
  int move(const Slot& from, const Slot& to, std::optional<int> count = {});
  ItemStack craft();  // once, into `main`; empty when there is no recipe or no room

 private:
  bool may_interact() const;
  template <class Action>
  void with_wielded(std::string_view what, Action action);
  void deliver(const OpenForm& screen, Fields fields);

  Engine& engine_;
  Player& player_;
};

// Null when there is no such detached inventory.
Inventory* find_inventory(Engine& engine, Player& player, const InventoryLocation& location);
void update_craft_preview(Engine& engine, Player& player);

}  // namespace hollowdeep
