/*
 * Turns a test's calls into actions of a named player. The methods that play as the player would
 * load the nodes they aim at and pass a verb to act(), which runs it on a fresh PlayerActions and
 * then settles the server. Others, such as give, wield and look, change the player directly and
 * settle nothing. Chat lines are kept by the world, so they outlive the connection.
 */
#include "tests/support/test_world.h"

namespace hollowdeep {

// The player is looked up on each use, so no pointer is held that a restart would leave dangling.
Player& TestPlayer::operator*() const {
  Player* player = world_->engine().objects.player(name_);
  if (!player) throw std::logic_error(name_ + " is not connected");
  return *player;
}

template <class Verb>
auto TestPlayer::act(Verb verb) {
  // settle() runs in a destructor, after the verb has produced its result, so act() can return
  // that result whatever its type, void included. It also runs when the verb throws.
  struct Settle {
    Server& server;
    ~Settle() { server.settle(); }
  } settle{world_->game().server};
  PlayerActions actions(world_->engine(), **this);
  return verb(actions);
}

void TestPlayer::go_to(Vec3 pos) {
  act([&](PlayerActions& a) { a.go_to(pos); });
}

void TestPlayer::look(double yaw_degrees, double pitch_degrees) {
  (*this)->set_look(yaw_degrees * kPi / 180, pitch_degrees * kPi / 180);
}

double TestPlayer::dig(NodePos pos) {
  world_->map().load(pos);
  return act([&](PlayerActions& a) { return a.dig(pos); });
}

void TestPlayer::punch(NodePos pos) {
  world_->map().load(pos);
  act([&](PlayerActions& a) { a.punch(Pointed::at_node(pos)); });
}

void TestPlayer::punch(const Object& object) {
  act([&](PlayerActions& a) { a.punch(Pointed::at_object(object.id())); });
}

void TestPlayer::use(const Pointed& target) {
  if (target.is_node()) world_->map().load(Area::between(target.under, target.above));
  act([&](PlayerActions& a) { a.use(target); });
}

void TestPlayer::rightclick(NodePos pos, NodePos face) {
  // The node in front of the clicked face is loaded too, because a placed node goes there: on {0,
  // 0, 0} with the default face that is {0, 1, 0}.
  world_->map().load(Area::between(pos, pos + face));
  act([&](PlayerActions& a) { a.rightclick(Pointed::at_node(pos, face)); });
}

void TestPlayer::rightclick(const Object& object) {
  act([&](PlayerActions& a) { a.rightclick(Pointed::at_object(object.id())); });
}

void TestPlayer::place(const ItemStack& stack, NodePos on, NodePos face) {
  wield(stack);
  rightclick(on, face);
}

void TestPlayer::drop(std::optional<int> count) {
  act([&](PlayerActions& a) { a.drop(count); });
}

int TestPlayer::move(const Slot& from, const Slot& to, std::optional<int> count) {
  return act([&](PlayerActions& a) { return a.move(from, to, count); });
}

// The grid is written straight into the craft list, so the player need not own the items first.
ItemStack TestPlayer::craft(const std::vector<ItemStack>& grid) {
  (*this)->inventory.set_slots("craft", grid);
  return act([&](PlayerActions& a) { return a.craft(); });
}

void TestPlayer::submit(const Fields& fields) {
  act([&](PlayerActions& a) { a.submit(fields); });
}

void TestPlayer::close() {
  act([&](PlayerActions& a) { a.close(); });
}

void TestPlayer::forge(std::string_view form, const Fields& fields) {
  act([&](PlayerActions& a) { a.forge(form, fields); });
}

void TestPlayer::say(std::string_view text) {
  act([&](PlayerActions& a) { a.say(text); });
}

void TestPlayer::leave() {
  act([&](PlayerActions&) { world_->game().server.leave(**this); });
}

void TestPlayer::give(const ItemStack& stack) {
  // A leftover fails the test but does not stop it.
  EXPECT_TRUE((*this)->inventory.add("main", stack).empty()) << "no room for " << stack.to_string();
}

void TestPlayer::wield(const ItemStack& stack) { (*this)->set_wielded(stack); }
void TestPlayer::grant(std::string_view privilege) { world_->engine().access.grant(name_, privilege); }
int TestPlayer::count(std::string_view item) const { return (*this)->inventory.count("main", item); }
OpenForm TestPlayer::screen() const { return PlayerActions(world_->engine(), **this).screen(); }
// const holds for the handle alone: the lines live in the world and are emptied here.
std::vector<std::string> TestPlayer::take_chat() const { return std::exchange(world_->chat_[name_], {}); }

Slot node_slot(NodePos pos, std::string list, int index) {
  return {std::move(list), index, {.kind = InventoryLocation::Kind::node, .pos = pos}};
}

Slot detached_slot(std::string name, std::string list, int index) {
  return {std::move(list), index, {.kind = InventoryLocation::Kind::detached, .name = std::move(name)}};
}

}  // namespace hollowdeep
