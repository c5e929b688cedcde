/*
 * Turns seeded random draws into console lines, a small batch at a time. `next` draws one habit by
 * weight, and the habit reads the stage to name items, nodes, objects, buttons and slots that
 * exist there, while small helpers make up positions, stacks and texts. Names of forms and fields
 * met on screens are remembered, and forged submissions draw on them later. Habits mostly leave
 * the acting to the lines they return, but joining players and thinning out a crowd also change
 * the engine directly.
 */
#include "tests/host/hardening/random_player.h"

namespace hollowdeep {
namespace {

constexpr std::string_view kNames[] = {"ann", "bob", "red_fox", "creative"};
constexpr std::size_t kCrowd = 150;

std::string words_for(Vec3 pos) { return cat(pos.x, " ", pos.y, " ", pos.z); }

// Keeps at most 300 names. After that a new name overwrites a random one, but not the first, so
// the entry that the list was made with stays available. Duplicates are kept, so a name met often
// is also drawn often.
void remember(std::vector<std::string>& seen, const std::string& name, Random& random) {
  if (seen.size() < 300)
    seen.push_back(name);
  else
    seen[random.between(1, 299)] = name;
}

}  // namespace

RandomPlayer::Lines RandomPlayer::next(Stage& stage) {
  // The weights add up to 100, the range of the draw, so that some habit always takes it. A draw
  // of 30 falls to 16, 6 and then -2, which picks `visit_a_node`. Raise one weight and another
  // must drop: above 100 the last habits lose their share, and below it some draws give no lines.
  static constexpr Habit kHabits[] = {{14, &RandomPlayer::use_an_item},       {10, &RandomPlayer::work_a_node},
                                      {8, &RandomPlayer::visit_a_node},       {6, &RandomPlayer::meet_an_object},
                                      {12, &RandomPlayer::answer_the_screen}, {3, &RandomPlayer::forge_a_form},
                                      {12, &RandomPlayer::move_items},        {3, &RandomPlayer::craft_something},
                                      {8, &RandomPlayer::type_a_command},     {6, &RandomPlayer::move_about},
                                      {2, &RandomPlayer::come_or_go},         {3, &RandomPlayer::tend_the_world},
                                      {1, &RandomPlayer::look_around},        {12, &RandomPlayer::wait}};

  // The other habits may ask for the current player, so without one the only thing to do is to
  // join or to switch to somebody.
  if (!stage.find_player()) return come_or_go(stage);
  int draw = random_.between(1, 100);
  for (const Habit& habit : kHabits)
    if ((draw -= habit.weight) <= 0) return (this->*habit.act)(stage);
  return {};
}

RandomPlayer::Lines RandomPlayer::use_an_item(Stage& stage) {
  // The stack goes into the wielded slot, so that the uses after it act with that item.
  Lines lines{cat("setslot main:", stage.player().wield_slot(), " ", stack(stage))};
  for (int uses = random_.between(1, 3); uses > 0; --uses)
    lines.push_back(one_of({"place " + target(), "place " + target(), "use " + target(), "use", "rightclick",
                            "dig " + place(), "drop 1"}));
  return lines;
}

RandomPlayer::Lines RandomPlayer::work_a_node(Stage& stage) {
  const std::string& node = random_.pick(stage.engine().items.all_nodes())->name;
  // Three times in four `param2` stays within 0 to 5, and otherwise it may be any value of a byte.
  const std::string param2 = cat(random_.one_in(4) ? random_.between(0, 255) : random_.between(0, 5));
  return {
      one_of({"dig " + place(), "dig " + place(), "punch " + target(), cat("set ", place(), " ", node, " ", param2)})};
}

// Most nodes do nothing, so those that do something are sought out.
RandomPlayer::Lines RandomPlayer::visit_a_node(Stage& stage) {
  const auto lively = [](const NodeDef& def) {
    return def.on_rightclick || def.on_receive_fields || def.on_timer || def.on_punch;
  };
  const auto found = stage.engine().map.find_in(Area::around(arena_, 3), stage.engine().items.where(lively));
  // One time in three, or when the arena has no such node, a new one is built instead.
  if (!found.empty() && !random_.one_in(3))
    return {one_of({"rightclick ", "rightclick ", "punch "}) + words_for(random_.pick(found))};

  // Draws again until a node has a handler, which relies on at least one being registered.
  const NodeDef* def = nullptr;
  while (!def || !lively(*def)) def = random_.pick(stage.engine().items.all_nodes());
  const NodePos cell = arena_ + NodePos{random_.between(-3, 3), 0, random_.between(-3, 3)};
  // The cell is emptied first so that there is room, then the node is placed from the hand against
  // the top neighbour's place below it, and the last line clicks the cell where it should now
  // stand.
  return {cat("set ", words_for(cell), " air"), cat("setslot main:", stage.player().wield_slot(), " ", def->name),
          "place " + words_for(cell.below()), "rightclick " + words_for(cell)};
}

RandomPlayer::Lines RandomPlayer::meet_an_object(Stage& stage) {
  const auto near = stage.engine().objects.within(arena_, 12);
  // One time in five something is spawned even though objects are near, so the arena keeps
  // filling; `tend_the_world` thins it out.
  if (near.empty() || random_.one_in(5))
    return {cat("spawn ", random_.pick(stage.engine().objects.entity_names()), " ", place())};
  return {cat(one_of({"punch", "rightclick", "use"}), " #", random_.pick(near)->id().value)};
}

RandomPlayer::Lines RandomPlayer::answer_the_screen(Stage& stage) {
  const FormContents screen = stage.actions().screen_contents();
  // Remembered even if the screen is closed next, so that `forge_a_form` can submit to it when it
  // is no longer open.
  remember(forms_seen_, stage.actions().screen().name, random_);
  if (random_.one_in(5) || (screen.buttons.empty() && screen.inputs.empty())) return {"close"};

  std::string line = "submit";
  if (!screen.buttons.empty()) {
    const std::string& button = random_.pick(screen.buttons).name;
    remember(fields_seen_, button, random_);
    line += " " + quote(button);
  }
  for (const FormContents::Input& input : screen.inputs) {
    remember(fields_seen_, input.name, random_);
    // About half of the inputs are left out, so forms also meet submissions with fields missing.
    // An input with a list of entries gets one of them two times in three, and otherwise free text
    // that need not be in the list.
    if (random_.one_in(2))
      line += " " + quote(cat(input.name, "=",
                              input.entries.empty() || random_.one_in(3) ? text() : random_.pick(input.entries)));
  }
  return {line};
}

RandomPlayer::Lines RandomPlayer::forge_a_form(Stage&) {
  std::string form = random_.pick(forms_seen_);
  // Half of the time, a name with an underscore keeps its start up to the first one and gets a
  // position near the arena for the rest. So a form met at one node is also submitted for another
  // place, where that node may not stand.
  if (const std::size_t cut = form.find('_'); cut != form.npos && random_.one_in(2))
    form = cat(form.substr(0, cut + 1),
               notation::serialize(arena_ + NodePos{random_.between(-3, 3), 0, random_.between(-3, 3)}));
  std::string line = "forge " + quote(form);
  // Field names come from any screen met so far, so they need not belong to this form, and one may
  // occur twice.
  for (int fields = random_.between(1, 4); fields > 0; --fields)
    line += " " + quote(cat(random_.pick(fields_seen_), "=", text()));
  return {line};
}

RandomPlayer::Lines RandomPlayer::move_items(Stage& stage) {
  const std::string own = cat("main:", random_.between(1, 9));
  // Half of the time the own slot is filled first, so that there is something to move. Otherwise
  // the move starts from a slot on the screen, which may be empty.
  if (random_.one_in(2)) return {cat("setslot ", own, " ", stack(stage)), cat("move ", own, " ", slot(stage))};
  return {cat("move ", slot(stage), " ", random_.one_in(2) ? own : slot(stage), one_of({"", "", " 1"}))};
}

RandomPlayer::Lines RandomPlayer::craft_something(Stage& stage) {
  const Recipe& recipe = random_.pick(stage.engine().recipes.all());
  // The grid is three cells wide, while a recipe's inputs are packed to its own width. At width 2,
  // cells 0, 1, 3 and 4 take inputs 0, 1, 2 and 3, and cell 2 is left empty. A recipe without a
  // width fills the grid in order.
  const std::size_t width = recipe.width > 0 ? recipe.width : 3;
  Lines lines;
  for (std::size_t cell = 0; cell < 9; ++cell) {
    const std::size_t input = cell / 3 * width + cell % 3;
    std::string item = cell % 3 < width && input < recipe.inputs.size() ? recipe.inputs[input] : "";
    // An input that names a group is replaced by the first item that matches it; the prefix test
    // then keeps later items from replacing it again. If nothing matches, the group's name stays.
    for (const ItemDef* def : stage.engine().items.all())
      if (item.starts_with(Items::kGroupPrefix) && stage.engine().items.matches(def->name, item)) item = def->name;
    lines.push_back(cat("setslot craft:", cell + 1, " ", item));
  }
  lines.push_back("craft");
  return lines;
}

RandomPlayer::Lines RandomPlayer::type_a_command(Stage& stage) {
  // Sets one of two corners near the arena, which random words after a command would seldom
  // manage.
  if (random_.one_in(10)) return {cat("say //fixedpos set", random_.between(1, 2), " ", place())};
  const std::string& command = random_.pick(stage.engine().commands.all()).first;
  // Whole villages and confirmed edits are slow, and would take most of the run.
  if ((command == "village" || command == "/y") && !random_.one_in(10)) return {"say " + text()};
  std::string line = "say /" + command;
  // A line holds one command, so the line break that `text` can give is turned into a space.
  for (int words = random_.between(0, 4); words > 0; --words) line += " " + replace_all(text(), "\n", " ");
  return {line};
}

RandomPlayer::Lines RandomPlayer::move_about(Stage&) {
  const std::string key = one_of({"up", "down", "left", "right", "jump", "sneak", "aux1", "LMB", "RMB"});
  // One choice in seven sends the player up to 40 nodes away. Places are counted from the arena
  // and not from the player, so the commands that follow are also tried from afar.
  return {one_of({"goto " + place(), "goto " + place(), "hold " + key, "release", cat("wield ", random_.between(1, 9)),
                  cat("look ", random_.between(0, 360), " ", random_.between(-90, 90)), "goto " + place(40)})};
}

RandomPlayer::Lines RandomPlayer::come_or_go(Stage& stage) {
  const std::string_view name = random_.pick(kNames);
  Engine& engine = stage.engine();
  // A name already in the world is switched to, and one time in three leaves at once.
  if (engine.objects.player(name))
    return random_.one_in(3) ? Lines{cat("as ", name), "leave"} : Lines{cat("as ", name)};

  // A ban left by earlier play must not keep the name out. Privileges are granted before the join,
  // but none to "bob", so that play also goes on without them.
  engine.access.unban(name);
  if (name != "bob")
    for (const auto& [privilege, details] : engine.access.registered()) engine.access.grant(name, privilege);
  return {cat("join ", name), "goto " + place()};
}

RandomPlayer::Lines RandomPlayer::tend_the_world(Stage& stage) {
  // Above 150 entities about half are removed, so 160 would shrink to around 80. Without this,
  // spawning would slow down a long run.
  if (stage.engine().objects.entity_count() > kCrowd)
    for (Entity* entity : stage.engine().objects.entities())
      if (random_.one_in(2)) entity->remove();

  // The layer below the arena, 9 by 9 nodes. For an arena at 20 0 20 it runs from 16 -1 16 to 24
  // -1 24, one node further than `place` reaches by default. Filling it mends what digging took
  // away.
  const std::string floor = cat(words_for(arena_ + NodePos{-4, -1, -4}), " ", words_for(arena_ + NodePos{4, -1, 4}));
  // Random text under these keys gives nodes metadata that they did not write themselves.
  const std::string key = one_of({"energy", "power", "owner", "curator", "pll", "stored", "target", "p1", "shared",
                                  "powered", "heat", "fuel_time"});
  return {one_of({cat("sethp ", random_.between(0, 20)), "sethp 0", cat("time ", random_.real()), "unload", "save",
                  "load " + floor, cat("fill ", floor, " default:stone"), "give " + stack(stage), "grant interact",
                  "revoke fly", cat("setmeta ", place(), " ", key, " ", quote(text())),
                  cat("setslot ", slot(stage), " ", stack(stage))})};
}

RandomPlayer::Lines RandomPlayer::look_around(Stage& stage) {
  return {one_of({"node " + place(), cat("count ", place(), " ", place()), "view 3", "player", "inv", "hud", "form",
                  "objects 8", "stats", "list privileges", "help dig",
                  "item " + random_.pick(stage.engine().items.all())->name})};
}

RandomPlayer::Lines RandomPlayer::wait(Stage&) {
  // Out of 120 waits about 4 are "step 5", 29 are "step 1" and 87 are a bare "step".
  return {random_.one_in(30) ? "step 5" : random_.one_in(4) ? "step 1" : "step"};
}

// The height varies by one node whatever the reach. At the default reach that makes 7 by 7 by 3,
// or 147 cells, few enough for separate actions to meet in the same one.
std::string RandomPlayer::place(int reach) {
  return words_for(arena_ +
                   NodePos{random_.between(-reach, reach), random_.between(-1, 1), random_.between(-reach, reach)});
}

std::string RandomPlayer::target() {
  return cat(place(), " ", one_of({"top", "top", "top", "bottom", "+x", "-x", "+z", "-z"}));
}

// Nodes far outnumber the items that do something.
std::string RandomPlayer::stack(Stage& stage) {
  // A node is drawn again up to eight times, so it is kept only when the tries run out.
  const ItemDef* item = random_.pick(stage.engine().items.all());
  for (int tries = random_.between(0, 8); tries > 0 && item->type == ItemType::node; --tries)
    item = random_.pick(stage.engine().items.all());
  const std::string plain = cat(quote(item->name), " ", random_.between(1, item->stack_max));
  // One stack in five also carries wear and a text as metadata.
  return random_.one_in(5) ? cat(plain, " ", random_.between(0, kMaxWear), " ", quote(text())) : plain;
}

std::string RandomPlayer::slot(Stage& stage) {
  const FormContents screen = stage.actions().screen_contents();
  // With no slots on the screen the answer is still a slot that can be named.
  if (screen.slots.empty()) return "main:1";
  const FormContents::Slots& slots = random_.pick(screen.slots);
  const InventoryLocation& at = slots.location;
  // The player's own slots get no suffix. Slot 5 of the list "main" in a node at 20 0 20 becomes
  // "main:5@20,0,20", and other inventories are given by name.
  const std::string owner = at.kind == InventoryLocation::Kind::own ? ""
                            : at.kind == InventoryLocation::Kind::node
                                ? cat("@", at.pos.x, ",", at.pos.y, ",", at.pos.z)
                                : "@" + at.name;
  return cat(slots.list, ":", slots.first + random_.between(0, slots.columns * slots.rows - 1), owner);
}

std::string RandomPlayer::text() {
  // One text in three is a small whole number, which many fields and commands accept. The rest
  // mixes plausible words with edge cases: empty text, numbers that are not finite or too large
  // for 32 bits, separators, a line break and bytes that are not UTF-8.
  if (random_.one_in(3)) return cat(random_.between(-4, 12));
  return one_of({"",           "x",       "y",       "?",          "90",          "ann",
                 "bob",        "red_fox", "stone",   "air",        "zombie",      "rodi:sheep",
                 "set",        "get",     "start",   "all",        "6:30",        "nan",
                 "inf",        "-0",      "1e308",   "2147483647", "-2147483648", "99999999999999999999",
                 "0.5",        "CHG:2",   "CHG:-1",  "../x",       "];[,\\",      "a\nb",
                 "\xff\xfe",   "привет",  "(1,2,3)", "(1e30,0,0)", "return {1}",  "Gut 3;Hyper 5",
                 "Treasurer 9"});
}

}  // namespace hollowdeep
