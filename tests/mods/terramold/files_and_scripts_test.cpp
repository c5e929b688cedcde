/*
 * Drives the region editor through chat commands and scripts as the administrator ann, then
 * compares the replies with what lies in the map, the metadata and the saved files. The fixture
 * lays nodes A, B and C along x and selects them, and say drops older chat first, so a reply
 * belongs to its own command. Two tests pass text straight to the file readers and demand that two
 * ways of reading it agree. Within a test, commands build on each other through the selection, the
 * files and the script globals, so their order matters.
 */
#include "mods/default/default.h"
#include "mods/terramold/core/region_file.h"
#include "tests/mods/terramold/editing_fixture.h"

namespace hollowdeep::terramold {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST_F(Editing, ASavedRegionLoadsElsewhereWithItsMeta) {
  lay_row();
  // Air is not written, so two nodes are counted, yet offsets still run from the selection's low
  // corner at x 0. Loaded at (0,20,0), B lands at x 1 and C at x 2, which is also the box that
  // //allocate selects below.
  world.set({0, 10, 0}, "air");
  world.set({2, 10, 0}, "test:C", 7);
  // The text holds the very characters that end one entry and start the next, so a reader that
  // ignored quotes would split the entry here.
  world.meta({1, 10, 0}).set("text", "a \"}, {\" b\n");
  world.inventory({1, 10, 0}).set_slots("main", {{}, {"zutools:pick_wood", 1, 9, "Gut 1"}});
  EXPECT_EQ(say("//save my row"), "2 nodes saved");

  select({0, 20, 0}, {0, 20, 0});
  EXPECT_EQ(say("//load my row"), "2 nodes loaded");
  EXPECT_EQ(world.map().get({2, 20, 0}).param2, 7);
  EXPECT_EQ(world.meta({1, 20, 0}).fields(), world.meta({1, 10, 0}).fields());
  EXPECT_EQ(world.inventory({1, 20, 0}).get("main", 2).meta, "Gut 1");
  EXPECT_EQ(say("//allocate my row"), "2 nodes allocated");
  EXPECT_EQ(say("//p get"), "position 1: (1,20,0)|position 2: (2,20,0)");

