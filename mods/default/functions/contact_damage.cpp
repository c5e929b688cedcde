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

}  // namespace

void register_contact_damage(Default& default_) {
  default_.engine.map.register_rule({.nodes = {"default:cactus", "default:crystal_spike", "group:fire", "group:lava"},
                                     .interval = 1,
                                     .action = ContactDamage(default_)});
}

}  // namespace hollowdeep
