/*
 * Says which sounds belong to which surroundings and how often they start. Each row of kSoundLists
 * is drawn and played on its own, so rows with the same setting can sound together, as owls over
 * crickets at night.
 */
#pragma once

#include <string_view>

#include "engine/base/short_list.h"

namespace hollowdeep::ambience_by_morrow {

// When music is on it fits everywhere, and wading joins cave, day or night; the others exclude one
// another.
enum class Setting { cave, night, day, music, under_water, wading };

struct SoundList {
  struct Entry {
    std::string_view name;
    // The sound is stopped after this time, which frees its list for another draw.
    double seconds;
  };

  Setting fits;
  // The draw runs from 1 to 100, so 0 never starts and 100 starts at the first check that fits.
  int frequency;  // the chance in percent, each second, that it starts while it is silent
  ShortList<Entry, 7> entries;
  std::string_view on_stop{};  // played when a sound is cut off
  double gain = 1;
};

// A row's position is its index in each player's handles, so rows must be passed by reference and
// not as copies.
inline constexpr SoundList kSoundLists[] = {
    {Setting::cave, 5, {{"Bats_in_Cave", 5}}},
    {Setting::cave,
     100,
     {{"drippingwater_drip_a", 2},
      {"drippingwater_drip_b", 2},
      {"drippingwater_drip_c", 2},
      {"Single_Water_Droplet", 3},
      {"Spooky_Water_Drops", 7}}},
    {Setting::night, 10, {{"horned_owl", 3}, {"Wolves_Howling", 11}, {"ComboWind", 17}}},
    {Setting::night, 25, {{"Crickets_At_NightCombo", 69}}},
    {Setting::day, 5, {{"Best Cardinal Bird", 4}, {"craw", 3}, {"bluejay", 18}, {"ComboWind", 17}}},
    {Setting::day, 25, {{"robin2", 16}, {"birdsongnl", 12.5}, {"bird", 30}}},
    {Setting::music,
     1,
     {{"hollowtune", 273},
      {"music_1", 112},
      {"ambiance", 19},
      {"dark_ambiance", 46},
      {"eastern_feeling", 231},
      {"echos", 146},
      {"FoamOfTheSea", 110}},
     "",
     0.3},
    {Setting::under_water, 0, {{"dolphins", 6}, {"dolphins_screaming", 16.5}}},
    {Setting::under_water,
     100,
     {{"scuba1bubbles", 11},
      {"scuba1calm", 10},
      {"scuba1calm2", 8.5},
      {"scuba1interestingbubbles", 11},
      {"scuba1tubulentbubbles", 10.5}},
     "drowning_gasp"},
    {Setting::wading, 100, {{"Splash", 1.5}}},
};

}  // namespace hollowdeep::ambience_by_morrow
