#include "mods/default/default.h"
#include "mods/default/functions/world_rules.h"
#include "mods/default/player/wearer.h"

namespace hollowdeep {
namespace {

constexpr double kReach = 1;

enum class Protection { none, fireproof, lavaward };

struct Hazard {
  std::string_view word;  // in the node's name
  int damage;
  Protection protection;
};

// Of those that a name holds, the first sets the base damage. Their protections then apply in turn.
constexpr Hazard kHazards[] = {
    {"lava", 4, Protection::lavaward},
    {"fire", 2, Protection::fireproof},
    {"crystal_spike", 1, Protection::none},
    {"cactus", 1, Protection::fireproof},
};

bool is_protected(const Buffs& buffs, PlayerName wearer, Protection protection) {
  return protection == Protection::lavaward ? buffs.lavaward.get(wearer) >= 1 : buffs.fireproof.has(wearer);
}

class ContactDamage {
 public:
  explicit ContactDamage(Default& default_) : default_(default_) {
    for (const Hazard& hazard : kHazards) named_.push_back(default_.engine.items.containing(hazard.word));
  }

  // A lava lake costs one object search a node.
  void operator()(NodePos pos, Node node) const {
    for (Object* object : default_.engine.objects.within(pos, kReach)) {
      const std::optional<std::string> wearer = wearer_key(*object);
      if (!wearer || default_.isghost.has(*wearer)) continue;

      if (int* lavaward = default_.buffs.lavaward.find(*wearer)) --*lavaward;
      if (!default_.statuses.has(*wearer)) init_status(default_, *wearer);
      if (const int damage = damage_to(*wearer, node))
        object->set_hp(object->hp() - damage, {.cause = cause_of(node), .by = default_.engine.items.name(node)});
    }
  }

 private:
  int damage_to(PlayerName wearer, Node node) const {
    std::optional<int> damage;
    for (std::size_t i = 0; i < std::size(kHazards); ++i) {
      const Hazard& hazard = kHazards[i];
      if (!named_[i].contains(node)) continue;
      if (!damage) damage = hazard.damage;
      if (hazard.protection == Protection::none) continue;
      damage =
          is_protected(default_.buffs, wearer, hazard.protection) ? 0 : *damage + default_.statuses[wearer].lava_damage;
    }
    return damage.value_or(0);
  }

  std::string_view cause_of(Node node) const {
    for (std::size_t i = 0; i < std::size(kHazards); ++i)
      if (named_[i].contains(node)) return kHazards[i].word;
    return {};
  }

  Default& default_;
  std::vector<NodeSet> named_;  // by hazard
};

// What a body touches from where its feet are, by the same measure as the rule's: within reach of a harmful node's
// middle. Protections are not counted, so that nobody is put where only a buff would keep them unhurt.
bool hurts_by_touch(const Map& map, const std::vector<NodeSet>& named, Vec3 feet) {
  const Area around{node_at(feet - Vec3{kReach, kReach, kReach}), node_at(feet + Vec3{kReach, kReach, kReach})};
  for (const NodePos pos : around) {
    const Node node = map.get(pos);
    if (distance(Vec3(pos), feet) < kReach &&
        std::ranges::any_of(named, [&](const NodeSet& set) { return set.contains(node); }))
      return true;
  }
  return false;
}

}  // namespace

void register_contact_damage(Default& default_) {
  Engine& engine = default_.engine;
  // The nodes that the rule visits, and whose names give them a damage.
  std::vector<NodeSet> named;
  for (const Hazard& hazard : kHazards)
    named.push_back(engine.items.where([word = hazard.word](const NodeDef& def) {
      const bool ruled = def.name == "default:cactus" || def.name == "default:crystal_spike" || def.groups["fire"] ||
                         def.groups["lava"];
      return ruled && def.name.find(word) != std::string::npos;
    }));
  engine.objects.footing().hurts = std::bind_front(hurts_by_touch, std::cref(engine.map), std::move(named));
  default_.engine.map.register_rule({.nodes = {"default:cactus", "default:crystal_spike", "group:fire", "group:lava"},
                                     .interval = 1,
                                     .action = ContactDamage(default_)});
}

}  // namespace hollowdeep
