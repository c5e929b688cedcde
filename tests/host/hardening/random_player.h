/*
 * Declares a seeded source of console lines, which a caller fetches in batches and runs in order.
 * Each batch is made from the stage as it stands, so it should be run before the next is asked
 * for.
 */
#pragma once

#include "host/console.h"

namespace hollowdeep {

// Makes up console commands. It keeps to a few nodes around one spot, so that whatever it builds meets everything else.
class RandomPlayer {
 public:
  using Lines = std::vector<std::string>;

  RandomPlayer(std::uint64_t seed, NodePos arena) : random_(seed), arena_(arena) {}

  Lines next(Stage& stage);

 private:
  struct Habit {
    int weight;
    Lines (RandomPlayer::*act)(Stage&);
  };

  Lines use_an_item(Stage& stage);
  Lines work_a_node(Stage& stage);
  Lines visit_a_node(Stage& stage);
  Lines meet_an_object(Stage& stage);
  Lines answer_the_screen(Stage& stage);
  Lines forge_a_form(Stage& stage);
  Lines move_items(Stage& stage);
  Lines craft_something(Stage& stage);
  Lines type_a_command(Stage& stage);
  Lines move_about(Stage& stage);
  Lines come_or_go(Stage& stage);
  Lines tend_the_world(Stage& stage);
  Lines look_around(Stage& stage);
  Lines wait(Stage& stage);

  std::string place(int reach = 3);
  std::string target();
  std::string stack(Stage& stage);
  std::string slot(Stage& stage);
  std::string text();
  // All the choices are built before one is picked, so those left out use up random draws too.
  std::string one_of(std::initializer_list<std::string_view> choices) { return std::string(random_.pick(choices)); }

  Random random_;
  NodePos arena_;
  // Each starts with one entry, so that a pick works before any screen was met.
  std::vector<std::string> forms_seen_{""}, fields_seen_{"quit"};
};

}  // namespace hollowdeep