  // Saving refuses a name that leads out of the folder. The 300 letters pass that check but exceed
  // the 255 bytes that common file systems allow for a name, so there the write itself fails.
  EXPECT_EQ(say("//save ../out"), "Disallowed file name: ../out");
  EXPECT_EQ(say("//load .."), "could not open file \"..\"");
  EXPECT_THAT(say("//save " + std::string(300, 'x')), HasSubstr("Could not save file to"));
}

TEST_F(Editing, MetasaveWritesOnlyIntoAFolderThatIsThere) {
  lay_row();
  const auto metasave = [&](std::string_view file, int entries) {
    return say(cat("//skrit assert(terramold.metasave({x=0, y=10, z=0}, {x=2, y=10, z=0}, \"", world.path_of(file),
                   "\") == ", entries, ")"));
  };
  EXPECT_EQ(metasave("newdir/sub/x.planm", 0), "code successfully executed");
  EXPECT_FALSE(world.engine().folder.exists("newdir"));
  EXPECT_EQ(metasave("x.planm", 3), "code successfully executed");
  EXPECT_THAT(read_file(world.path_of("x.planm")), testing::Optional(HasSubstr("test:C")));
}

TEST_F(Editing, EveryVersionIsReadAsDataOrNotAtAll) {
  // The sound texts each give one node at x 1 whose name ends in A, the one character that letters
  // shows; gone:A is not registered and still counts. In the first two texts, {2} or {3} stands
  // for the table at that place in the outer list. In the plain line form, a line without the two
  // numbers after the name is skipped, so test:B does not appear.
  const std::pair<const char*, const char*> kFiles[] = {
      {R"(return {{{2}}, {{3}, {4}}, {["x"] = 1, ["y"] = 0, ["z"] = 0}, {["name"] = "gone:A"}})", "1 nodes loaded"},
      {R"(return {{{2}}, {["x"] = 1, ["y"] = 0, ["z"] = 0, ["name"] = "test:A", ["meta"] = {3}}, {}})",
       "1 nodes loaded"},
      {"junk\n+1 0 0 test:A 0 3 more\r\n2 0 0 test:B\n", "1 nodes loaded"},
      {R"(return { {x=1, y=0, z=0, name="test:A", param1=0, meta={fields={}, inventory={}}}, })", "1 nodes loaded"},
      {R"(5:return {{x=1, y=0, z=0, name="test:A"}, {x=2, y=0, name="test:A"}})", "File is invalid!"},
      {R"(5:return {{x=1, y=0, z=0, name="test:A", meta={inventory={main=5}}}})", "File is invalid!"},
      {R"(5:return {{x=1, y=0, z=0, name="test:A"}} print(1))", "File is invalid!"},
      {"return {{{1}}}", "File is invalid!"},
      {"hello", "File is invalid!"},
      {"99999999999999:return {}", "File was created with newer version of Terramold!"},
  };
  for (const auto& [text, reply] : kFiles) {
    select({0, 10, 0}, {0, 10, 0});
    world.set({1, 10, 0}, "air");
    ASSERT_TRUE(world.engine().save_file("schems/old.planm", text));
    EXPECT_EQ(say("//load old"), reply) << text;
    // A broken entry spoils the whole file: in the fifth text the entry at x 1 is complete, but
    // the one after it has no z, so neither is placed.
    EXPECT_EQ(letters({{1, 10, 0}, {2, 10, 0}}), reply[0] == '1' ? "A." : "..") << text;
    ASSERT_TRUE(world.engine().save_file("schems/other.plan", text));
    EXPECT_EQ(say("//allocate other"), replace_all(reply, "loaded", "allocated")) << text;
  }
}

TEST_F(Editing, AStackInARegionFileKeepsToItsItemsLimit) {
  ASSERT_TRUE(world.engine().save_file(
      "schems/chest.plan",
      R"(5:return {{x=0, y=0, z=0, name="default:chest", meta={inventory={main={"default:torch 70000", "gone:thing 70000"}}}}})"));
  select({0, 10, 0}, {0, 10, 0});
  EXPECT_EQ(say("//load chest"), "1 nodes loaded");
  EXPECT_EQ(world.inventory({0, 10, 0}).get("main", 1), ItemStack("default:torch 99"));
  // Wrapped around at 16 bits, 70000 would become 70000 - 65536 = 4464, so 65535 shows that the
  // count is capped. The registered torch stops at its own limit of 99.
  EXPECT_EQ(world.inventory({0, 10, 0}).get("main", 2), ItemStack("gone:thing 65535"));
}

// Entries in the form that //save writes are read by a short road; every text must read as the general reader has it.
TEST(RegionFile, EntriesReadAsTheGeneralReaderReadsThem) {
  const auto describe = [](const std::optional<Entries>& entries) {
    if (!entries) return std::string("invalid");
    std::string text;
    for (const Entry& entry : *entries)
      text += cat(entry.offset.x, ' ', entry.offset.y, ' ', entry.offset.z, ' ', entry.name, ' ', int(entry.param1),
                  ' ', int(entry.param2), entry.meta ? " meta" : "", ';');
    return text;
  };
  // No verdicts are written here, since the test asks for agreement alone. Neighbouring values
  // such as 64000 and 64001, or 255 and 256, probe where two separate range checks could differ.
  const char* const kLists[] = {
      R"({{name = "test:A", x = 0, y = 0, z = 0}, {name = "test:B", param1 = 3, param2 = 255, x = -7, y = 64000, z = 12}})",
      R"({{name = "test:A", param2 = 9, x = 007, y = -0, z = 1}})",
      R"({{name="test:A",x=1,y=2,z=3}, { name = "test:A" , x = 1 , y = 2 , z = 3 }})",
      R"({{name = "test:A", x = 1, y = 2, z = 3, x = 4}, {name = "test:A", x = 1, y = 2, z = 3, extra = 5}})",
      R"({{name = "a\"b\\c", x = 1, y = 2, z = 3}, {name = 'test:A', x = 1, y = 2, z = 3}})",
      R"({{meta = {fields = {}, inventory = {}}, name = "test:A", x = 1, y = 2, z = 3}})",
      R"({{name = "test:A", x = 1e2, y = 0x10, z = 3.0}, {name = "test:A", x = - 1, y = 2, z = 3 -- left
}})",
      R"({{name = "test:A", x = 0000000001, y = 2, z = 3}})",
      R"({{name = "test:A", x = 1, y = 2, z = 64001}})",
      R"({{name = "test:A", param1 = 256, x = 1, y = 2, z = 3}})",
      R"({{name = "test:A", param2 = -1, x = 1, y = 2, z = 3}})",
      R"({{name = "test:A", x = 1, y = 2, z = 1.5}})",
      R"({{name = "test:A", x = 1, y = 2}})",
      R"({{name = "", x = 1, y = 2, z = 3}})",
      R"({{name = "test:A", x = 1, y = 2, z = 3} {name = "test:A", x = 1, y = 2, z = 3}})",
  };
  for (const char* list : kLists) {
    const auto whole = notation::deserialize(cat("return ", list));
    EXPECT_EQ(describe(load_schematic(cat("5:return ", list))), describe(whole ? read_entries(*whole) : std::nullopt))
        << list;
  }
}

