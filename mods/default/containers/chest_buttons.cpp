#include "mods/default/containers/chest.h"
#include "mods/default/containers/owned_chests.h"
#include "mods/default/player/language.h"

namespace hollowdeep {
namespace {

// The row of a text list's event, "CHG:2"; 0 when it names none.
int clicked_row(std::string_view event) {
  const std::vector<std::string> parts = split(event, ':');
  return parts.size() == 2 ? parse_int(parts[1]).value_or(0) : 0;
}

// Every submission arrives twice in its step, so a chest that has answered one is deaf until the next.
class ChestButtons {
 public:
  explicit ChestButtons(Default& d) : d_(d) {}

  void answer_locked(const Submission& submission, NodePos pos) {
    if (!listens(kLockedChest, pos)) return;
    const Press press{submission, pos, get_locked_chest_formspec};
    answer_lock(press, has_locked_chest_privilege(map_.read_meta(pos), submission.player));
  }

  void answer_shared(const Submission& submission, NodePos pos) {
    if (!listens(kSharedChest, pos)) return;
    const Press press{submission, pos, get_shared_chest_formspec};
    answer_lock(press, has_shared_chest_privilege(map_.read_meta(pos), submission.player));
    if (!has_locked_chest_privilege(map_.read_meta(pos), submission.player)) return;

    if (const std::string* event = submission.find("list")) select_user(pos, clicked_row(*event));
    const std::string* typed = submission.find("user");
    const std::optional<std::string> user =
        submission.has("add") && typed ? name_to_keep(d_, submission.player, *typed) : std::nullopt;
    if (user && !user->empty()) add_user(press, *user);
    if (submission.has("rem")) remove_selected_user(press);
  }

 private:
  struct Press {
    const Submission& submission;
    NodePos pos;
    ChestScreen screen;
  };

  // A "cooldown" that was stored with the map has nobody left to end it, so only one that was begun here counts.
  bool listens(const ChestKind& kind, NodePos pos) const { return map_.is(pos, kind.node) && !cooling_.contains(pos); }

  void start_cooldown(NodePos pos) {
    map_.meta(pos).set_int("cooldown", 1);
    cooling_.insert(pos);
    engine_.after(0, [this, pos] {
      cooling_.erase(pos);
      if (map_.read_meta(pos).has("cooldown")) map_.meta(pos).set_int("cooldown", 0);
    });
  }

  void answer_lock(const Press& press, bool has_the_right) {
    const Submission& submission = press.submission;
    if (has_the_right && submission.has("open")) {
      NodeMeta& meta = map_.meta(press.pos);
      meta.set_int("locked", meta.get_int("locked") == 1 ? 0 : 1);
      finish_change(press, !submission.has("quit"));
    } else if (!has_the_right && !submission.has("quit")) {
      start_cooldown(press.pos);
      submission.player.tell("Don't you try to get other people's stuff!");
    }
  }

  void select_user(NodePos pos, int row) {
    map_.meta(pos).set_int("itemindex", row);
    start_cooldown(pos);
  }

  void add_user(const Press& press, const std::string& user) {
    NodeMeta& meta = map_.meta(press.pos);
    std::vector<std::string> users = shared_chest_users(meta);
    users.push_back(user);
    set_shared_chest_users(meta, users);
    finish_change(press);
  }

  // With no selection the first name goes, and with one past the end the last.
  void remove_selected_user(const Press& press) {
    NodeMeta& meta = map_.meta(press.pos);
    std::vector<std::string> users = shared_chest_users(meta);
    if (!users.empty()) users.erase(users.begin() + std::clamp(meta.get_int("itemindex"), 1, int(users.size())) - 1);
    set_shared_chest_users(meta, users);
    finish_change(press);
  }

  // Others who have the chest open keep the screen that they were given.
  void finish_change(const Press& press, bool show = true) {
    const Form screen = renew_chest_screen(map_, press.pos, press.screen);
    if (show) press.submission.player.show_form(press.submission.form, screen);
    start_cooldown(press.pos);
  }

  Default& d_;
  Engine& engine_ = d_.engine;
  Map& map_ = engine_.map;
  std::set<NodePos> cooling_;
};

}  // namespace

void register_chest_buttons(Default& d) {
  const auto buttons = std::make_shared<ChestButtons>(d);
  d.form_branches.locked_chest = std::bind_front(&ChestButtons::answer_locked, buttons);
  d.form_branches.shared_chest = std::bind_front(&ChestButtons::answer_shared, buttons);
}

}  // namespace hollowdeep
