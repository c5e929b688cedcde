#pragma once

#include "mods/default/default.h"

namespace hollowdeep::specialties {

inline constexpr std::string_view kTotalKey = "total_xp";

// By skill name. There is also kTotalKey, and whatever else the player's file held.
using Balances = NameMap<double>;

// The experience of everyone who has joined in this run, each kept in the file "<name>_XP" of the world folder.
class Ledger {
 public:
  // Saves with every save of the world and at every leave. Refuses a join while the player's file cannot be read.
  explicit Ledger(Engine& engine);
  Ledger(const Ledger&) = delete;

  Balances* find(PlayerName player);
  double balance(PlayerName player, Skill skill) const;

  void readXP(PlayerName player);   // makes the file if there is none; throws StorageError if it cannot be read
  void writeXP(PlayerName player);  // unless the file is up to date

 private:
  struct Record {
    Balances skills;
    std::string written;  // the file's text
  };

  void write_all();

  Engine& engine_;
  PerPlayer<Record> records_;
};

}  // namespace hollowdeep::specialties
