/*
 * Gives local variables their slots and finds out where a name leads, searching the innermost
 * function first and then, level by level, those around it.
 */
#include "engine/script/scopes.h"

#include <algorithm>

namespace hollowdeep::script {

using syntax::Variable;

syntax::Slots Scopes::declare(const std::vector<std::string_view>& names) {
  OpenFunction& open = functions_.back();
  const syntax::Slots slots{int(open.locals.size()), int(names.size())};
  open.locals.insert(open.locals.end(), names.begin(), names.end());
  open.body->slot_count = std::max(open.body->slot_count, int(open.locals.size()));
  return slots;
}

Variable Scopes::resolve(std::string_view name, std::size_t level) {
  const OpenFunction& open = functions_[level];
  // Backwards, so that the newest of several locals with one name wins.
  for (int slot = int(open.locals.size()) - 1; slot >= 0; --slot)
    if (open.locals[slot] == name) return {Variable::Scope::local, slot, name};
  if (level == 0) return {Variable::Scope::global, 0, name};

  const Variable outer = resolve(name, level - 1);
  if (outer.scope == Variable::Scope::global) return outer;

  // The functions around this one gain no locals while it is being parsed, so a name stands for
  // one outer variable and is captured once.
  std::vector<Variable>& captures = open.body->captures;
  std::size_t index = 0;
  while (index < captures.size() && captures[index].name != outer.name) ++index;
  if (index == captures.size()) captures.push_back(outer);
  return {Variable::Scope::captured, int(index), outer.name};
}

}  // namespace hollowdeep::script