// A file read in pieces gives what the whole text gives, wherever the pieces cut it: in an entry, a string, an escape
// or a comment, and for a file cut short at any place.
TEST_F(Editing, AFileReadInPiecesReadsAsTheWholeText) {
  lay_row();
  world.meta({1, 10, 0}).set("text", "a \"}, {\" b\\\n-- '{");
  world.set({2, 10, 0}, "test:C", 7);
  ASSERT_EQ(say("//save row"), "3 nodes saved");
  const std::string saved = world.engine().folder.read("schems/row.plan").value();
  // The entries visited before an error stay in the text, so both ways must agree on how far they
  // got as well as on the verdict. The version starts at -1, which shows up if a reader leaves it
  // unset.
  const auto describe = [](auto read) {
    std::string text;
    int version = -1;
    const bool sound = read(version, [&](const Entry& entry) {
      text += cat(entry.offset.x, ' ', entry.offset.y, ' ', entry.offset.z, ' ', entry.name, ' ', int(entry.param1),
                  ' ', int(entry.param2), ' ', entry.meta ? notation::literal(*entry.meta) : "", ';');
    });
    return cat(sound ? "sound " : "invalid ", version, ' ', text);
  };
  const auto whole = [&](std::string_view text) {
    return describe([&](int& version, const EntryVisitor& visit) {
      const auto header = read_header(text);
      version = header ? header->version : 0;
      return read_schematic(text, visit);
    });
  };
  // Pieces of `size` bytes, the first of which may be shorter.
  const auto in_pieces = [&](std::string_view text, std::size_t first, std::size_t size) {
    return describe([&](int& version, const EntryVisitor& visit) {
      std::size_t at = 0;
      const PieceSource source = [&](std::string& to) {
        // With first 3 and size 8, a text of 10 bytes comes as 3 bytes and then 7. At the end,
        // substr gives an empty view and the source returns false. first must be at least 1, or a
        // text would look empty from the start.
        const std::string_view piece = text.substr(at, at == 0 ? first : size);
        at += piece.size();
        to += piece;
        return !piece.empty();
      };
      return read_schematic(source, visit, version);
    });
  };

  const std::string kTexts[] = {
      saved,
      saved.substr(saved.find(':') + 1),  // version 4 has no header
      R"(5:return { -- a comment
  {name = "a\"}b", x = 1, y = 2, z = 3}, {meta = {fields = {t = "\\"}}, name = 'q\'{', x = 1, y = 2, z = 3} }  )",
      R"(4:return {{name = "test:A", x = 1, y = 2, z = 3, -- }
}, {name = "test:A", x = 1, y = 2, z = -3--1
}})",
      "5:return {{name = \"a\\\r\nb\", x = 1, y = 2, z = 3}}",
      R"(5:return {{name = "test:A", x = 1, y = 2, z = 3}} x)",
      R"(5:return {{name = "test:A", x = 1, y = 2, z = 3}, @@{{ garbage "" )",
      R"(5:return {{name = "test:A", x = 1, y = 2, z = 3}, "a"})",
      R"(5:return {{name = "test:A", x = 1, y = 2, z = 3} {name = "test:A", x = 1, y = 2, z = 3}})",
      "5:return {{name = \"test:A\", x = 1, y = 2, z = 3}, -{}}",
      "6:return {}",
      "0:return {}",
      "5-return {}",
      "1 2 3 test:A 0 0\n4 5 6 test:B 1 2\n",
      R"({{1}, {"name", "x", "y", "z"}, {[{2}[1]] = "test:A", [{2}[2]] = 1, [{2}[3]] = 2, [{2}[4]] = 3}})",
      "",
      // Braces in long brackets and block comments, which the reader refuses, in escapes and in keys; a BOM; CRLF.
      "5:return {{name = [==[a}b]==], x = 1, y = 2, z = 3}}",
      "5:return {{name = \"a\", --[[ }\n } ]] x = 1, y = 2, z = 3}}",
      "5:return {{name = \"a\\x7d\\125\", x = 1e0, y = 0x2, z = 3}, {[\"}{\"] = '{', name = 'b', x = 1, y = 2, z = 3}}",
      "\xEF\xBB\xBF"
      "5:return {{name = \"a\", x = 1, y = 2, z = 3}}",
      "5:return {\r\n{name = \"a\"; x = 1; y = 2; z = 3;},\r\n{name = \"b\", x = 1, y = 2, z = 3}\r\n}\r\n",
  };
  for (const std::string& text : kTexts) {
    // Every text cut short is a text of its own, like a file that was not written to its end.
    for (std::size_t length = 0; length <= text.size(); ++length) {
      const std::string_view cut = std::string_view(text).substr(0, length);
      const std::string expected = whole(cut);
      for (std::size_t size : {1, 2, 3, 5, 8, 64}) {
        ASSERT_EQ(in_pieces(cut, size, size), expected) << cut << " in pieces of " << size;
      }
      // A single cut at each place is tried on the full text alone, where the work grows with the
      // square of its length; doing so for each shortened text too would make it the cube. The
      // second piece has room for all the rest.
      for (std::size_t first = 1; length == text.size() && first < length; ++first) {
        ASSERT_EQ(in_pieces(cut, first, length), expected) << cut << " cut at " << first;
      }
    }
  }
  // Agreement would also hold if both ways refused everything, so the result for the saved text is
  // pinned: sound, version 5, then offset, name, param1 and param2 of each entry.
  EXPECT_THAT(whole(saved), testing::StartsWith("sound 5 0 0 0 test:A 0 0 ;1 0 0 test:B 0 0 {fields = {text = "));
  EXPECT_THAT(whole(saved), testing::EndsWith(";2 0 0 test:C 0 7 ;"));
}

