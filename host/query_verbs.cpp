/*
 * Answers the commands that ask about a running game. Each verb function takes its words from
 * Arguments in the order the usage text gives, reads the Stage and returns a Json object. The
 * table at the end ties a command's name to that function and, for nearly all of them, to a
 * function that words the same reply for a person. The keys set here are therefore a contract with
 * those wording functions: a key renamed here has to be renamed there too.
 */
#include "engine/mapgen/mapgen.h"
#include "host/name_lists.h"
#include "host/overhead_view.h"
#include "host/readable.h"
#include "host/verbs.h"

namespace hollowdeep {
namespace {

// The block is loaded before anything is read from it. Light and timer may be absent and are then
// given as null, which show_node() tests for, so the keys are there in either case.
Json node(Stage& stage, Arguments& args) {
  const NodePos pos = args.node_pos();
  args.end();
  Map& map = stage.engine().map;
  map.load(pos);
  const NodeMeta& meta = map.read_meta(pos);
  const std::optional<int> light = map.light(pos);
  const std::optional<TimerState> timer = map.timer(pos);
  // The infotext is what a player pointing at the node reads, so it is given as a screen shows it, even where an
  // older world kept what no screen shows.
  NameMap<std::string> fields = meta.fields();
  // This edits the copy made above, so the meta kept in the map stays as it was. The other fields
  // are passed on untouched.
  if (std::string* infotext = find_in(fields, "infotext")) *infotext = clean_text(*infotext, Lines::several);
  // A timer that has run past its end gives 0 and not a negative time: with a timeout of 5 and 5.2
  // elapsed, the difference of -0.2 becomes 0.
  return {{"name", map.name(pos)},
          {"param2", map.get(pos).param2},
          {"light", light ? Json(*light) : Json()},
          {"meta", fields},
          {"lists", json_of(meta.inventory())},
          {"timer", timer ? json_of(std::max(0.0, timer->timeout - timer->elapsed)) : Json()},
          {"biome", stage.engine().mapgen.biome_at(pos)}};
}

// Tallies by content id in a plain vector, which costs one index for each node, and looks names up
// only once for each id at the end. The vector has id_count() places, so ids in the map must lie
// below that.
Json count(Stage& stage, Arguments& args) {
  const Area area = args.box();
  args.end();
  stage.load(area);
  const Engine& engine = stage.engine();
  std::vector<int> by_id(engine.items.id_count());
  // The walk goes block by block, and clipped_to() cuts each block down to the box, so a block
  // that the box only partly covers adds just the nodes inside it.
  for (const BlockPos block : blocks_of(area))
    for (const NodePos pos : area_of(block).clipped_to(area)) ++by_id[engine.map.get(pos).id];

  NameMap<int> by_name;
  // Ids that were not met are left out. The count is assigned and not added, which relies on no
  // two ids sharing a name.
  for (std::size_t id = 0; id < by_id.size(); ++id)
    if (by_id[id] > 0) by_name[engine.items.def(ContentId(id)).name] = by_id[id];
  return {{"nodes", by_name}};
}

Json view(Stage& stage, Arguments& args) {
  // A radius left out means 10; one that is given must be a whole number from 0 to 100.
  const int radius = args.more() ? args.whole("RADIUS", 0, 100) : 10;
  args.end();
  return {{"text", overhead_view(stage, radius)}};
}

Json player(Stage& stage, Arguments& args) {
  args.end();
  const Player& player = stage.player();
  // The look is kept in radians and given in degrees, yaw first, so a yaw of kPi / 2 reads 90.
  // Privileges and the time of day come from the engine, not from the player object.
  return {{"name", player.name()},
          {"pos", json_of(player.pos())},
          {"velocity", json_of(player.velocity())},
          {"look", json_of(Vec2{player.look_yaw() * 180 / kPi, player.look_pitch() * 180 / kPi})},
          {"hp", player.hp()},
          {"breath", player.breath()},
          {"wield", player.wield_slot()},
          {"wielded", json_of(player.wielded())},
          {"physics", json_of(player.physics)},
          {"armour_groups", json_of(player.armour_groups)},
          {"privs", stage.engine().access.privileges(player.name())},
          {"animation", json_of(player.animation)},
          {"sky", json_of(player.sky)},
          {"time", json_of(stage.engine().clock.time_of_day())}};
}

// Only the reply for a detached inventory has a "name" key, and show_inventory() tells the two
// kinds apart by it.
Json inventory(Stage& stage, Arguments& args) {
  if (!args.more()) return {{"lists", json_of(stage.player().inventory)}};
  const std::string name = args.word("NAME");
  args.end();
  const Inventory* detached = stage.engine().detached.find(name);
  // The dereference below relies on reject() not returning.
  if (!detached) args.reject(cat("there is no detached inventory ", quote(name)));
  return {{"name", name}, {"lists", json_of(*detached)}};
}

Json hud(Stage& stage, Arguments& args) {
  args.end();
  const Hud& hud = stage.player().hud;
  // Made an array from the start, so that a HUD without elements gives [] and not null.
  Json elements = Json::array();
  for (const auto& [id, element] : hud.elements()) elements.push_back(json_of(id, element));
  return {{"elements", std::move(elements)},
          {"hotbar_slots", hud.hotbar_slots},
          {"flags",
           {{"hotbar", hud.flags.hotbar},
            {"healthbar", hud.flags.healthbar},
            {"breathbar", hud.flags.breathbar},
            {"crosshair", hud.flags.crosshair},
            {"wielditem", hud.flags.wielditem}}}};
}

Json form(Stage& stage, Arguments& args) {
  args.end();
  // With no form open this is the inventory screen. show_form() asks for the screen again instead
  // of using this reply.
  const OpenForm screen = stage.actions().screen();
  // A screen kept in a node's meta has no name of its own, and the game reads none, so it is named by its node here.
  const std::string name = screen.node ? cat(stage.engine().map.name(*screen.node), "@", screen.node->x, ",",
                                             screen.node->y, ",", screen.node->z)
                                       : screen.name;
  return {{"name", name}, {"text", screen.text}};
}

// Without a radius everything is listed and the centre is not used, so stage.player() is asked
// only when there is a radius. The comparison is strict: with a radius of 5, something exactly 5
// away is left out, and a radius of 0 finds nothing, not even the player.
Json objects(Stage& stage, Arguments& args) {
  const std::optional<double> radius =
      args.more() ? std::optional(args.number("RADIUS", 0, 4 * kMapLimit)) : std::nullopt;
  args.end();
  const Vec3 centre = radius ? stage.player().pos() : Vec3();
  Json found = Json::array();
  for (const Entity* entity : stage.engine().objects.entities())
    if (!radius || distance(entity->pos(), centre) < *radius) found.push_back(json_of(*entity));

  Json players = Json::array();
  for (const Player* each : stage.engine().objects.players())
    if (!radius || distance(each->pos(), centre) < *radius)
      players.push_back(
          {{"id", each->id().value}, {"name", each->name()}, {"pos", json_of(each->pos())}, {"hp", each->hp()}});
  return {{"objects", std::move(found)}, {"players", std::move(players)}};
}

Json item(Stage& stage, Arguments& args) {
  // Indexed by the number of the item's type, so the words must stay in the order of that enum:
  // type 3 reads "tool".
  constexpr const char* kTypes[] = {"none", "node", "craft", "tool"};
  const ItemDef& def = args.item();
  args.end();
  Json recipes = Json::array();
  for (const Recipe* recipe : stage.engine().recipes.making(def.name)) recipes.push_back(json_of(*recipe));
  return {{"name", def.name},           {"type", kTypes[int(def.type)]}, {"description", def.description},
          {"stack_max", def.stack_max}, {"groups", json_of(def.groups)}, {"recipes", std::move(recipes)}};
}

Json list(Stage& stage, Arguments& args) {
  // KIND is taken here, before PART is looked for, because the words are read in turn.
  std::vector<std::string> names = names_of(stage.engine(), args.word("KIND"));
  const std::string part = args.more() ? args.word("PART") : "";
  args.end();
  // PART may stand anywhere in a name: "ston" keeps both "stone" and "sandstone".
  std::erase_if(names, [&](const std::string& name) { return !contains(name, part); });
  return {{"names", names}};
}

Json stats(Stage& stage, Arguments& args) {
  args.end();
  const Engine& engine = stage.engine();
  // Taking the times also starts a new span, so a second `stats` covers only the steps since this
  // one.
  const Stage::StepTimes times = stage.take_step_times();
  // The mean of no steps is given as 0, which avoids dividing by zero; 120 ms over 40 steps gives
  // 3.
  return {{"steps", times.steps},
          {"mean_step_ms", json_of(times.steps > 0 ? times.total_ms / double(times.steps) : 0)},
          {"max_step_ms", json_of(times.max_ms)},
          {"loaded_blocks", engine.map.loaded_blocks()},
          {"active_blocks", engine.map.active_blocks()},
          {"entities", engine.objects.entity_count()}};
}

Json recent_log(Stage& stage, Arguments& args) {
  const std::deque<Event>& log = stage.recent_log();
  // Capped at the size of the log, so the iterator below cannot start before its beginning. With
  // no COUNT, a log of 30 lines gives all 30 and one of 250 gives the last 100.
  const std::size_t wanted = std::min<std::size_t>(args.count().value_or(100), log.size());
  args.end();
  std::string text;
  for (auto line = log.end() - std::ptrdiff_t(wanted); line != log.end(); ++line)
    text += cat(line->name, ": ", line->text, '\n');
  return {{"text", text}};
}

Json help(Stage&, Arguments& args) {
  const std::string text = args.more() ? help_text(find_verb(args.word("COMMAND"))) : help_text();
  args.end();
  return {{"text", text}};
}

// Each entry holds the name, the usage, a summary, the function that answers and the one that
// words the answer. `player` and `stats` leave the last out and get whatever default Verb declares
// for it.
constexpr Verb kVerbs[] = {
    {"node", "X Y Z", "a node with its light, meta, inventory, timer and biome", node, show_node},
    {"count", "BOX", "how many of each node a box holds", count, show_count},
    {"view", "[RADIUS]", "the surroundings from above", view, show_text},
    {"player", "", "the player's place, health, physics and privileges", player},
    {"inv", "[NAME]", "the player's inventory, or a detached one", inventory, show_inventory},
    {"hud", "", "what lies over the player's view", hud, show_hud},
    {"form", "", "the open form, else the inventory screen", form, show_form},
    {"objects", "[RADIUS]", "the active entities and the players, or those near the player", objects, show_objects},
    {"item", "ID", "an item and the recipes that make it", item, show_item},
    {"list", "KIND [PART]", "the names of one kind, or those that contain PART", list, show_names},
    {"stats", "", "step times since the last `stats`, and what is loaded", stats},
    {"log", "[COUNT]", "the latest log lines", recent_log, show_text},
    {"help", "[COMMAND]", "this list, or more about one command", help, show_text},
};

}  // namespace

// The table lives as long as the program, so the span stays valid for whoever keeps it.
std::span<const Verb> query_verbs() { return kVerbs; }

}  // namespace hollowdeep
