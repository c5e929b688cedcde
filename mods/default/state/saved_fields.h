#pragma once

#include "engine/base/binding.h"
#include "mods/default/default.h"

namespace hollowdeep {

// The one list that both writes and restores the save file, in file order.
template <class Table, class Visitor>
void visit_saved(Table& d, Visitor&& visit) {
  visit("statuses", d.statuses);
  visit("got_a_bible", d.got_a_bible);
  visit("lang", d.lang);
  visit("lang_shown", d.lang_shown);
  visit("warps", d.warps);
  visit("warps_data", d.warps_data);
  visit("got", d.got);
  visit("dug", d.dug);
  visit("placed", d.placed);
  visit("events", d.events);
  visit("crafted", d.crafted);
  visit("smelted", d.smelted);
  visit("closedf", d.closedf);
  visit("happened", d.happened);
  visit("isghost", d.isghost);
  visit("ghosts", d.ghosts);
  visit("ghosts4", d.ghosts4);
  visit("g_blocks_count", d.g_blocks_count);
  visit("ginvs", d.ginvs);
  visit("inv_size", d.inv_size);
  visit("ghosts_skin", d.ghosts_skin);
  visit("deaths_count", d.deaths_count);
  visit("ghosts_maxhp", d.ghosts_maxhp);
  visit("ghosts_rules", d.ghosts_rules);
  visit("aeons", d.aeons);
  visit("foodTickTimerMax", d.foodTickTimerMax);
  visit("food_level", d.food_level);
  visit("food_saturation", d.food_saturation);
  visit("food_exhaustion", d.food_exhaustion);
  visit("foodTickTimer", d.foodTickTimer);
  visit("walked_distance", d.walked_distance);
  visit("oldHPs", d.oldHPs);
  visit("oldpos", d.oldpos);
  visit("hunger_timers", d.hunger_timers);
  visit("sprinting", d.sprinting);
  visit("activity_states", d.activity_states);
  visit("max_drumsticks", d.max_drumsticks);
  visit("foodTickTimerMAX", d.foodTickTimerMAX);
  visit("max_exhaustion", d.max_exhaustion);
  visit("death_timer", d.death_timer);
  visit("beds", d.beds);
  visit("in_bed", d.in_bed);
  visit("player_model", d.player_model);
  visit("player_textures", d.player_textures);
  visit("player_physics", d.player_physics);
  visit("got_wikki", d.got_wikki);
  visit("player_status", d.player_status);
  visit("player_vw", d.player_vw);
  visit("everyhud", d.everyhud);
  visit("player_attached", d.player_attached);
  visit("poses", d.poses);
  visit("gtimer", d.gtimer);
  visit("wikki_mana", d.wikki_mana);
  visit("savedata_delta", d.savedata_delta);
  visit("savedata_timer", d.savedata_timer);
  visit("armour_buffs_counter", d.armour_buffs_counter);
  visit("player_anim", d.player_anim);
  visit("player_sneak", d.player_sneak);
  visit("teleport_pads", d.teleport_pads);
  visit("triggered", d.triggered);
  visit("day", d.day);
  visit("timeofday", d.timeofday);
  visit("moonphase", d.moonphase);
  visit("moontimer", d.moontimer);
  visit("month", d.month);
  visit("year", d.year);
  visit("blood_moon", d.blood_moon);
  visit("event_nodes", d.event_nodes);
  visit("immortal_testers", d.immortal_testers);
}

}  // namespace hollowdeep

// How the saved types that have no `visit_fields` are written.
namespace hollowdeep::notation {

template <class T>
struct Binding<PerPlayer<T>> {
  static Value encode(const PerPlayer<T>& from) { return notation::encode(from.entries); }
  static bool decode(const Value& value, PerPlayer<T>& into) { return notation::decode(value, into.entries); }
};

template <>
struct Binding<PlayerFlags> {
  static Value encode(const PlayerFlags& from);
  static bool decode(const Value& value, PlayerFlags& into);
};

template <>
struct Binding<NumericFlags> : Binding<PlayerFlags> {
  static Value encode(const NumericFlags& from);
};

// True, or the tally.
template <>
struct Binding<Reached> {
  static Value encode(const Reached& from);
  static bool decode(const Value& value, Reached& into);
};

template <>
struct Binding<Physics> {
  static Value encode(const Physics& from);
  static bool decode(const Value& value, Physics& into);
};

// Only the flags that are set.
template <>
struct Binding<ActivityStates> {
  static Value encode(const ActivityStates& from);
  static bool decode(const Value& value, ActivityStates& into);
};

// Older files have holes where pads were dug up.
template <>
struct Binding<std::vector<TeleportPad>> {
  static Value encode(const std::vector<TeleportPad>& from);
  static bool decode(const Value& value, std::vector<TeleportPad>& into);
};

}  // namespace hollowdeep::notation
