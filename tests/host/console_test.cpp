/*
 * Types command lines into the host's console and checks the replies, both as JSON and as the text
 * a person reads. ConsoleTest runs a flat world with props of its own, and GameConsole runs the
 * console without those props, for the rules of the game's own items. In both, ann has joined and
 * some time has passed before a test begins. The commands of a test act on one world in turn, so
 * the order of its lines is part of what it checks.
 */
#include "host/console.h"

#include <gmock/gmock.h>

#include "engine/server/rightclick.h"
#include "host/verbs.h"
#include "host/words.h"

namespace hollowdeep {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

TEST(Words, QuotesKeepBlanksAndEscapes) {
  std::string_view line = R"(  one "two \"2\"\n\\ \x"	key="a b" "" back\n )";
  std::vector<std::string> words;
  while (!line.empty()) words.push_back(take_word(line));
  EXPECT_THAT(words, ElementsAre("one", "two \"2\"\n\\ \\x", "key=a b", "", "back\\n"));
}

// Its data is a word that no other prop uses, so a test can tell from that word whether a reply
// lists the dummy.
struct Dummy : Entity {
  std::string static_data() const override { return "straw"; }
};

struct ConsoleTest : testing::Test {
  ConsoleTest() {
    ok("join ann");
    ok("step 0.5");
    // Drops whatever screen joining has opened, so that a test meets only the forms it shows
    // itself, and a submit without one goes to the inventory screen.
    player().open_form.reset();
  }

  // Handed to the console as a callback that gets the game to register on. The place actions below
  // keep a reference to that game's engine, which also holds them in its item registry.
  void register_props(Game& game) {
    Engine& engine = game.engine;
    engine.items.register_node("test:block", {});
    engine.items.register_node("test:other", {});
    engine.items.register_craftitem("test:gem", {});
    // Wielded items that act on their own when they are placed: one does nothing, one puts a block in front of what it
    // aims at, one a dummy; and a node with a screen of its own.
    ItemDef rod;
    rod.on_place = [](ItemStack&, Player&, const Pointed&) {};
    engine.items.register_craftitem("test:rod", rod);
    ItemDef trowel;
    trowel.on_place = [&engine](ItemStack&, Player&, const Pointed& at) { engine.map.set(at.above, "test:block"); };
    engine.items.register_craftitem("test:trowel", trowel);
    ItemDef seed;
    seed.on_place = [&engine](ItemStack&, Player&, const Pointed& at) {
      engine.objects.spawn("test:dummy", at.above.centre());
    };
    engine.items.register_craftitem("test:seed", seed);
    NodeDef bell;
    bell.on_rightclick = [](NodePos, Node, Player& clicker, ItemStack&) {
      clicker.show_form("test:bell", Form().label({}, "ding"));
    };
    engine.items.register_node("test:bell", bell);
    // A place action that hands the click to the node first, as most do, and a node whose action shows on no screen.
    ItemDef torch;
    torch.on_place = [&engine](ItemStack& stack, Player& placer, const Pointed& at) {
      if (!run_rightclick_action(engine.map, stack, placer, at)) engine.map.set(at.above, "test:block");
    };
    engine.items.register_craftitem("test:torch", torch);
    NodeDef cot;
    cot.on_rightclick = [](NodePos pos, Node, Player& clicker, ItemStack&) { clicker.set_pos(pos.centre()); };
    engine.items.register_node("test:cot", cot);
    // One gem gives two blocks, and this is the only recipe registered here. The crafting test
    // counts on both: on the 2 it gets for a gem, and on a block in the grid matching nothing.
    engine.recipes.shapeless("test:block 2", {"test:gem"});
    engine.objects.register_entity<Dummy>("test:dummy");
    engine.detached.create("vault").set_size("shelf", 2);
    // No other line here names this privilege. `grant unlisted` has to accept it all the same,
    // from the command that asks for it.
    engine.commands.add("secret", {.privileges = {"unlisted"}});
    // Keeps the fields of the latest submission, which a test compares with what it typed.
    engine.hooks.form.add([this](Player&, std::string_view, const Fields& fields) {
      submitted = fields;
      return false;
    });
  }

  // Runs a line that has to succeed and hands back its JSON. A failure is noted with the line and
  // the whole reply, but the test goes on, so later checks may fail as a result of it.
  Json ok(std::string_view line) {
    const Json reply = console.run(line).json();
    EXPECT_EQ(reply["ok"], true) << line << ": " << json_line(reply);
    return reply;
  }
  // Unlike `ok`, this does not ask for success, so it also serves to read the text of a refusal.
  std::string read(std::string_view line) { return console.readable(console.run(line)); }
  Engine& engine() { return console.stage().engine(); }
  Player& player() { return console.stage().player(); }

  // Joins the replies of five queries, and whether ann's controls are at rest, into one string;
  // two equal strings mean that nothing these cover has changed. The count takes in the 27 nodes
  // around the origin, where several of the bad commands aim, and the controls would give away a
  // `hold` that took effect in part.
  std::string snapshot() {
    std::string state;
    for (const char* query : {"player", "inv", "objects", "node 0 0 0", "count -1 -1 -1 1 1 1"})
      state += json_line(ok(query));
    return cat(state, player().controls == Controls() ? "still" : "moving");
  }

  // This member and the next stand before `console` because members are built in the order of
  // declaration and destroyed in reverse. The callbacks given to the console write to one and
  // count down the other, so both have to exist for as long as it does.
  Fields submitted;
  // How many more times the console's progress callback answers that it may go on. Set to 5, it
  // says yes five times and no from the sixth call; the default never runs out in practice.
  int reports_left = std::numeric_limits<int>::max();
  // The seed and the flat ground are fixed, so that positions and views can be compared exactly,
  // and the language is set because the expected texts are English.
  Console console{{.seed = 1, .flat = true, .settings = {{"language", "en"}}},
                  [this](std::string_view, double) { return reports_left-- > 0; },
                  std::bind_front(&ConsoleTest::register_props, this)};
};