TEST_F(Editing, ASchematicKeepsTheProbabilitiesThatWereEntered) {
  lay_row();
  say("//gxschemprob start");
  ann.forge("prob_val_enter", {{"text", "9"}});
  for (const char* text : {"nan", "100", "0"}) {
    ann.punch({1, 10, 0});
    ann.submit({{"text", text}});
  }
  // The nan adds nothing. 100 is shown as 100 / 256 = 39.06%, and the 0 is appended for the same
  // node without replacing it. On placing, the later entry wins, so B is left out.
  EXPECT_EQ(say("//gxschemprob get"), "currently set node probabilities:|(1,10,0): 39.06% | (1,10,0): 0% | ");
  say("//gxschemcreate row");
  select({0, 20, 0}, {0, 20, 0});
  EXPECT_EQ(say("//gxschemplace row"), "placed Gravix schematic row at (0,20,0)");
  EXPECT_EQ(letters({{0, 20, 0}, {2, 20, 0}}), "A.C");
}

TEST_F(Editing, ScriptsReachTheEditorTheEngineAndTheSavedFields) {
  lay_row();
  // The first script sets a and b as globals, and the next four read them, as does the flip
  // further down. a is position 1, the C at x 2, which is why a radius of 1 around it takes in
  // (3,11,0).
  const char* kScripts[] = {
      "default.wikki_mana.ann = 12 a, b = terramold.pos1.ann, terramold.pos2.ann assert(terramold.volume(a, b) == 3)",
      "local text, n = terramold.serialize(a, b) assert(terramold.deserialize({x=0, y=11, z=0}, text) == n)",
      "assert(terramold.valueversion('7:') == 0 and terramold.metaload(a, '../x') == 0)",
      "local meta = gravix.get_meta(a) meta:set_int('n', 4) assert(meta:to_table().fields.n == '4')",
      "local h = terramold.manip_helpers local buffer, area = h.init_radius(a, 1) local data = h.get_empty_data(area) "
      "data[area:index({x=3, y=11, z=0})] = gravix.get_content_id('test:A') h.finish(buffer, data)",
      "local y, d = terramold.raytrace({x=.5, y=.5, z=.5}, {x=1, y=1, z=0}, "
      "function(cell, last, d) if d > 0 then return cell.y, d end end) assert(y == 1 and d == .5)",
  };
  for (const char* code : kScripts) EXPECT_EQ(say(cat("//skrit ", code)), "code successfully executed") << code;
  EXPECT_EQ(world.default_().wikki_mana.get("ann"), 12);
  // A, B and C come from the second script's deserialize, the last A from the fifth script's
  // buffer. Finishing with otherwise empty data thus leaves the nodes around it alone.
  EXPECT_EQ(letters({{0, 11, 0}, {3, 11, 0}}), "ABCA");
  EXPECT_THAT(world.log_lines(), Contains("terramold.metaload() is deprecated.  Use terramold.load() instead."));

  // The nodes are visited with x rising, and an error does not undo earlier work: x 0 and 1 are
  // already air when the script stops at 2.
  EXPECT_THAT(say("//lt if pos.x == 2 then error('stop') end gravix.set_node(pos, {name = 'air'})"), HasSubstr("stop"));
  EXPECT_EQ(letters({{0, 10, 0}, {2, 10, 0}}), "..C");
  EXPECT_THAT(say("//l terramold.flip(a, b, 'w')"), HasSubstr("Axis must be x, y, or z!"));

  // ann keeps her grants; the command goes by the setting as it stands when it runs, so the change
  // takes effect at once.
  world.engine().settings.set("name", "bob");
  EXPECT_EQ(say("//l print(1)"), "this command can only be run by the server administrator");
}

