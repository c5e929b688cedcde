#include "mods/ampforge/components/wrapper.h"

#include "mods/ampforge/framework/fields.h"
#include "mods/ampforge/network/blast.h"

namespace hollowdeep::ampforge::components {
namespace {

using Action = decltype(NodeRule::action);

// In slot order, as the list stands now.
template <class Hook>
std::vector<const Hook*> each_with_method(const Map& map, NodePos pos, Hook Component::*hook) {
  std::vector<const Hook*> hooks;
  for (const ItemStack& stack : map.read_meta(pos).inventory().slots("components")) {
    const ItemDef* def = stack.empty() ? nullptr : map.items().find(stack.name);
    const Component* component = def ? def->extras.find<Component>() : nullptr;
    if (component && component->*hook) hooks.push_back(&(component->*hook));
  }
  return hooks;
}

// Machines of older worlds kept their limits in meta, and may hold more than they can now.
void upgrade(NodeMeta& meta, const Electrics& electrics) {
  if (!meta.has("energy")) return;
  if (const std::optional<int> capacity = electrics.max_energy) {
    if (meta.get_int("energy") > *capacity) meta.set_int("energy", *capacity);
    if (meta.get_int(kMaxEnergy.key) > *capacity) meta.set(kMaxEnergy.key, "");
  }
  meta.set(kMaxPsize.key, "");
}

// A machine that blew up in its run took its components and its stress with it, so nothing more happens to it here.
void abm_wrapper(Ampforge& a, NodePos pos, Node node, const Action& action) {
  const auto run_hooks = [&](Component::Hook Component::*which) {
    for (const Component::Hook* hook : each_with_method(a.map, pos, which)) (*hook)(pos);
  };
  const bool may_run = std::ranges::all_of(each_with_method(a.map, pos, &Component::can_run),
                                           [&](const auto* can_run) { return (*can_run)(pos); });

  run_hooks(&Component::before_effects);
  if (may_run) {
    run_hooks(&Component::run_before_effects);
    action(pos, node);
    run_hooks(&Component::run_after_effects);
  } else {
    run_hooks(&Component::not_run_effects);
  }
  run_hooks(&Component::after_effects);
}

}  // namespace

void register_abm(Ampforge& a, NodeRule rule) {
  rule.action = [&a, action = std::move(rule.action)](NodePos pos, Node node) {
    const Electrics& electrics = electrics_at(a.map, pos);
    upgrade(a.map.meta(pos), electrics);
    abm_wrapper(a, pos, node, action);
    if (electrics.max_stress && a.map.read_meta(pos).get_int("stress") >= *electrics.max_stress) blow_up(a.engine, pos);
  };
  a.map.register_rule(std::move(rule));
}

}  // namespace hollowdeep::ampforge::components