TEST_F(ConsoleTest, ABadCommandSaysWhatIsWrongAndChangesNothing) {
  // Each entry is a line and a part of the complaint it must raise. Several lie one past an end:
  // 32001 where coordinates stop at 32000, or slot 37 of 36. The two large boxes have valid
  // corners and are refused for their volume alone; the flat one to count still holds 64001 * 1 *
  // 801 = 51264801 nodes.
  const std::pair<const char*, const char*> cases[] = {
      {"setp 1", "unknown command"},
      {"give test:gme", "unknown item \"test:gme\""},
      {"give \"\"", "unknown item"},
      {"give test:gem 0", "COUNT must be"},
      {"give test:gem 1 65536", "WEAR must be"},
      {"give test:gem 1 0 \"open", "not closed"},
      {"give test:gem 1 0 meta more", "did not expect \"more\""},
      {"goto 1 2", "Z is missing; usage: goto X Y Z"},
      {"goto nan 0 0", "X must be a number"},
      {"goto 0 1e999 0", "Y must be a number"},
      {"set 0 0 32001 test:block", "-32000 to 32000"},
      {"set 0 0 0 test:gem", "not a node"},
      {"set 0 0 0 ignore", "use air"},
      {"set 0 0 0 test:block 256", "PARAM2"},
      {"fill -32000 -32000 -32000 32000 32000 32000 test:block", "too large"},
      {"count -32000 0 -400 32000 0 400", "too large"},
      {"step -1", "SECONDS"},
      {"step inf", "SECONDS"},
      {"time 1.5", "T must be"},
      {"sethp 2.5", "whole number"},
      {"wield 99", "N must be"},
      {"look 90 91", "PITCH"},
      {"hold up sideways", "KEY must be"},
      {"grant fly flyy", "unknown privilege"},
      {"spawn test:dumy 0 0 0", "unknown entity"},
      {"punch #999", "no object"},
      {"punch #", "ID must be"},
      {"place 0 -1 0 left", "FACE"},
      {"dig 0 5 0", "air"},
      {"setslot main:999 test:gem", "no slot main:999"},
      {"setslot main test:gem", "LIST:N"},
      {"setslot main:1@0,nan,0 test:gem", "X,Y,Z"},
      {"move main:1 shelf:1@nowhere", "no detached inventory"},
      {"move main:1 shelf:1@vault", "does not show"},
      {"move main:37 main:1", "main has slots 1 to 36"},
      {"list things", "KIND must be"},
      {"as bob", "not connected"},
      {"join \"a b\"", "1 to 20"},
  };
  // Taken once and compared after each line, so a command that changes something before it fails
  // is caught at its own entry. A line that wrongly succeeds reads as "no error", which matches
  // none of the complaints.
  const std::string before = snapshot();
  for (const auto& [line, complaint] : cases) {
    const Reply reply = console.run(line);
    EXPECT_THAT(reply.error.value_or("no error"), HasSubstr(complaint)) << line;
    EXPECT_TRUE(reply.events.empty()) << line;
    EXPECT_EQ(snapshot(), before) << line;
  }
  EXPECT_EQ(console.run("give test:gme").hint, "did you mean test:gem?");
}

TEST_F(ConsoleTest, EveryVerbHasHelpAndCopesWithoutAPlayer) {
  ok("leave");
  for (const std::string& name : verb_names()) {
    EXPECT_THAT(read("help " + name), testing::StartsWith(name));
    if (name == "quit") continue;
    // Word lists of several shapes, a number, a position, two slots, an item with a direction, go
    // to each verb whether they suit it or not. It may refuse them, but the game must not log an
    // error. `join` runs without words, since a name would bring a player back, and `quit` is
    // asked for its help alone.
    for (const char* words : {"", " 1", " 1 1 1", " main:1 main:2", " test:gem up"})
      EXPECT_THAT(read(name == "join" ? name : name + words), Not(HasSubstr("error logged"))) << name << words;
  }
  EXPECT_THAT(read("inv"), HasSubstr("join NAME"));
}

TEST_F(ConsoleTest, TimePassesInWholeStepsAndCanBeCutShort) {
  ok("stats");
  // A length that is no whole number of steps, such as 0.25, still passes as whole steps, and a
  // zero is accepted. After these four lines the count must stand at seven.
  for (const char* line : {"step", "step 0", "step 0.25", "step 0.3"}) ok(line);
  EXPECT_EQ(ok("stats")["steps"], 7);
  // The callback now allows five more steps, so a wait of 100 s ends early. That is still a
  // success, and the reply tells how far it came.
  reports_left = 5;
  EXPECT_EQ(ok("step 100")["interrupted_after_steps"], 5);
}

TEST_F(ConsoleTest, SlotsOfEveryKindCanBeWrittenAndRead) {
  // The list is attached to a position through the engine, as none of the registered nodes brings
  // one along.
  engine().map.inventory({1, 0, 0}).set_size("box", 1);
  ok(R"(setslot shelf:2@vault test:gem 3 7 "a b")");
  ok("setslot box:1@1,0,0 test:gem");
  // Commands number slots from 1, so shelf:2 is the second entry of the array, and the empty first
  // slot is given as null.
  EXPECT_EQ(json_line(ok("inv vault")["lists"]),
            R"({"shelf":[null,{"name":"test:gem","count":3,"wear":7,"meta":"a b"}]})");
  EXPECT_THAT(read("node 1 0 0"), HasSubstr("box: test:gem"));
  // Without an item the command empties the slot.
  ok("setslot box:1@1,0,0");
  EXPECT_EQ(ok("node 1 0 0")["lists"]["box"][0], nullptr);
}

