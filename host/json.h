#pragma once

#include <nlohmann/json.hpp>

#include "engine/server/engine.h"

namespace hollowdeep {

using Json = nlohmann::ordered_json;

// One line. Bytes that are not UTF-8 become U+FFFD.
std::string json_line(const Json& value);

// Whole numbers have no ".0", and the rest have at most 14 digits.
Json json_of(double number);
Json json_of(Vec2 pair);
Json json_of(Vec3 pos);
Json json_of(const Groups& groups);
Json json_of(const ItemStack& stack);
Json json_of(const Inventory& inventory);
Json json_of(const Recipe& recipe);
Json json_of(const Physics& physics);
Json json_of(const Animation& animation);
Json json_of(const Sky& sky);
Json json_of(int id, const HudElement& element);
Json json_of(const Entity& entity);
Json json_of(const Event& event);

}  // namespace hollowdeep
