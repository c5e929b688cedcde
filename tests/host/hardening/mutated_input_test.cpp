/*
 * Feeds randomly damaged text to a world: its files, database records, schematics, scripts, entity
 * data and form names. The fixture stores some real content, and the tests take sound text from it
 * or write their own, then spoil a fresh copy for each use, so damage does not pile up from round
 * to round. The world has to survive this, and where its errors are checked they may speak of
 * damage or must be absent. The seed is fixed unless the environment sets another, so the same
 * edits come again.
 */
#include "engine/storage/database.h"
#include "tests/host/hardening/effort.h"
#include "tests/support/test_world.h"

namespace hollowdeep {
namespace {

using testing::Each;
using testing::HasSubstr;

// A world that has a little of everything stored, and a way to spoil it.
struct MutatedInput : testing::Test {
  // The world and ann already exist here, as members are built before this body. The privileges
  // come first because the commands below need them, and those commands leave the home, the ban
  // and the sample that the tests read back.
  MutatedInput() {
    for (const char* privilege : {"terramold", "server", "home", "ban"}) ann.grant(privilege);
    // The position is that of the ground node clicked; the chest comes to stand above it, at
    // (2,0,0), where its inventory is filled below.
    ann.place("default:chest", {2, -1, 0});
    ann.place("default:furnace", {3, -1, 0});
    world.inventory({2, 0, 0}).add("main", "default:cobble 5");
    for (const char* line : {"/sethome base", "/ban bob", "//fp set1 2 -1 0", "//fp set2 3 0 1", "//save sample"})
      ann.say(line);
    world.step(1);
  }

  std::string mutated(std::string text) {
    constexpr std::string_view kTokens[] = {
        "{",  "}", "\"", "\\",   "-",  "e999", "nan", "2147483647", "99999999999999999999",
        "\n", "=", ",",  "true", "{}", "_"};
    for (int edits = random.between(1, 3); edits > 0; --edits) {
      // Drawn anew for each edit, as the one before may have changed the length. A position equal
      // to the length is still valid for erase, insert and replace.
      const std::size_t at = random.between(0, int(text.size())), digit = text.find_first_of("0123456789", at);
      switch (random.between(1, 6)) {
        case 1:
          text.erase(at, random.between(1, 8));
          break;
        case 2:
          text.insert(at, random.pick(kTokens));
          break;
        case 3:
          text.replace(at, 1, 1, char(random.between(0, 255)));
          break;
        case 4:
          // Cuts the text short one time in four and otherwise leaves it as it is.
          text.resize(random.one_in(4) ? at : text.size());
          break;
        default:
          // Swaps one digit, not the whole number: in "x=15" the 1 may become -7, giving "x=-75".
          // Without a digit from the chosen place on, nothing changes.
          if (digit != text.npos)
            text.replace(digit, 1, random.pick(std::vector{"0", "-7", "2147483647", "-2147483648", "1e300"}));
      }
    }
    return text;
  }

  // Damage may be reported, but only as damage.
  void expect_only_reports() { EXPECT_THAT(world.take_errors(), Each(HasSubstr("damaged"))); }

  const int rounds = from_environment("HOLLOWDEEP_ROUNDS", 5);
  Random random{first_seed()};
  // Must stay above ann, who joins this world as she is initialised.
  TestWorld world{{.settings = {{"name", "ann"}}, .on_disk = true}};
  TestPlayer ann = world.join("ann");
};

TEST_F(MutatedInput, FilesOfTheWorld) {
  world.stop();
  NameMap<std::string> originals;
  for (const char* file : {"save_file.skrit", "ann_XP", "homes.cfg", "banlist.txt"})
    originals[file] = read_file(world.path_of(file)).value();

  for (int round = 0; round < rounds && !HasFailure(); ++round) {
    // Spoilt from the originals, since the last round's world may have rewritten the files when it
    // stopped.
    for (const auto& [file, text] : originals) ASSERT_EQ(write_file(world.path_of(file), mutated(text)), std::nullopt);
    world.start();
    world.join("ann");
    for (const char* line : {"/home base", "/ban", "/spec"}) ann.say(line);
    // A fresh node for each round: round 0 digs (5,-1,0), round 99 (104,-1,0) and round 100
    // (5,-1,1).
    ann.dig({round % 100 + 5, -1, round / 100});
    world.step(1.1);
    world.stop();
    expect_only_reports();
  }
}

TEST_F(MutatedInput, RegionFilesSchematicsAndScripts) {
  WorldFolder& folder = world.engine().folder;
  // Three notations of a plan: the one just saved, plain lines of numbers and names, and a Lua
  // table.
  const std::string plans[] = {folder.read("schems/sample.plan").value(), "1 0 0 default:stone 0 0\n2 0 0 air 0 3\n",
                               R"(return {{{2}}, {["x"]=1, ["y"]=0, ["z"]=0, ["name"]="air", ["meta"]={3}}, {}})"};
  const std::string schematic = folder.read("schems/sample.gxs").value();
  const std::string script = R"(local t = {1, "a", n = 2} for k, v in pairs(t) do t.s = ("x"):rep(3) .. v end
      default.food_level.ann = 3 terramold.pos1.ann = {x=2, y=0, z=0} terramold.sphere({x=1, y=9, z=1}, 2, "air"))";

