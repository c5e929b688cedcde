#include "mods/specialties/ledger.h"

namespace hollowdeep::specialties {
namespace {

// The engine admits no player name that could lead out of the folder.
std::string file_of(PlayerName player) { return cat(player.view(), "_XP"); }

Balances parse_balances(std::string_view text) {
  Balances balances{{std::string(kTotalKey), 0}};
  for (const Skill skill : kSkills) balances.emplace(skill_name(skill), 0);

  for (const std::string& line : split(text, '\n')) {
    const std::vector<std::string> parts = split(line, ' ');
    if (parts.empty()) continue;
    if (const std::optional<double> value = parts.size() > 1 ? parse_number(parts[1]) : std::nullopt) {
      balances[parts[0]] = *value;
    } else {
      balances.erase(parts[0]);
    }
  }
  return balances;
}

std::string format_balances(const Balances& balances) {
  std::string text;
  for (const auto& [key, value] : balances) text += cat(key, " ", value, "\n");
  return text;
}

}  // namespace

Ledger::Ledger(Engine& engine) : engine_(engine) {
  // A player whose file is there but cannot be read would play without the experience it holds, so stays out.
  engine.hooks.prejoin.add([this](std::string_view name) -> std::optional<std::string> {
    try {
      engine_.folder.read_if_exists(file_of(PlayerName(name)));
    } catch (const StorageError& failure) {
      return failure.what();
    }
    return std::nullopt;
  });
  engine.hooks.leave.add([this](Player& player) { writeXP(player); });
  // So that the experience of a dig is saved with the items that it brought.
  engine.hooks.saving.add([this] { write_all(); });
}

Balances* Ledger::find(PlayerName player) {
  Record* record = records_.find(player);
  return record ? &record->skills : nullptr;
}

double Ledger::balance(PlayerName player, Skill skill) const {
  const Record* record = records_.find(player);
  const double* value = record ? find_in(record->skills, skill_name(skill)) : nullptr;
  return value ? *value : 0;
}

void Ledger::readXP(PlayerName player) {
  const std::string file = file_of(player);
  // Should the file break between the pre-join check and here, this throws, and the player has no record to save.
  const std::optional<std::string> text = engine_.folder.read_if_exists(file);
  records_[player] = {.skills = parse_balances(text.value_or("")), .written = text.value_or("")};
  if (!text) engine_.save_file(file, "");
}

void Ledger::writeXP(PlayerName player) {
  Record* record = records_.find(player);
  if (!record) return;
  std::string text = format_balances(record->skills);
  if (text != record->written && engine_.save_file(file_of(player), text)) record->written = std::move(text);
}

void Ledger::write_all() {
  for (const auto& [player, record] : records_.entries) writeXP(player);
}

}  // namespace hollowdeep::specialties
