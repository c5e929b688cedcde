/*
 * Builds forms in code and compares the resulting text, then feeds form text to the reader and
 * checks which labels, inputs, buttons and slots come out. The player text case joins both halves,
 * so escaping on the writing side has to match unescaping on the reading side.
 */
#include <gmock/gmock.h>

#include "engine/client/form_reader.h"

namespace hollowdeep {
namespace {

using testing::ElementsAre;
using Kind = InventoryLocation::Kind;

TEST(Form, WritesTheFormLanguage) {
  Form form(9, 8.5, true);
  // Numbers come out short: 0.1 + 0.2 is written as 0.3 and -0.0 as 0.
  form.bgcolor("#333333")
      .list(kOwnInventory, "main", {0, 4.2, 9, 3}, 9)
      .list(node_inventory({1, -2, 3}), "src", {0.1 + 0.2, -0.0})
      .image_button({1, 0}, "a.png", "go", "", Form::ButtonLook{.border = false});
  EXPECT_EQ(form.text(),
            "size[9,8.5,true]bgcolor[#333333;false]list[current_player;main;0,4.2;9,3;9]"
            "list[nodemeta:1,-2,3;src;0.3,0;1,1;]image_button[1,0;1,1;a.png;go;;false;false]");
}

TEST(Form, PlayerTextCannotBreakOutOfItsElement) {
  // Holds the separators of the form language and ends in a backslash, which would swallow the
  // closing bracket if left unescaped.
  const std::string text = "a\\];button[0,0;1,1;evil;x],\\";
  const std::vector<std::string> entries{"plain", text};
  Form form(5, 5);
  form.label({}, text).field(text, text, text).dropdown({}, 2, "pick", entries, 2).button_exit({}, "ok", text);
  form.tooltip("ok", text).list(detached_inventory(text), "main", {});

  const FormContents read = read_form(form.text());
  EXPECT_EQ(read.labels.at(0).text, text);
  EXPECT_EQ(read.inputs.at(0).name, text);
  EXPECT_EQ(read.inputs.at(0).value, text);
  EXPECT_EQ(read.inputs.at(1).entries, entries);
  EXPECT_EQ(read.inputs.at(1).value, text);
  EXPECT_EQ(read.tooltips.at("ok"), text);
  EXPECT_EQ(read.slots.at(0).location.name, text);
  ASSERT_EQ(read.buttons.size(), 1u);
  EXPECT_TRUE(read.buttons[0].exits);
}

TEST(FormReader, ShowsOnlyTheSlotsThatAListCovers) {
  const std::string text = "list[current_player;craft;5,1;2,1;1]\nlist[current_name;fuel;0,0;1,1;]";
  const FormContents read = read_form(text, NodePos{1, 2, 3});
  std::vector<int> shown;
  // The list starts at index 1 counted from 0 and is two slots wide, so it covers slots 2 and 3
  // counted from 1.
  for (int slot = 0; slot < 10; ++slot)
    if (read.shows({}, "craft", slot)) shown.push_back(slot);
  EXPECT_THAT(shown, ElementsAre(2, 3));
  EXPECT_TRUE(read.shows({Kind::node, {1, 2, 3}}, "fuel", 1));
  EXPECT_FALSE(read.shows({Kind::node, {0, 0, 0}}, "fuel", 1));
  // With no node position given, current_name refers to nothing and its list is dropped.
  EXPECT_EQ(read_form(text).slots.size(), 1u);
}

TEST(FormReader, SkipsWhatIsMalformed) {
  const FormContents read = read_form(
      "]]junk]button[0,0]list[current_player;main;0,0;nan,1;]list[nodemeta:1,2;main;0,0;1,1;]label[x;no]"
      "list[current_player;big;0,0;1e99,1e99;]dropdown[0,0;1;d;a,b;9]textarea[0,0;1,1;;;read me]label[0,0;cut off\\");
  EXPECT_TRUE(read.buttons.empty());
  ASSERT_EQ(read.slots.size(), 1u);
  // A huge size is kept as a list, while a nan size drops it.
  EXPECT_TRUE(read.shows({}, "big", 5000));
  // Entry 9 of two entries selects nothing.
  EXPECT_EQ(read.inputs.at(0).value, "");
  ASSERT_EQ(read.labels.size(), 1u);
  EXPECT_EQ(read.labels[0].text, "read me");
}

}  // namespace
}  // namespace hollowdeep
