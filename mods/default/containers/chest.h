#pragma once

#include "mods/default/default.h"

// A chest is two things in one place: an invisible node with the contents and the rules, and a lid entity that is seen.
namespace hollowdeep {

struct ChestKind {
  std::string_view node, description;
  std::string_view lid;    // the entity, which also names the chest's screen
  std::string_view body;   // the look of the item's top and sides
  std::string_view front;  // and of its front
  std::string_view model;  // the look of the lid
};

// clang-format off
inline constexpr ChestKind
    kWoodenChest  {"default:chest",          "Wooden Chest",   "default:3dchest",  "wooden",   "wooden",   "wooden"},
    kLockedChest  {"default:chest_locked",   "Locked Chest",   "default:3dchest2", "wooden",   "locked",   "locked"},
    kSharedChest  {"default:shared_chest",   "Shared Chest",   "default:3dchest3", "shared",   "shared",   "shared"},
    kWormholeChest{"default:wormhole_chest", "Wormhole chest", "default:3dchest4", "wormhole", "wormhole", "wormhole"},
    kDungeonChest {"default:chest_dungeon",  "Dungeon Chest",  "default:3dchest5", "wooden",   "wooden",   "locked"};
// clang-format on

inline constexpr int kChestSize = 27;

std::string chest_image(std::string_view look, std::string_view part);

using ChestScreen = Form (*)(const Map&, NodePos);

// Builds a chest's screen, and keeps its text in the meta "formspect".
Form renew_chest_screen(Map& map, NodePos pos, ChestScreen screen);

// What all kinds share: the lid's upkeep, and a right-click that shows the screen.
// `kind` must be one of the constants above.
NodeDef chest_from(Default& d, const ChestKind& kind, ChestScreen screen);

// Three rows of a list, above the viewer's own slots.
Form chest_lists(std::string_view location, std::string_view list);

// "ann", `deed` and " at (1,2,3)", in the action log.
void log_chest_action(const Log& log, const Player& player, std::string_view deed, NodePos pos);

}  // namespace hollowdeep
