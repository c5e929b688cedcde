/*
 * Turns the engine's values into JSON and writes JSON out as a single line. Larger values are
 * built from smaller ones, so positions, stacks and rounded numbers share one form. Absence shows
 * in two ways: null where a place must be kept, as for an empty slot, and a missing key where a
 * field does not apply.
 */
#include "host/json.h"

namespace hollowdeep {

// By default invalid UTF-8 makes dump throw; with replace, a bad byte becomes a replacement
// character and the line is still written.
std::string json_line(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json json_of(double number) {
  // Going through the text form gives the number the precision of that text, and what does not
  // parse back becomes null.
  const std::optional<double> rounded = parse_number(format_number(number));
  if (!rounded) return nullptr;
  // Whole numbers lose the decimal point, so 2.0 is written as 2 while 2.5 stays. The limit keeps
  // the cast well inside 64 bits and below 2^53, up to which a double holds every whole number
  // exactly.
  return std::abs(*rounded) < 1e15 && *rounded == std::trunc(*rounded) ? Json(std::int64_t(*rounded)) : Json(*rounded);
}

Json json_of(Vec2 pair) { return {json_of(pair.x), json_of(pair.y)}; }

Json json_of(Vec3 pos) { return {json_of(pos.x), json_of(pos.y), json_of(pos.z)}; }

Json json_of(const Groups& groups) {
  Json ratings = Json::object();
  for (const auto& [group, rating] : groups) ratings[group] = rating;
  return ratings;
}

Json json_of(const ItemStack& stack) {
  if (stack.empty()) return nullptr;
  return {{"name", stack.name}, {"count", stack.count}, {"wear", stack.wear}, {"meta", stack.meta}};
}

Json json_of(const Inventory& inventory) {
  Json lists = Json::object();
  for (const Inventory::List& list : inventory.lists()) {
    Json& stacks = lists[list.name] = Json::array();
    // Empty slots are kept as null, so a stack's place in the array still tells its slot.
    for (const ItemStack& stack : list.slots) stacks.push_back(json_of(stack));
  }
  return lists;
}

Json json_of(const Recipe& recipe) {
  // Indexed by the enumerator's value, so the order must match Recipe::Type; a new type needs a
  // name here, or the lookup runs past the end.
  constexpr const char* kTypes[] = {"shaped", "shapeless", "cooking", "fuel"};
  Json fields{{"type", kTypes[int(recipe.type)]}, {"output", recipe.output}, {"inputs", recipe.inputs}};
  if (recipe.type == Recipe::Type::shaped) fields["width"] = recipe.width;
  if (recipe.seconds != 0) fields["seconds"] = json_of(recipe.seconds);
  // The first push makes the array, so a recipe without replacements has no such key. Json::array
  // keeps the pair a list, as bare braces can mean a key and its value.
  for (const auto& [used, left] : recipe.replacements) fields["replacements"].push_back(Json::array({used, left}));
  return fields;
}

Json json_of(const Physics& physics) {
  return {{"speed", json_of(physics.speed)},
          {"gravity", json_of(physics.gravity)},
          {"jump", json_of(physics.jump)},
          {"sneak", physics.sneak},
          {"sneak_glitch", physics.sneak_glitch},
          {"fall_tolerance", json_of(physics.fall_tolerance)},
          {"attack_power", json_of(physics.attack_power)},
          {"efficiency", json_of(physics.efficiency)}};
}

Json json_of(const Animation& animation) {
  return {
      {"frames", json_of(animation.frames)}, {"speed", json_of(animation.speed)}, {"blend", json_of(animation.blend)}};
}

Json json_of(const Sky& sky) {
  return {{"type", sky.type},
          {"colour", {json_of(sky.colour.r), json_of(sky.colour.g), json_of(sky.colour.b), json_of(sky.colour.a)}},
          {"textures", sky.textures},
          {"moon_texture", sky.moon_texture},
          {"day_night_ratio", sky.day_night_ratio ? json_of(*sky.day_night_ratio) : Json()}};
}

Json json_of(int id, const HudElement& element) {
  constexpr const char* kKinds[] = {"image", "text", "statbar", "waypoint"};
  return {{"id", id},
          {"type", kKinds[int(element.kind)]},
          {"name", element.name},
          {"text", element.text},
          {"number", element.number},
          {"direction", element.direction},
          {"position", json_of(element.position)},
          {"offset", json_of(element.offset)},
          {"alignment", json_of(element.alignment)},
          {"scale", json_of(element.scale)},
          {"size", json_of(element.size)},
          {"world_pos", json_of(element.world_pos)}};
}

Json json_of(const Entity& entity) {
  Json fields{{"id", entity.id().value},      {"name", entity.name()},
              {"pos", json_of(entity.pos())}, {"velocity", json_of(entity.velocity())},
              {"yaw", json_of(entity.yaw())}, {"hp", entity.hp()},
              {"data", entity.static_data()}};
  if (const auto* dropped = dynamic_cast<const ItemEntity*>(&entity)) fields["item"] = json_of(dropped->item());
  return fields;
}

Json json_of(const Event& event) {
  const auto sound = [&](const char* type) {
    Json fields{{"type", type}, {"name", event.name}};
    if (!event.player.empty()) fields["to"] = event.player;
    if (event.pos) fields["pos"] = json_of(*event.pos);
    return fields;
  };
  switch (event.type) {
    case Event::Type::log:
      // Event reuses its fields: name is a level here, but a texture for particles and a cause for
      // hp.
      return {{"type", "log"}, {"level", event.name}, {"text", event.text}};
    case Event::Type::chat:
      return {{"type", "chat"}, {"to", event.player}, {"text", event.text}};
    case Event::Type::form:
      return {{"type", "form"}, {"to", event.player}, {"name", event.name}, {"text", event.text}};
    case Event::Type::sound:
      return sound("sound");
    case Event::Type::sound_stop:
      return sound("sound_stop");
    case Event::Type::particles:
      // Without a position this gives the origin, while a sound leaves pos out.
      return {{"type", "particles"}, {"texture", event.name}, {"pos", json_of(event.pos.value_or(Vec3{}))}};
    case Event::Type::death:
      return {{"type", "death"}, {"player", event.player}};
    case Event::Type::kick:
      return {{"type", "kick"}, {"player", event.player}};
    case Event::Type::hp: {
      Json fields{{"type", "hp"}, {"player", event.player}, {"change", event.change}, {"hp", event.hp}};
      if (!event.name.empty()) fields["cause"] = event.name;
      if (!event.text.empty()) fields["by"] = event.text;
      return fields;
    }
  }
  return nullptr;
}

}  // namespace hollowdeep
