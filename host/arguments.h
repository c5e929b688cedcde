#pragma once

#include "engine/server/player_actions.h"
#include "host/command_error.h"

namespace hollowdeep {

// Reads what follows a verb, from left to right. Anything amiss throws CommandError, and reading changes nothing, so a
// verb reads all of its arguments and calls end() before it acts. `what` is an argument's name in the verb's usage.
class Arguments {
 public:
  Arguments(Engine& engine, std::string_view text, std::string usage)
      : engine_(engine), text_(text), usage_(std::move(usage)) {}

  bool more() const { return !text_.empty(); }
  void end();

  std::string word(std::string_view what);
  std::vector<std::string> words(std::string_view what);  // all that are left, and at least one
  std::string_view rest(std::string_view what);           // as typed
  double number(std::string_view what, double low, double high);
  int whole(std::string_view what, int low, int high);
  std::optional<int> count();  // an optional COUNT of items

  Vec3 point();
  NodePos node_pos() { return node_at(point()); }
  Area box();
  Pointed target(const Player& aiming);

  const ItemDef& item();
  const NodeDef& node();  // one that can be put on the map
  ItemStack stack();
  Slot slot();
  Fields fields();  // all that are left

  [[noreturn]] void reject(std::string_view problem) const;

 private:
  double to_number(std::string_view word, std::string_view what, double low, double high) const;
  int to_whole(std::string_view word, std::string_view what, int low, int high) const;
  NodePos face();
  ObjectId nearest(std::string_view entity_name, Vec3 from) const;
  InventoryLocation location(std::string_view text) const;

  Engine& engine_;
  std::string_view text_;
  std::string usage_;
};

// A slot as Arguments::slot reads it.
std::string slot_name(const Slot& slot);

}  // namespace hollowdeep
