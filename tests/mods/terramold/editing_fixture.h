#pragma once

#include "tests/support/test_world.h"

namespace hollowdeep::terramold {

// Ann is the administrator, and edits in the air at y 10.
struct Editing : testing::Test {
  explicit Editing(NameMap<std::string> settings = {{"name", "ann"}})
      : world({.settings = std::move(settings), .on_disk = true}) {
    ann.grant("terramold");
    ann.grant("server");
    for (const char* letter : {"A", "B", "C"}) world.engine().items.register_node(cat("test:", letter), {});
  }

  // The replies without their prefix, joined by "|".
  std::string heard() { return replace_all(join(ann.take_chat(), "|"), "Terramold -!- ", ""); }
  std::string say(std::string_view command) {
    ann.take_chat();
    ann.say(command);
    return heard();
  }

  void select(NodePos first, NodePos second) {
    say(cat("//fp set1 ", first.x, " ", first.y, " ", first.z));
    say(cat("//fp set2 ", second.x, " ", second.y, " ", second.z));
  }

  // A B C from (0,10,0) along x, selected, in cleared air.
  void lay_row() {
    world.fill({{-8, 10, -8}, {8, 10, 8}}, "air");
    for (int x = 0; x < 3; ++x) world.set({x, 10, 0}, cat("test:", char('A' + x)));
    select({2, 10, 0}, {0, 10, 0});
  }

  // A letter for each node of the area, "." for air.
  std::string letters(const Area& area) {
    std::string text;
    for (const NodePos pos : area) text += world.node(pos) == "air" ? '.' : world.node(pos).back();
    return text;
  }

  TestWorld world;
  TestPlayer ann = world.join("ann");
};

}  // namespace hollowdeep::terramold
