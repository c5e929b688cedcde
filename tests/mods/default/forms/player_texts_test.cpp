/*
 * Types awkward text into the places where players can leave some, and checks both what the world
 * stores and what another screen shows. A table of texts pairs each input with its expected
 * one-line and several-line form. One test sends every text through the ordinary forms, a second
 * puts raw text straight into the stored data and looks at the display alone, and a third sends
 * overlong fields to forms that have buttons only. Control and direction characters must vanish,
 * broken UTF-8 must turn into replacement marks, and letters of any script must stay.
 */
#include "engine/server/text_limits.h"
#include "mods/default/containers/owned_chests.h"
#include "mods/default/default.h"
#include "tests/support/test_world.h"

// What one player writes for others to read reaches them as letters and line breaks, wherever it comes in and
// wherever it is shown.
namespace hollowdeep {
namespace {

using namespace std::string_literals;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The expected texts differ only in line breaks: one_line drops them without putting a space in
// their place, so "a\r\nb" becomes "ab", while several_lines keeps a single "\n" for the pair.
// Broken bytes are replaced by sequence, so a stray \x9B followed by the cut-off \xE2\x80 gives
// two marks for three bytes.
struct Typed {
  std::string text, one_line, several_lines;
};

// Each kind of character, and what stays of it in a text of one line and in one of several.
const Typed kTexts[] = {
    {"hi\n\x1B[2J\u202E"
     "evil\a\0"s,
     "hi[2Jevil", "hi\n[2Jevil"},
    {"a\r\nb\u2066c\u2069\u202Ad\u202C", "abcd", "a\nbcd"},
    {"Привет, мир; ёж", "Привет, мир; ёж", "Привет, мир; ёж"},
    {R"(café "à" 'ñ' «Ü» [x])", R"(café "à" 'ñ' «Ü» [x])", R"(café "à" 'ñ' «Ü» [x])"},
    {"\U0001F389 \xC3( \x9B\xE2\x80", "\U0001F389 \uFFFD( \uFFFD\uFFFD", "\U0001F389 \uFFFD( \uFFFD\uFFFD"},
};

// Reads the value as the player's client would get it, by parsing the form. For a text list it is
// the first entry, and an empty list throws. A missing field comes back as a message, so that the
// comparison fails with the name of the field in it.
std::string input_value(const OpenForm& screen, std::string_view name) {
  for (const FormContents::Input& input : read_form(screen.text, screen.node).inputs)
    if (input.name == name)
      return input.kind == FormContents::Input::Kind::textlist ? input.entries.at(0) : input.value;
  return "no field " + std::string(name);
}

std::vector<std::string> waypoints(const Player& player) {
  std::vector<std::string> names;
  for (const auto& [id, element] : player.hud.elements())
    if (element.kind == HudElement::Kind::waypoint) names.push_back(element.name);
  return names;
}

// Bob writes, or ann for a screen that only its curator sees; each gives what is kept, then what is shown.
struct Places {
  // Nodes are placed against the one below, so that they end up at the spot itself. Bob names the
  // beacon and ann punches it, which shows that the name reaches a player who didn't write it. The
  // "no waypoint" text makes a missing waypoint fail the comparison instead of reading an empty
  // list.
  std::vector<std::string> beacon(const std::string& typed) {
    bob.place("default:beacon_off", kBeacon.below());
    bob.rightclick(kBeacon);
    bob.submit({{"proceed", ""}, {"warp_name", typed}});
    ann.punch(kBeacon);
    const std::vector<std::string> shown = waypoints(*ann);
    return {world.meta(kBeacon).get("infotext"), shown.empty() ? "no waypoint" : shown.back()};
  }
  std::vector<std::string> pad(const std::string& typed) {
    ann.place("default:teleport", kPad.below());
    ann.rightclick(kPad);
    ann.submit({{"proceed", ""}, {"teleport_pad_name", typed}});
    // The form is opened a second time, so the value comes from what was stored and not from what
    // was just typed.
    ann.rightclick(kPad);
    return {world.default_().teleport_pads["ann"].at(0).i, input_value(ann.screen(), "teleport_pad_name")};
  }
  std::vector<std::string> spawner(const std::string& typed) {
    ann.place("default:spawner", kSpawner.below());
    ann.rightclick(kSpawner);
    ann.submit({{"proceed", ""}, {"mob_name", typed}});
    ann.rightclick(kSpawner);
    // The meta holds this text escaped for forms, with "\[" for "[", so it is unescaped before it
    // is compared. The sign and the beacon keep theirs plain.
    return {unescape_form_text(world.meta(kSpawner).get("mob_to_spawn")), input_value(ann.screen(), "mob_name")};
  }
  std::vector<std::string> shared_chest(const std::string& typed) {
    ann.place("default:shared_chest", kChest.below());
    ann.rightclick(kChest);
    ann.submit({{"add", ""}, {"user", typed}});
    world.step();
    ann.close();
    ann.rightclick(kChest);
    const std::vector<std::string> users = shared_chest_users(world.meta(kChest));
    // The first user is read both from the meta and from the list on the reopened form. With no
    // user stored, the placeholder text fails the comparison.
    return {users.empty() ? "no user" : users.at(0), input_value(ann.screen(), "list")};
  }
  std::vector<std::string> sign(const std::string& typed) {
    bob.place("default:sign_wall", kSign.below());
    bob.rightclick(kSign);
    bob.submit({{"text", typed}});
    ann.rightclick(kSign);
    const std::string infotext = world.meta(kSign).get("infotext");
    // The infotext wraps the text in one character at each end, and substr cuts both off. All
    // three results, the stored text, the infotext and the field that ann sees, have to keep the
    // line breaks.
    return {world.meta(kSign).get("text"), infotext.substr(1, infotext.size() - 2), input_value(ann.screen(), "text")};
  }
  std::vector<std::string> event_note(const std::string& typed) {
    bob.place("default:event_node", kNote.below());
    bob.rightclick(kNote);
    bob.submit({{"confirm", ""}, {"event_message_eng", typed}});
    // Ann has to walk up to the node and time has to pass before its note opens on her screen; she
    // never clicks it. This is the one place that moves her.
    ann.go_to(kNote.centre());
    world.step(2.5);
    const FormContents note = read_form(ann.screen().text);
    return {unescape_form_text(world.meta(kNote).get("event_note_eng")),
            note.labels.empty() ? "no note" : note.labels.at(0).text};
  }

