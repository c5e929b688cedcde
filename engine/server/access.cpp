/*
 * Decides privilege and ban questions from sets in memory, which the constructor fills from the
 * database. Checks read only these sets, while grants, revocations and bans change the set and
 * write the record at once. Loans and the privileges that singleplayer gives by default are
 * consulted beside the stored grants.
 */
#include "engine/server/access.h"

#include <algorithm>

#include "engine/objects/player.h"
#include "engine/storage/database.h"

namespace hollowdeep {
namespace {

bool holds(const NameMap<NameSet>& holders, std::string_view player, std::string_view privilege) {
  const NameSet* held = find_in(holders, player);
  return held && held->contains(privilege);
}

}  // namespace

// Plain ranges keep the answer independent of the locale. The limit of 20 counts bytes.
bool is_player_name(std::string_view name) {
  const auto allowed = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  };
  return !name.empty() && name.size() <= 20 && std::all_of(name.begin(), name.end(), allowed);
}

Access::Access(Database& database, bool singleplayer) : database_(database), singleplayer_(singleplayer) {
  for (const std::string& player : database.record_keys("privileges")) {
    const auto names = split(database.read_record("privileges", player).value_or(""), '\n');
    granted_[player] = NameSet(names.begin(), names.end());
  }
  for (const std::string& player : database.record_keys("ban")) banned_.insert(player);
}

void Access::register_privilege(std::string_view name, Privilege privilege) {
  registered_[std::string(name)] = std::move(privilege);
}

// A grant or a loan is enough for any name. The singleplayer default comes last and needs a
// registered privilege, so an unregistered one must be granted or lent.
bool Access::has(std::string_view player, std::string_view privilege) const {
  if (holds(granted_, player, privilege) || holds(lent_, player, privilege)) return true;
  if (!singleplayer_ || player != kSinglePlayer || revoked_from_singleplayer_.contains(privilege)) return false;
  const Privilege* known = find_in(registered_, privilege);
  return known && known->give_to_singleplayer;
}

bool Access::has(const Player& player, std::string_view privilege) const { return has(player.name(), privilege); }

NameSet Access::privileges(std::string_view player) const {
  NameSet all;
  for (const NameSet* held : {find_in(granted_, player), find_in(lent_, player)})
    if (held) all.insert(held->begin(), held->end());
  // Adds what has() allows by the singleplayer default. The loop above is still needed for held
  // privileges that nobody registered.
  for (const auto& [name, privilege] : registered_)
    if (has(player, name)) all.insert(name);
  return all;
}

// Without welcome() first, a new name would get an entry with this one privilege, and a later
// welcome() would then skip "interact" and "shout".
void Access::grant(std::string_view player, std::string_view privilege) {
  welcome(player);
  granted_[std::string(player)].emplace(privilege);
  store(player);
}

void Access::revoke(std::string_view player, std::string_view privilege) {
  welcome(player);
  end_loan(player, privilege);
  granted_[std::string(player)].erase(std::string(privilege));
  // Erasing the grant is not enough here, since has() would still answer true by the singleplayer
  // default.
  if (player == kSinglePlayer) revoked_from_singleplayer_.emplace(privilege);
  store(player);
}

void Access::lend(std::string_view player, std::string_view privilege) {
  lent_[std::string(player)].emplace(privilege);
}

// Looks the player up instead of indexing, so ending a loan that was never made adds no entry.
void Access::end_loan(std::string_view player, std::string_view privilege) {
  if (NameSet* held = find_in(lent_, player)) held->erase(std::string(privilege));
}

void Access::ban(std::string_view player) {
  banned_.emplace(player);
  database_.write_record("ban", player, "banned");
}

// The record is erased in any case; the result tells whether the name was in the banned set.
bool Access::unban(std::string_view player) {
  database_.erase_record("ban", player);
  return banned_.erase(std::string(player)) > 0;
}

// An existing entry is left alone even when it is empty, so a player who lost every privilege does
// not get these two back.
void Access::welcome(std::string_view player) {
  if (granted_.try_emplace(std::string(player), NameSet{"interact", "shout"}).second) store(player);
}

// Rewrites the whole record from granted_, one privilege to a line, so the set must be changed
// before the call.
void Access::store(std::string_view player) {
  std::string text;
  for (const std::string& privilege : granted_[std::string(player)]) text += privilege + '\n';
  database_.write_record("privileges", player, text);
}

}  // namespace hollowdeep
