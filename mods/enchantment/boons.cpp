#include "mods/enchantment/boons.h"

#include <algorithm>

namespace hollowdeep::enchantment {
namespace {

constexpr double kPointsCertainOfMore = 49;

std::optional<Boon> parse_boon(std::string_view key) {
  for (const BoonKind& kind : mte) {
    if (!key.starts_with(kind.name)) continue;
    const Boon boon{kind.name, key.back() - '0'};
    if (boon.level >= 1 && boon.level <= std::ssize(kind.levels) && boon.key() == key) return boon;
  }
  return {};
}

// Each as often as its weight.
std::vector<Boon> candidates_at(double points) {
  std::vector<Boon> candidates;
  for (const BoonKind& kind : mte) {
    Boon boon{kind.name};
    for (const PointRange range : kind.levels) {
      if (range.min <= points && points <= range.max) candidates.insert(candidates.end(), kind.weight, boon);
      ++boon.level;
    }
  }
  return candidates;
}

}  // namespace

std::vector<Boon> all_boons() {
  std::vector<Boon> boons;
  for (const BoonKind& kind : mte)
    for (int level = 1; level <= std::ssize(kind.levels); ++level) boons.push_back({kind.name, level});
  return boons;
}

std::vector<Boon> parse_boons(std::string_view metadata) {
  std::vector<Boon> boons;
  for (const std::string& piece : split(metadata, ';'))
    if (const std::optional<Boon> boon = parse_boon(piece)) boons.push_back(*boon);
  return boons;
}

std::string format_boons(std::span<const Boon> boons) {
  std::vector<std::string> keys;
  for (const Boon& boon : boons) keys.push_back(boon.key());
  return join(keys, ";");
}

std::vector<Boon> select_enchantment(Random& random, double points) {
  std::vector<Boon> candidates = candidates_at(points), drawn;
  for (; !candidates.empty(); points /= 2) {
    drawn.push_back(random.pick(candidates));
    if (random.real() > (points + 1) / (kPointsCertainOfMore + 1)) break;
    std::erase_if(candidates, [&](const Boon& boon) { return boon.kind == drawn.back().kind; });
  }
  return drawn;
}

}  // namespace hollowdeep::enchantment
