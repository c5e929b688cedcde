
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

int damage_to(Default& default_, PlayerName wearer, std::string_view node) {
  std::optional<int> damage;
  for (const Hazard& hazard : kHazards) {
    if (!contains(node, hazard.word)) continue;
    if (!damage) damage = hazard.damage;
    if (hazard.protection == Protection::none) continue;
    damage =
        is_protected(default_.buffs, wearer, hazard.protection) ? 0 : *damage + default_.statuses[wearer].lava_damage;
  }
  return damage.value_or(0);
}

// Names are read only once somebody touches the node, so a lava lake costs one object search a node.
void hurt_on_contact(Default& default_, NodePos pos, Node node) {
  for (Object* object : default_.engine.objects.within(pos, kReach)) {
    const std::optional<std::string> wearer = wearer_key(*object);
    if (!wearer || default_.isghost.has(*wearer)) continue;

    if (int* lavaward = default_.buffs.lavaward.find(*wearer)) --*lavaward;
    if (!default_.statuses.has(*wearer)) init_status(default_, *wearer);
    if (const int damage = damage_to(default_, *wearer, default_.engine.items.name(node)))
      object->set_hp(object->hp() - damage);
  }
}

}  // namespace

void register_contact_damage(Default& default_) {
  default_.engine.map.register_rule({.nodes = {"default:cactus", "default:crystal_spike", "group:fire", "group:lava"},
                                     .interval = 1,
                                     .action = std::bind_front(hurt_on_contact, std::ref(default_))});
}

}  // namespace hollowdeep
