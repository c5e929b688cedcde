#pragma once

#include <span>
#include <string_view>

#include "engine/base/short_list.h"

namespace hollowdeep::terramold {

// What a player has typed or chosen. Several pages share one, so a name typed on one page shows on the others.
enum Setting {
  gui_nodename1,
  gui_nodename2,
  gui_axis1,
  gui_axis2,
  gui_distance1,
  gui_distance2,
  gui_distance3,
  gui_count1,
  gui_count2,
  gui_count3,
  gui_angle,
  gui_filename,
  gui_code,
  gui_formspec,
};

inline constexpr std::string_view kDefaultSettings[] = {
    "Cobblestone",
    "Stone",
    "?",
    "x",
    "10",
    "5",
    "2",
    "3",
    "6",
    "4",
    "90",
    "building",
    R"(gravix.chat_send_player("singleplayer", "Hello, world!"))",
    "size[5,5]\nlabel[0,0;Hello, world!]",
};

// Every identifier and field name here follows "terramold_gui_".
struct PageRow {
  struct Input {
    Setting setting;
    std::string_view field, label{};
    std::string_view search{};  // the button of a node's name
  };
  struct Button {
    std::string_view field, label, command;
  };

  std::string_view identifier, name;
  ShortList<Input, 4> inputs;        // from top to bottom
  ShortList<Setting, 4> parameters;  // in the order that the commands want them
  ShortList<Button, 4> buttons;      // a page without inputs runs the command of its one button at once
};

std::span<const PageRow> page_rows();

}  // namespace hollowdeep::terramold