  for (int round = 0; round < 20 * rounds && !HasFailure(); ++round) {
    ASSERT_EQ(folder.write("schems/spoilt.plan", mutated(random.pick(plans))), std::nullopt);
    ASSERT_EQ(folder.write("schems/spoilt.gxs", mutated(schematic)), std::nullopt);
    // The first corner is set again each time because the script below assigns it too.
    for (const char* line : {"//fp set1 2 -1 0", "//load spoilt", "//gxschemplace spoilt", "//allocate spoilt"})
      ann.say(line);
    ann.say("//skrit " + mutated(script));
    world.step();
    // Stricter than for stored files: here even a report of damage fails the round.
    EXPECT_THAT(world.take_errors(), testing::IsEmpty());
  }
}

TEST_F(MutatedInput, StaticDataAndFormNames) {
  Objects& objects = world.engine().objects;
  for (const std::string& name : objects.entity_names()) {
    Entity* fresh = objects.spawn(name, {2, 0, 0});
    const std::string data = fresh ? fresh->static_data() : "";
    // Spawned from damaged copies of the entity's own data; the step after it lets those that came
    // to life act on what they read.
    for (int round = 0; round < rounds; ++round) objects.spawn(name, {4, 0, 4}, mutated(data));
    world.step(0.3);
    for (Entity* entity : objects.entities()) entity->remove();
  }

  const Fields fields{{"quit", ""},       {"open", ""},  {"proceed", ""}, {"confirm", ""},
                      {"warp_name", "a"}, {"g_chk", ""}, {"rem", ""}};
  // The position is that of the fixture's chest, so even an undamaged name claims a kind of node
  // that does not stand there. By default that makes 50 forms for each kind.
  for (const char* kind : {"default:furnace", "default:3dchest", "default:3dchest3", "beacon", "spawner", "eventnode",
                           "ghosts:reincarnator"})
    for (int round = 0; round < 10 * rounds; ++round)
      ann.forge(mutated(cat(kind, "_", notation::serialize(NodePos{2, 0, 0}))), fields);
}

TEST_F(MutatedInput, StoredBlocksAndPlayers) {
  constexpr Database::Layer kLayers[] = {Database::Layer::nodes, Database::Layer::entities};
  world.stop();
  std::vector<std::string> originals;
  for (int round = 0; round < rounds && !HasFailure(); ++round) {
    {
      // The scope closes this connection before the world opens the same database.
      const WorldFolder folder(world.path_of(""));
      Database database(folder);
      // Read in the first round only; later the database holds damaged text or what the world made
      // of it.
      if (originals.empty())
        originals = {database.read_block(kLayers[0], {}).value(), database.read_block(kLayers[1], {}).value(),
                     database.read_record("player", "ann").value()};
      for (const int i : {0, 1}) database.write_block(kLayers[i], {}, mutated(originals[i]));
      database.write_record("player", "ann", mutated(originals[2]));
      database.commit();
    }
    world.start();
    world.game().server.join("ann");
    world.join("cat");
    world.step(1.1);
    world.stop();
    expect_only_reports();
  }
}

}  // namespace
}  // namespace hollowdeep