TEST_F(ConsoleTest, AMoveOutOfThePreviewCrafts) {
  // A move can be refused when the open screen does not show the slot, as with shelf:1@vault in
  // the table above, so the preview is put on a screen first.
  player().show_form("test", Form(5, 5).list(kOwnInventory, "craftpreview", {}));
  // Two gems are enough for two crafts. The move out of the preview uses one and gives 2 blocks,
  // `craft` uses the other, and the next `craft` finds the grid empty.
  ok("setslot craft:2 test:gem 2");
  EXPECT_EQ(ok("move craftpreview:1 main:1")["crafted"]["count"], 2);
  const Json made = ok("craft");
  EXPECT_EQ(made["crafted"]["name"], "test:block");
  EXPECT_FALSE(made.contains("hint"));
  EXPECT_THAT(ok("craft").value("hint", ""), HasSubstr("the grid is empty"));

  ok("setslot craft:2 test:block");
  ok("step");
  EXPECT_THAT(ok("craft").value("hint", ""), HasSubstr("matches no recipe"));

  ok("setslot craft:2 test:gem");
  // Fills all 36 slots of main with blocks, so the two that the gem would give have no place to
  // go.
  for (int slot = 1; slot <= 36; ++slot) ok(cat("setslot main:", slot, " test:block 99"));
  ok("step");
  // A lack of room is no error: the reply is still ok, with null for what was crafted and the
  // reason in the hint.
  const Json full = ok("craft");
  EXPECT_EQ(full["crafted"], nullptr);
  EXPECT_THAT(full.value("hint", ""), HasSubstr("no room"));
}

TEST_F(ConsoleTest, AMoveOfNothingSaysWhy) {
  ok("setslot main:1 test:gem 2");
  const std::pair<const char*, const char*> cases[] = {
      {"move main:2 main:3", "main:2 is empty"},
      {"move main:1 main:1", "onto its own slot"},
  };
  // A move that shifts nothing succeeds with a count of 0, so the hint is what tells the player
  // why. The last line of the test checks the other side: a move that works has no hint.
  for (const auto& [line, why] : cases) {
    const Json reply = ok(line);
    EXPECT_EQ(reply["moved"], 0) << line;
    EXPECT_THAT(reply.value("hint", ""), HasSubstr(why)) << line;
  }
  EXPECT_FALSE(ok("move main:1 main:2").contains("hint"));
}

TEST_F(ConsoleTest, OperatorsAndQueriesLoadWhatTheyName) {
  // The corners are given in mixed order, and the box lies far from the player. It spans 104 * 2 *
  // 2 = 416 nodes. The count adds a third layer, at height 2, which contributes 104 * 2 = 208
  // nodes of air.
  ok("fill 5003 1 0 4900 0 1 test:block");
  EXPECT_EQ(ok("count 4900 0 0 5003 2 1")["nodes"], (Json{{"air", 208}, {"test:block", 416}}));
  ok("set 32000 32000 -32000 test:block 3");
  // Once unloaded, the node has to be loaded again to answer the query, so a param2 of 3 shows
  // that the change was stored and not lost with the loaded part of the map. The position is a
  // corner of the permitted range.
  ok("unload");
  EXPECT_EQ(ok("node 32000 32000 -32000")["param2"], 3);
}

TEST_F(ConsoleTest, ANodesScreenIsNotPrintedAsCode) {
  // The screen text is kept once under `formspec` and once under a key that differs by a letter;
  // both are replaced by the same notice, so the rule does not hang on that one key. Other text,
  // such as the infotext, is printed in quotes.
  ok("set 0 0 0 test:block");
  for (const char* key : {"formspec", "formspect"})
    ok(cat("setmeta 0 0 0 ", key, " size[9,7]list[context;main;0,0;9,3;]"));
  ok("setmeta 0 0 0 infotext Chest");
  EXPECT_EQ(read("node 0 0 0"),
            "test:block, param2 0, light 0\n"
            "  formspec: right-click to see it\n"
            "  formspect: right-click to see it\n"
            "  infotext = \"Chest\"\n");
}

// What a pointing player reads of a node is given as a screen would show it, even where an older world kept more.
TEST_F(ConsoleTest, ANodesInfotextIsGivenAsLettersAndLineBreaksAlone) {
  using namespace std::string_literals;
  // Of these characters the infotext keeps the letters and the line break. The escape byte goes
  // while its harmless rest, [2J, stays as plain text; the direction mark, the bell and the final
  // NUL go too. The s suffix matters: without it the string would end before the NUL.
  const std::string kept =
      "hi\n\x1B[2J\u202E"
      "evil\a\0"s;
  ok("set 0 0 0 test:block");
  // The same text is stored under both keys, straight through the engine. Only the infotext is cut
  // down in the reply; `note` comes back byte for byte.
  for (const char* key : {"infotext", "note"}) engine().map.meta({0, 0, 0}).set(key, kept);
  const Json meta = ok("node 0 0 0")["meta"];
  EXPECT_EQ(meta["infotext"], "hi\n[2Jevil");
  EXPECT_EQ(meta["note"], kept);
}

TEST_F(ConsoleTest, ObjectsAreListedAndAimedAtById) {
  const Json id = ok("spawn test:dummy 3 0.5 0")["id"];
  EXPECT_THAT(json_line(ok("objects 5")["objects"]),
              HasSubstr(cat(R"({"id":)", id.dump(), R"(,"name":"test:dummy","pos":[3,0.5,0],"velocity":[0,0,0])")));
  // The dummy stands 3 nodes along x, so a radius of 2 leaves it out while the radius of 5 above
  // takes it in.
  EXPECT_THAT(json_line(ok("objects 2")), Not(HasSubstr("straw")));
  ok("rightclick #" + id.dump());
}

