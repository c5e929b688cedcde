#pragma once

#include "engine/base/text.h"

namespace hollowdeep {

class Database;
class Player;

// 1 to 20 letters, digits, "_" or "-".
bool is_player_name(std::string_view name);

struct Privilege {
  std::string description;
  bool give_to_singleplayer = false;
};

// Who may do what, and who is banned. Kept by name in the world database, so it also covers players who are away.
class Access {
 public:
  static constexpr std::string_view kSinglePlayer = "singleplayer";

  Access(Database& database, bool singleplayer);

  void register_privilege(std::string_view name, Privilege privilege);
  const NameMap<Privilege>& registered() const { return registered_; }

  bool has(std::string_view player, std::string_view privilege) const;
  bool has(const Player& player, std::string_view privilege) const;
  NameSet privileges(std::string_view player) const;
  // The privilege need not be registered.
  void grant(std::string_view player, std::string_view privilege);
  void revoke(std::string_view player, std::string_view privilege);
  // A loan counts like a grant, but is never stored and leaves the grants alone when it ends. Revoking ends it too.
  void lend(std::string_view player, std::string_view privilege);
  void end_loan(std::string_view player, std::string_view privilege);

  // A connected player who is banned is disconnected when the current action or step has ended.
  void ban(std::string_view player);
  bool unban(std::string_view player);
  bool is_banned(std::string_view player) const { return banned_.contains(player); }

  // Gives a name that has never joined what new players hold.
  void welcome(std::string_view player);

 private:
  void store(std::string_view player);

  Database& database_;
  bool singleplayer_;
  NameMap<Privilege> registered_;
  NameMap<NameSet> granted_, lent_;
  NameSet revoked_from_singleplayer_;
  NameSet banned_;
};

}  // namespace hollowdeep