  static constexpr NodePos kBeacon{3, 0, 0}, kPad{-3, 0, 0}, kSpawner{0, 0, 3}, kChest{0, 0, -3}, kSign{3, 0, 3},
      kNote{-12, 0, -12};
  // The world is declared before the players because members are initialised in that order and
  // both join it.
  TestWorld world;
  TestPlayer ann = world.join("ann"), bob = world.join("bob");
};

TEST(PlayerTexts, EachPlaceKeepsAndShowsThemAsLettersAndLineBreaksAlone) {
  using Place = std::vector<std::string> (Places::*)(const std::string&);
  // Pointers to members let one loop drive all six places. The last column picks which of the two
  // expected texts applies to everything the place returns.
  const struct {
    const char* name;
    Place place;
    Lines lines;
  } places[] = {
      {"beacon", &Places::beacon, Lines::one},   {"pad", &Places::pad, Lines::one},
      {"spawner", &Places::spawner, Lines::one}, {"shared chest", &Places::shared_chest, Lines::one},
      {"sign", &Places::sign, Lines::several},   {"event node", &Places::event_note, Lines::several},
  };
  for (const auto& [text, one_line, several_lines] : kTexts) {
    // A new world for each text, because the places build on the same spots each time and read the
    // first pad or the first chest user.
    Places fresh;
    for (const auto& [name, place, lines] : places)
      EXPECT_THAT((fresh.*place)(text), Each(lines == Lines::one ? one_line : several_lines))
          << name << ": " << testing::PrintToString(text);
  }
}

// An older world kept texts as they were typed. They are shown clean all the same, and a waypoint of such a name still
// leaves the screen when its beacon is switched off.
TEST(PlayerTexts, WhatAnOlderWorldKeptIsShownAsLettersAndLineBreaksAlone) {
  const std::string kept =
                        "hi\n\x1B[2J\u202E"
                        "evil\a\0"s,
                    one_line = "hi[2Jevil", several_lines = "hi\n[2Jevil";
  // Needed for the two kinds of meta that are stored escaped. With the raw text, the "[" would not
  // be in the form those screens expect.
  const std::string kept_for_a_screen = replace_all(kept, "[", "\\[");  // as the meta of notes and spawners holds it
  constexpr NodePos kBeacon{3, 0, 0}, kPad{-3, 0, 0}, kSpawner{0, 0, 3}, kChest{0, 0, -3}, kSign{3, 0, 3},
      kNote{-12, 0, -12};
  // Kept on disk so that the restart further down has something to load.
  TestWorld world({.on_disk = true});
  TestPlayer ann = world.join("ann");

  ann.place("default:beacon_off", kBeacon.below());
  // Set behind the form's back and before the punch, as the beacon takes its name from here when
  // it is switched on.
  world.meta(kBeacon).set("infotext", kept);
  ann.punch(kBeacon);
  EXPECT_THAT(waypoints(*ann), ElementsAre(one_line));
  world.restart();
  world.join("ann");
  world.step(5);
  // The stored key is still the raw text after the restart, and just the waypoint's name is
  // cleaned. Switching the beacon off must therefore find the waypoint although the two differ.
  // Cleaning the key on load would break this line.
  EXPECT_THAT(world.default_().warps["ann"], ElementsAre(testing::Key(kept)));
  EXPECT_THAT(waypoints(*ann), ElementsAre(one_line));
  ann.punch(kBeacon);
  EXPECT_THAT(waypoints(*ann), IsEmpty());

  ann.place("default:teleport", kPad.below());
  world.default_().teleport_pads["ann"].at(0).i = kept;
  ann.rightclick(kPad);
  EXPECT_EQ(input_value(ann.screen(), "teleport_pad_name"), one_line);
  // The list puts the pad's position in front of the name, and the name has to be cleaned there as
  // well as in the field.
  EXPECT_EQ(input_value(ann.screen(), "teleports"), "(-3 0 0): " + one_line);

  ann.place("default:spawner", kSpawner.below());
  world.meta(kSpawner).set("mob_to_spawn", kept_for_a_screen);
  ann.rightclick(kSpawner);
  EXPECT_EQ(input_value(ann.screen(), "mob_name"), one_line);

  ann.place("default:shared_chest", kChest.below());
  // Goes straight to the stored list, past the form that would clean the name.
  set_shared_chest_users(world.meta(kChest), std::vector{kept});
  ann.rightclick(kChest);
  EXPECT_EQ(input_value(ann.screen(), "list"), one_line);

  ann.place("default:sign_wall", kSign.below());
  world.meta(kSign).set("text", kept);
  ann.rightclick(kSign);
  EXPECT_EQ(input_value(ann.screen(), "text"), several_lines);

  ann.place("default:event_node", kNote.below());
  world.meta(kNote).set("event_note_eng", kept_for_a_screen);
  ann.go_to(kNote.centre());
  world.step(2.5);
  // Exactly one label is expected, so a note split into a label for each line would fail.
  EXPECT_THAT(read_form(ann.screen().text).labels,
              ElementsAre(testing::Field(&FormContents::Label::text, several_lines)));
}

// The shop, Wikki and the rule book take buttons, and no text. A forged press whose text is longer than any field may
// be is left out before any of them hears of it, as a sign's or a beacon's field is; one of the longest text goes
// through.
TEST(PlayerTexts, TheShopWikkiAndTheRuleBookHearNoFieldLongerThanAnyField) {
  TestWorld world;
  TestPlayer ann = world.join("ann");
  Default& d = world.default_();
  // From here on, each of the three forms is given something that a button press visibly changes:
  // a worn pick, ectoplasm to turn into mana, and a rule book opened in ann's hand.
  d.got["ann"]["miner_spec"] = {};
  ann->inventory.set("pick", 1, "zutools:pick_iron 1 20000");
  d.got_wikki.set("ann");
  ann.forge("", {{"summon", ""}});
  ann.wield("ghosts:ectoplasm 12");
  // An assertion that stops the test, because the mana check below counts on all 12 having been
  // moved.
  ASSERT_EQ(ann.move({"main", 1}, detached_slot("wikki:ann", "summon_ecto")), 12);
  ann.wield("game_rules:rules");
  ann.use();
  // The button's name is taken from the open book, so the test doesn't depend on how the pages are
  // named.
  const std::string page = read_form(ann.screen().text).buttons.at(0).name;

  const auto shows_a_page = [&] {
    return std::ranges::count(read_form(ann.screen().text).buttons, "rules", &FormContents::Button::name) == 1;
  };
  // Each heard function looks at the live state when it is called: the pick's wear has left 20000,
  // the mana has reached 12, or the page shows a single "rules" button.
  const struct {
    const char* form;
    std::string field;
    std::function<bool()> heard;
  } presses[] = {
      {"specialties:spec", "healpick", [&] { return ann->inventory.get("pick", 1).wear != 20000; }},
      {"wikki_ann", "wikki_summon_ecto_btn", [&] { return d.wikki_mana.get("ann") == 12; }},
      {"rules", page, shows_a_page},
  };
  for (const auto& [form, field, heard] : presses) {
    // Empties the chat first, so that the refusal is the one message found afterwards.
    ann.take_chat();
    // The press that is one letter too long has to come first. Once the allowed one has gone
    // through, its effect stays, and heard could no longer tell a refused press from an accepted
    // one.
    ann.forge(form, {{field, std::string(kFieldLetters + 1, 'x')}});
    world.step(0.2);
    EXPECT_FALSE(heard()) << field;
    EXPECT_THAT(ann.take_chat(), ElementsAre(testing::HasSubstr("a field may have at most 4096 letters")));
    ann.forge(form, {{field, std::string(kFieldLetters, 'x')}});
    world.step(0.2);
    EXPECT_TRUE(heard()) << field;
  }
}

}  // namespace
}  // namespace hollowdeep