// What a script loads stays loaded for some seconds after it has ended, so it counts toward the script's limits.
TEST_F(Editing, AScriptThatLoadsFarLandEndsWithinItsLimits) {
  const std::size_t before = world.map().loaded_blocks();
  EXPECT_EQ(say("//skrit for i=1,40 do terramold.keep_loaded({x=i*400,y=-80,z=3000},{x=i*400+239,y=159,z=3239}) end"),
            "code error: line 1: the script ran for too long");
  // All 40 calls would load at least 40 * 3375 = 135000 blocks. The bound here is 50625, so the
  // script must be stopped well before its end.
  EXPECT_LT(world.map().loaded_blocks(), before + 15 * 3375);  // each call loads 15^3 blocks
  world.step(31);
  EXPECT_LT(world.map().loaded_blocks(), before + 100);
}

// The map loads and buffers whole blocks, so the limit counts what the blocks that a region touches hold.
TEST_F(Editing, TheSizeLimitSaysThatItCountsWholeMapBlocks) {
  struct Case {
    const char* corners;
    const char* held;
  };
  // The first box has exactly 400^3 nodes, but y from -200 to 199 touches 26 blocks: 25 * 26 * 25
  // * 4096 = 66560000. The second has just 8000000 nodes, but x -1 and 0 lie in different blocks:
  // 2 * 250 * 63 * 4096 = 129024000.
  for (const auto& [corners, held] : {Case{"{x=0, y=-200, z=0}, {x=399, y=199, z=399}", "66560000"},  // 64,000,000
                                      Case{"{x=-1, y=0, z=0}, {x=0, y=3999, z=999}", "129024000"}}) {
    EXPECT_EQ(say(cat("//skrit terramold.set(", corners, ", 'test:A')")),
              cat("code error: line 1: the region is too large: its map blocks (16 nodes a side) hold ", held,
                  " nodes, and at most 64000000 can be edited at once"));
    // The origin lies in both boxes, so air here shows that the refusal comes before anything is
    // written.
    EXPECT_EQ(world.node({0, 0, 0}), "air");
  }
}

}  // namespace
}  // namespace hollowdeep::terramold