TEST_F(ConsoleTest, TheNearestOfAKindIsOneThatCanBeAimedAt) {
  const auto spawn = [&](const char* where) {
    const Json id = ok(cat("spawn test:dummy ", where))["id"];
    return engine().objects.find(ObjectId{id.get<std::uint32_t>()});
  };
  Object* hidden = spawn("1 0.5 0");
  Object* farther = spawn("4 0.5 0");
  // An empty box leaves nothing to aim at. This dummy is the nearer one, at 1 against 4, so
  // `#test:dummy` has to pass over it and strike the farther one.
  hidden->set_body({.box = {}});
  farther->set_hp(10);
  const auto punched = [&] { return farther->hp(); };
  const int before = punched();
  ok("punch #test:dummy");
  EXPECT_LT(punched(), before);

  // No time has passed since the first punch, so this one comes too early and the hint says what a
  // full one needs. After a step of 1 s the next punch is full: it takes exactly 1 HP and brings
  // no hint.
  const Json soon = ok("punch #test:dummy");
  EXPECT_EQ(soon["target_hp"], farther->hp());
  EXPECT_THAT(soon.value("hint", ""), HasSubstr("a full one needs 1 s"));
  ok("step 1");
  const Json full = ok("punch #test:dummy");
  EXPECT_FALSE(full.contains("hint"));
  EXPECT_EQ(full["target_hp"], soon["target_hp"].get<int>() - 1);

  // Now neither dummy has a box, and aiming by name is an error that gives this as the reason.
  farther->set_body({.box = {}});
  EXPECT_THAT(console.run("punch #test:dummy").error.value_or(""), HasSubstr("has a box to aim at"));
  EXPECT_THAT(console.run("dig 0 5 0").error.value_or(""), HasSubstr("nothing to dig at (0,5,0)"));
}

TEST_F(ConsoleTest, TheSkyTintIsGivenWholeAndInTheUsualNumbers) {
  // The alpha has to appear as the fourth number, and 0 and 1 are written without a decimal point.
  player().sky.colour = {.r = 0, .g = 0.5, .b = 1, .a = 0.25};
  EXPECT_EQ(json_line(ok("player")["sky"]["colour"]), "[0,0.5,1,0.25]");
}

TEST_F(ConsoleTest, APrivilegeThatOnlyACommandNamesCanBeGranted) {
  ok("grant unlisted");
  EXPECT_TRUE(engine().access.has("ann", "unlisted"));
}

TEST_F(ConsoleTest, ChatIsTakenAsTypedAndNoByteBreaksAReply) {
  ok("join bob");
  // The two blanks after `say` are dropped, while the unclosed quote and the two blanks further on
  // are kept, because chat is not split into words. The bytes 0xFF and 0x1B become the visible
  // letters \xFF and \x1B, so the JSON stays valid and a terminal does not obey them.
  const Reply reply = console.run("say  it's \"odd  \xff\x1b[2J");
  EXPECT_THAT(json_line(reply.json()),
              HasSubstr(R"({"type":"chat","to":"ann","text":"<bob> it's \"odd  \\xFF\\x1B[2J"})"));
  EXPECT_THAT(console.readable(reply), AllOf(HasSubstr(R"([to ann] <bob> it's "odd  \xFF\x1B[2J)"),
                                             Not(HasSubstr("\x1b")), Not(HasSubstr("\xff"))));
}

TEST_F(ConsoleTest, AFormIsShownWithTheNamesThatCommandsTake) {
  Form form(5, 5);
  form.label({}, "Who goes there?").field({}, "who", "Name", "nobody").field({}, "why", "", "trade");
  // "or foe?" is added first but stands further right on the same row, so the text has to follow
  // the positions on the screen and not the order of the calls. The button without a name below
  // cannot be pressed by a command and is listed as a caption.
  form.label({3, 1}, "or foe?").label({0, 1}, "Friend");
  form.button_exit({}, "done", "Done").list(detached_inventory("vault"), "shelf", {0, 0, 2, 1});
  form.button({}, "", "Toll: 3");
  ok("setslot shelf:2@vault test:gem 3");
  player().show_form("test:gate", form);

  EXPECT_EQ(read("step 0"), R"(Form "test:gate"
  Who goes there?
  Friend  or foe?
  button done  "Done" closes the form
  caption      "Toll: 3"
  field who (Name) = "nobody"
  field why = "trade"
  slots shelf:1@vault to 2:
    [1]  [2 test:gem 3]
)");
  // A word without = names the button, which sends its label as the value; as an exit button it
  // also adds quit. `who` carries the typed text, with its own = intact, and `why`, which is not
  // mentioned, goes along with the text it was showing.
  ok(R"(submit who="a = b" done)");
  EXPECT_EQ(submitted, (Fields{{"done", "Done"}, {"quit", "true"}, {"who", "a = b"}, {"why", "trade"}}));
}

TEST_F(ConsoleTest, ARecipeKeepsItsShapeAndAPageItsLines) {
  Form form(9, 9);
  // to.png, in the column beside the gems, is printed as part of the recipe, while far.png at
  // column 0 is left out. The cell.png images lie under the buttons and are not printed either.
  form.read_only_text({}, "page", "Rings\n-----\n", 13, "#ffffff").image({0, 1}, "far.png").image({6, 1}, "to.png");
  for (const Rect at : {Rect{3, 0}, Rect{5, 0}, Rect{4, 1}})
    form.image(at, "cell.png").item_image_button(at, "gem", "pick:gem");
  form.item_image_button({7, 1}, "ring", "");
  // This row is no recipe, so the wide gap between columns 1 and 8 is closed up and no dashes
  // stand in for the empty places.
  for (const double x : {0, 1, 8}) form.item_image_button({x, 3.5}, cat("n", x), cat("pick:n", x));
  player().show_form("test:book", form);

  EXPECT_EQ(read("step 0"), R"(Form "test:book"
  Rings
  -----
  buttons pick:ITEM:
    gem  -    gem
    -    gem  -    (to.png)  [ring]
  buttons pick:ITEM:
    n0  n1  n8
)");
}

TEST_F(ConsoleTest, AnInventoryScreenThatAButtonChangesIsShownAgain) {
  // Alters the inventory screen on any button but `stay`. The console prints the screen again
  // after `turn`, which changed it, and prints nothing after `stay`, which did not.
  engine().hooks.form.add([](Player& presser, std::string_view, const Fields& fields) {
    if (!fields.contains("stay")) presser.inventory_form += Form().label({}, "turned").text();
    return false;
  });
  player().inventory_form = Form(5, 5).button({}, "stay", "").button({}, "turn", "").button_exit({}, "go", "").text();
  EXPECT_EQ(read("submit stay"), "");
  EXPECT_THAT(read("submit turn"), HasSubstr("turned"));
  // `go` changes the form as well, but it is an exit button, so the screen is closed and there is
  // nothing to show.
  EXPECT_EQ(read("submit go"), "");
}

TEST_F(ConsoleTest, APersonSeesErrorsButNotEveryParticle) {
  // Runs within the next step. The exception comes last, after the sounds, the particles and the
  // log entry, so all of them have happened by the time it is reported.
  engine().after(0, [&] {
    for (int i = 0; i < 50; ++i) {
      engine().effects.play({.name = "drip"});
      engine().effects.add_particle({.texture = "spark.png"});
    }
    engine().log.action("bookkeeping");
    throw std::runtime_error("it broke");
  });
  const std::string text = read("step");
  EXPECT_THAT(text, AllOf(HasSubstr("it broke"), HasSubstr("drip"), Not(HasSubstr("spark"))));
  // Two pieces in all, so the fifty equal sounds cannot take a line each.
  EXPECT_EQ(split(text, '\n').size(), 2u) << text;
  EXPECT_THAT(read("log"), HasSubstr("action: bookkeeping"));
}

TEST_F(ConsoleTest, TheViewLooksUnderARoof) {
  // On the map x grows to the right and z upwards, so a block at (1,0,1) appears at the top right,
  // with ann as @ in the middle.
  ok("set 1 0 1 test:block");
  EXPECT_THAT(read("view 1"), AllOf(HasSubstr("\n..b\n.@.\n...\n"), HasSubstr("b  test:block")));
  // A roof over all nine columns, at height 4, must not hide the block or the ground below it: the
  // picture stays as it was.
  ok("fill -1 4 -1 1 4 1 test:block");
  EXPECT_THAT(read("view 1"), HasSubstr("\n..b\n.@.\n...\n"));
}

TEST_F(ConsoleTest, TheViewsLegendExplainsOnlyWhatItShows) {
  ok("fill -1 -1 -1 1 -1 1 test:block");
  // This node and the first dummy share ann's column, where her @ covers them, so the legend
  // leaves them out. The second dummy stands in a column of its own, and with its * on the map the
  // legend gains a line for entities.
  ok("set 0 -1 0 test:other");
  ok("spawn test:dummy 0 0.5 0");
  const std::string view = read("view 1");
  EXPECT_THAT(view, AllOf(HasSubstr("\n...\n.@.\n...\n"), HasSubstr("test:block"), HasSubstr("ann, at")));
  EXPECT_THAT(view, AllOf(Not(HasSubstr("test:other")), Not(HasSubstr("an entity"))));
  ok("spawn test:dummy 1 0.5 1");
  EXPECT_THAT(read("view 1"), AllOf(HasSubstr("\n..*\n.@.\n"), HasSubstr("an entity")));
}

TEST_F(ConsoleTest, EveryChangeOfHpIsAnEventWithItsCause) {
  const Json set = ok("sethp 15");
  EXPECT_EQ(set["events"],
            Json::array({{{"type", "hp"}, {"player", "ann"}, {"change", -5}, {"hp", 15}, {"cause", "operator"}}}));
  EXPECT_EQ(read("sethp 15"), "");  // no change, no event
  // Puts ann at height 9, from where she falls during the next three seconds. The landing costs 4
  // of her 15 HP, which the text names as a fall.
  ok("goto 0 9 0");
  EXPECT_THAT(read("step 3"), HasSubstr("ann: HP 11 (-4, fall)\n"));
  player().set_hp(12);  // as a unit might, without a cause
  EXPECT_EQ(read("step"), "ann: HP 12 (+1)\n");
}

TEST_F(ConsoleTest, AnErrorOrAClickThatDidLittleSaysWhatToTry) {
  const Json gone = console.run("rightclick #4000").json();
  EXPECT_EQ(gone["error"], "there is no object #4000");
  EXPECT_THAT(gone.value("hint", ""), HasSubstr("`#NAME`, such as `#boats:boat`"));

  ok("set 2 0 0 test:bell");
  // The rod's own place action takes the click, so the bell is not rung. The reply says that the
  // rod acted and points to slot 2, from where the click would reach the node.
  ok("setslot main:1 test:rod");
  const Json rod = ok("rightclick 2 0 0");
  EXPECT_EQ(rod.value("did", ""), "the test:rod acted");
  EXPECT_THAT(rod.value("hint", ""), HasSubstr("`wield 2`"));
  ok("setslot main:1 test:trowel");
  // The face +x makes the node beside the bell the target, at (3,0,0). Without a face, as with the
  // seed below, the top is meant, at (2,1,0).
  EXPECT_EQ(ok("rightclick 2 0 0 +x").value("did", ""), "placed test:block at (3,0,0)");
  ok("setslot main:1 test:seed");
  EXPECT_THAT(ok("rightclick 2 0 0").value("did", ""), testing::StartsWith("placed test:dummy at (2,1,0), object #"));
  ok("setslot main:1");
  const Json hand = ok("rightclick 2 0 0");
  EXPECT_FALSE(hand.contains("did") || hand.contains("hint"));
  EXPECT_EQ(ok("form")["name"], "test:bell");
  // The torch offers the click to the node first, and the cot takes it and moves ann. Nothing was
  // placed and no screen opened, yet the reply must not claim that the torch acted.
  ok("set 4 0 0 test:cot");
  ok("setslot main:1 test:torch");
  const Json handed = ok("rightclick 4 0 0");
  EXPECT_FALSE(handed.contains("did") || handed.contains("hint")) << json_line(handed);
  EXPECT_EQ(player().pos(), Vec3(4, 0, 0));

  // A screen that shows the node, but not that list, has nothing to wait for.
  const auto hint_of = [&](const char* move) { return console.run(move).hint; };
  EXPECT_THAT(hint_of("move main:1 src:1@2,0,0"), HasSubstr("`step` until `form` shows it"));
  player().show_form("test", Form(5, 5).list(node_inventory({2, 0, 0}), "dst", {0, 0, 1, 1}));
  EXPECT_THAT(console.run("move main:1 src:1@2,0,0").error.value_or(""), HasSubstr("does not show the slot"));
  EXPECT_EQ(hint_of("move main:1 src:1@2,0,0"), "");
}

TEST_F(ConsoleTest, AScreenKeptInANodeIsNamedByItsNode) {
  EXPECT_EQ(ok("form")["name"], "");
  ok("set 0 0 -2 test:block");
  // test:block has no right-click action of its own; the screen text kept in its metadata is what
  // the click opens. Such a form is named after the node and its position.
  ok("setmeta 0 0 -2 formspec size[9,7]label[0,0;Shelf]");
  ok("rightclick 0 0 -2");
  EXPECT_EQ(ok("form")["name"], "test:block@0,0,-2");
  EXPECT_THAT(read("form"), HasSubstr("Screen of test:block at (0,0,-2)"));
}

// The whole game, as a player plays it, with damage on.
struct GameConsole {
  GameConsole() {
    ok("join ann");
    ok("step 1");
  }

  Json ok(std::string_view line) {
    const Json reply = console.run(line).json();
    EXPECT_EQ(reply["ok"], true) << line << ": " << json_line(reply);
    return reply;
  }
  // Picks the hp events out of a reply, in their order. A reply without any gives an empty list,
  // by which the tests tell that a hit left no trace.
  std::vector<Json> hp_events(const Json& reply) {
    std::vector<Json> events;
    for (const Json& event : reply["events"])
      if (event["type"] == "hp") events.push_back(event);
    return events;
  }

  Console console{{.seed = 7, .flat = true, .settings = {{"language", "en"}, {"enable_damage", "true"}}}};
};

// GameConsole is kept apart from the test base class, so that the tests with tables can build a
// fresh game for each entry.
struct GameConsoleTest : testing::Test, GameConsole {};

TEST_F(GameConsoleTest, ARefusalThatShowsNothingSaysWhy) {
  // The lines of an entry are typed in order, and the hint of the last is what counts. In the
  // first, the seed would go above the soil, to (-3,0,3), which is 3 along x and 2 along z from
  // the reincarnator and so within its 5 nodes. The last entry is no refusal but a change of state
  // that would otherwise go unseen.
  const std::pair<std::vector<const char*>, const char*> cases[] = {
      {{"set 0 0 1 ghosts:reincarnator", "set -3 -1 3 farming:soil", "setslot main:1 farming:seed_wheat 3", "wield 1",
        "place -3 -1 3"},
       "the reincarnator at (0,0,1) stands within 5 nodes of (-3,0,3); placing there needs the privilege "
       "place_near_reincarnator"},
      {{"set 0 -1 3 default:dirt", "set 0 0 3 default:grasses_common_1", "setslot main:1 zudoors:wooden_door",
        "wield 1", "place 0 -1 3"},
       "a door goes only into open air or water; default:grasses_common_1 is at (0,0,3)"},
      {{"set 0 -1 3 default:dirt", "set 0 0 3 default:grasses_common_1", "setslot main:1 farming:hoe_wood", "wield 1",
        "use 0 -1 3"},
       "only soil with air above it is tilled; default:grasses_common_1 stands on it at (0,0,3)"},
      {{"setslot main:1 farming:bread 3", "wield 1", "use"}, "the food bar is full (20), so nothing is eaten"},
      {{"set 3 0 0 default:enchantment_table", "wield 2", "rightclick 3 0 0", "step 1",
        "setslot main:2 zutools:pick_wood", "move main:2 itm:1@3,0,0", "step 1", "submit ench3"},
       "this offer costs 2 levels, and ann has 0"},
      {{"setslot craft:1 default:stone 2", "setslot main:1 default:dirt 3", "set 9 0 0 default:workbench", "wield 2",
        "rightclick 9 0 0", "move main:1 craft:1 1"},
       "craft:1 holds default:stone 2; a stack swaps with another item only whole"},
      {{"join bob", "setslot main:1 default:chest_locked", "wield 1", "place 12 -1 12", "as ann",
        "setslot main:4 default:dirt", "rightclick 12 0 12", "move main:4 main:1@12,0,12"},
       "the chest at (12,0,12) is bob's, and only its owner uses it"},
      {{"set 12 0 12 default:chest_locked", "setslot main:4 default:dirt", "rightclick 12 0 12",
        "move main:4 main:1@12,0,12"},
       "the chest at (12,0,12) has no owner, and only an owner uses it"},
      {{"set 5 0 5 ampforge:extractor", "setslot src:1@5,0,5 ampforge:sticky_resin 2", "dig 5 0 5"},
       "a machine is dug only once its lists but main are empty; its src holds items"},
      {{"setslot main:1 default:teleport", "wield 1", "place 10 -1 10", "punch 10 0 10"},
       "the teleport pad at (10,0,10) is now on"},
  };
  for (const auto& [lines, hint] : cases) {
    SCOPED_TRACE(lines.back());
    GameConsole fresh;
    Json reply;
    // Run without `ok`, as the last line may be answered with an error that carries the hint. Each
    // reply replaces the one before it.
    for (const char* line : lines) reply = fresh.console.run(line).json();
    EXPECT_THAT(reply.value("hint", ""), HasSubstr(hint)) << json_line(reply);
  }
}

// Each refused dig leaves the node where it was, and the reply says why.
TEST_F(GameConsoleTest, EveryRefusedDigSaysWhy) {
  // Bob places the chest, which makes him its owner, and `as ann` then hands the commands to ann
  // for the dig. Placing against (12,-1,12) puts it at (12,0,12), the node that each entry digs.
  const std::vector<const char*> bobs_chest{"join bob", "setslot main:1 default:chest_locked", "wield 1",
                                            "place 12 -1 12", "as ann"};
  // Takes the lines by value, so adding to them leaves bobs_chest as it is for the entry that uses
  // it alone.
  const auto with = [](std::vector<const char*> lines, std::initializer_list<const char*> more) {
    lines.insert(lines.end(), more);
    return lines;
  };
  // In the ghost's entry the pick is given a second time because dying takes the pack away;
  // without it the dig would be tried with an empty hand.
  const std::pair<std::vector<const char*>, const char*> cases[] = {
      {with(bobs_chest, {"setslot main:1@12,0,12 default:dirt 3"}),
       "the chest at (12,0,12) is bob's, and only its owner digs it, once it is empty"},
      {bobs_chest, "the chest at (12,0,12) is bob's, and only its owner digs it"},
      {{"set 12 0 12 default:chest_locked"}, "the chest at (12,0,12) has no owner, and only an owner digs it"},
      {{"setslot main:1 default:chest_locked", "wield 1", "place 12 -1 12", "setslot main:1@12,0,12 default:dirt 3"},
       "the chest at (12,0,12) is dug only once it is empty"},
      {{"join bob", "setslot main:1 default:shared_chest", "wield 1", "place 12 -1 12", "as ann",
        "setslot main:1@12,0,12 default:dirt 3"},
       "the chest at (12,0,12) is dug only once it is empty"},
      {{"join bob", "setslot main:1 default:spawner", "wield 1", "place 12 -1 12", "as ann",
        "setslot main:1 zutools:pick_diamond", "wield 1"},
       "default:spawner at (12,0,12) is bob's, who set it up, and only bob digs it"},
      {{"set 9 0 10 ghosts:reincarnator", "set 12 0 12 default:dirt"},
       "the reincarnator at (9,0,10) stands within 7 nodes of (12,0,12); digging there needs the privilege "
       "dig_near_reincarnator"},
      {{"set 12 0 12 ghosts:reincarnator", "setslot main:1 zutools:pick_diamond", "wield 1"},
       "the reincarnator at (12,0,12) is dug only with the privilege dig_near_reincarnator"},
      {{"set 9 0 10 ghosts:reincarnator", "set 12 0 12 default:ice", "setslot main:1 zutools:pick_diamond", "wield 1"},
       "the reincarnator at (9,0,10) stands within 7 nodes of (12,0,12)"},
      {{"set 12 0 12 default:stone", "setslot main:1 zutools:pick_diamond", "wield 1", "sethp 0", "step 1",
        "submit g_close", "step 1", "setslot main:1 zutools:pick_diamond"},
       "a ghost digs only with a ghost tool"},
      {{"set 12 0 12 default:dirt", "revoke interact"}, "digging needs the privilege interact, which ann lacks"},
  };
  for (const auto& [lines, hint] : cases) {
    SCOPED_TRACE(hint);
    GameConsole fresh;
    // These lines only prepare the dig, so each must succeed. The dig itself also answers ok,
    // which is why the node's name is compared before and after.
    for (const char* line : lines) fresh.ok(line);
    const std::string before = fresh.ok("node 12 0 12")["name"];
    EXPECT_THAT(fresh.ok("dig 12 0 12").value("hint", ""), HasSubstr(hint));
    EXPECT_EQ(fresh.ok("node 12 0 12")["name"], before);
  }

  // Below the depth ranges that she has unlocked.
  ok("setslot main:1 zutools:pick_diamond");
  // Height -60 lies within the range that "extra nodes" would open, so the reply can name what ann
  // still has to unlock.
  EXPECT_EQ(ok("dig 12 -60 12").value("hint", ""),
            "ann has unlocked no depth range that opens height -60 to digging; \"extra nodes\" opens -999 to 256");
  EXPECT_EQ(ok("node 12 -60 12")["name"], "default:stone");
}

TEST_F(GameConsoleTest, ARefusedDigOrPlacingChangesNothing) {
  ok("set 5 0 5 ampforge:extractor");
  ok("setslot src:1@5,0,5 ampforge:sticky_resin 2");
  ok("dig 5 0 5");
  EXPECT_EQ(ok("node 5 0 5")["name"], "ampforge:extractor");
  // The reincarnator guards (-3,0,3) but not (-9,0,3), which is 9 nodes away along x. The same
  // door is thus refused first, with both still in the pack, and placed on the second try.
  ok("set 0 0 1 ghosts:reincarnator");
  ok("setslot main:1 zudoors:wooden_door 2");
  ok("wield 1");
  ok("place -3 -1 3");
  EXPECT_EQ(ok("node -3 0 3")["name"], "air");
  EXPECT_EQ(ok("inv")["lists"]["main"][0]["count"], 2);
  // A hint is for the command that was refused, not the next one.
  EXPECT_FALSE(ok("place -9 -1 3").contains("hint"));
  EXPECT_EQ(ok("node -9 0 3")["name"], "zudoors:wooden_door_b");
}

TEST_F(GameConsoleTest, AGhostLearnsWhyItCannotPlaceOrComeBack) {
  ok("set 2 -1 2 default:stone");
  ok("dig 2 -1 2");
  ok("sethp 0");
  ok("step 1");
  ok("submit g_close");
  ok("step 1");
  ok("setslot main:1 default:cobble 3");
  ok("wield 1");
  EXPECT_EQ(ok("place 6 -1 3").value("hint", ""), "a ghost places nothing; it comes back to life at a reincarnator");
  ok("set 4 0 0 ghosts:reincarnator");
  ok("rightclick 4 0 0");
  ok("step 1");
  // The time left depends on the steps already taken, so the pattern accepts 2200 to 2299 s and
  // not one exact number.
  EXPECT_THAT(ok("submit g_rei").value("hint", ""),
              AllOf(HasSubstr("coming back costs 1 ghostly blocks, and the reincarnator at (4,0,0) holds 0"),
                    testing::ContainsRegex("or wait about 22[0-9][0-9] s until the ghost life ends")));

  // Its ghostly block has a box only while a ghost is near.
  const Json objects = ok("objects 20")["objects"];
  ASSERT_EQ(objects.size(), 1u);
  const std::string block = cat("#", objects[0]["id"].get<int>());
  // Takes ann well beyond 5 nodes from the block, and the step lets it lose its box before she
  // aims at it.
  ok("goto 20 -0.5 20");
  ok("step 1");
  const Reply far = console.run("rightclick " + block);
  EXPECT_THAT(far.error.value_or(""), HasSubstr("has no box to aim at"));
  EXPECT_THAT(far.hint, HasSubstr("only while a ghost is within 5 nodes of it"));
}

TEST_F(GameConsoleTest, AWorkbenchsGridIsThePlayersOwn) {
  ok("set 9 0 0 default:workbench");
  ok("setslot main:1 default:dirt 3");
  // Moves her hand off the dirt in slot 1, so that the click opens the workbench and does not
  // place a node.
  ok("wield 2");
  ok("rightclick 9 0 0");
  EXPECT_EQ(ok("form")["name"], "default:workbench@9,0,0");
  EXPECT_EQ(console.run("move main:1 craft:1@9,0,0").hint,
            "the craft slots on this screen are the player's own: name them `craft:1`, without the node");
  EXPECT_EQ(ok("move main:1 craft:1")["moved"], 3);
}

TEST_F(GameConsoleTest, AClickTakenFromALeverSaysNothingOfOpening) {
  ok("set 7 0 7 gstone:lever_off");
  // The pole takes the click meant for the lever. It lies in slot 3, which leaves slot 1 empty for
  // the hint to suggest.
  ok("setslot main:3 fishing:pole");
  ok("wield 3");
  EXPECT_EQ(ok("rightclick 7 0 7").value("hint", ""),
            "to right-click gstone:lever_off itself, wield an empty hand first: `wield 1`");
}

TEST_F(GameConsoleTest, SheepMadeByTheOperatorBreed) {
  ok("spawn rodi:sheep 20 0 20");
  ok("spawn rodi:sheep 21 0 20");
  ok("goto 19 -0.5 19");
  ok("setslot main:1 farming:wheat 20");
  ok("wield 1");
  // The reply is kept in a named value because, before C++23, a loop straight over a part of a
  // temporary reply would read it after its end.
  const Json sheep = ok("objects 10");
  for (const Json& object : sheep["objects"])
    if (object["name"] == "rodi:sheep") ok(cat("rightclick #", object["id"].get<int>()));
  ok("step 30");
  int lambs = 0;
  const Json after = ok("objects 20");
  // The comparison counts as 1 or 0, so the sum is the number of lambs, and two fed sheep must
  // have exactly one.
  for (const Json& object : after["objects"]) lambs += object["name"] == "rodi:lamb";
  EXPECT_EQ(lambs, 1);
}

// The operator's value lands on a player held at the death choice, as often as it is given, until the next step.
TEST_F(GameConsoleTest, SethpLandsOnAPlayerHeldAtTheDeathChoice) {
  ok("sethp 0");
  ok("step 1");
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ok("sethp 5");
    EXPECT_EQ(ok("player")["hp"], 5);
  }
  // The hold restores her on the next step: from 5 back to the full 20 is a change of 15.
  EXPECT_THAT(
      hp_events(ok("step 0.2")),
      testing::Contains(Json{{"type", "hp"}, {"player", "ann"}, {"change", 15}, {"hp", 20}, {"cause", "immortal"}}));
}

TEST_F(GameConsoleTest, EveryHpEventNamesWhatDidIt) {
  // A full food bar heals, which is no meal.
  ok("sethp 15");
  EXPECT_THAT(
      hp_events(ok("step 10")),
      testing::Contains(Json{{"type", "hp"}, {"player", "ann"}, {"change", 1}, {"hp", 16}, {"cause", "satiety"}}));
  ok("sethp 20");
  ok("join bob");
  // The grant goes to bob, who has just joined and is the one the commands now act for. The event
  // of his /kill then gives him as `by`, beside the cause.
  ok("grant kill");
  ok("say /kill ann");
  EXPECT_THAT(
      hp_events(ok("step 0.2")),
      testing::Contains(
          Json{{"type", "hp"}, {"player", "ann"}, {"change", -20}, {"hp", 0}, {"cause", "operator"}, {"by", "bob"}}));
  ok("as ann");
  ok("step 1");
  ok("say /killme");
  // at(0) throws if there is no hp event, so a missing one fails the test and is not read past the
  // end.
  EXPECT_EQ(hp_events(ok("step 0.2")).at(0).value("cause", ""), "self");
  ok("step 1");
  // While she is held at the death choice, a hit that the hold would undo is no event.
  ok("sethp 0");
  ok("step 1");
  const Json players = ok("objects 10")["players"];
  // Bob strikes, not ann, by the id that the list of players gave for her. Neither the punch nor
  // the step after it may report a change of HP.
  ok("as bob");
  for (const Json& player : players)
    if (player["name"] == "ann") {
      EXPECT_THAT(hp_events(ok(cat("punch #", player["id"].get<int>()))), testing::IsEmpty());
    }
  EXPECT_THAT(hp_events(ok("step 1")), testing::IsEmpty());
}

}  // namespace
}  // namespace hollowdeep
