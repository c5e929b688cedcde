#pragma once

#include "engine/server/engine.h"
#include "mods/default/constants.h"
#include "mods/default/forms/submission.h"
#include "mods/default/state/buffs.h"
#include "mods/default/state/can_dig.h"
#include "mods/default/state/records.h"
#include "mods/default/state/services.h"

namespace hollowdeep {

// The base unit, and the state that all units share. They read and write it in place and keep no copies. Its behaviour
// is free functions that take it, in the folders beside this file. state/saved_fields.h lists what survives a restart.
struct Default {
  explicit Default(Engine& engine);
  Default(const Default&) = delete;
  ~Default();

  Engine& engine;
  Services services;
  FormBranches form_branches;

  // Clocks, in seconds
  double global_timer = 0;  // since start-up
  double savedata_timer = 0, savedata_delta = 10;
  double armour_buffs_counter = 0;

  // Players
  PerPlayer<Status> statuses;
  PerPlayer<std::string> lang;
  PlayerFlags lang_shown;
  PerPlayer<double> gtimer;               // seconds since the join
  PerPlayer<Physics> player_physics;      // changed through ph_override alone
  PerPlayer<PhysicsBonus> physics_bonus;  // through set_physics_bonus alone
  PerPlayer<double> player_vw;            // nodes fallen since leaving the ground
  PerPlayer<double> fall_to_edge;         // of those, before an edge came within a node under her, over air
  PerPlayer<FallMarks> fall_marks;        // of those, before her feet came down into each of the lowest nodes
  PlayerFlags fall_ended;                 // by a death or a rescue, while the body falls on to the ground
  PerPlayer<EveryHud> everyhud;
  PerPlayer<int> player_inv_widths;
  PlayerFlags immortal;          // held at full HP
  PlayerFlags immortal_testers;  // take no fall damage
  PlayerFlags got_a_bible;
  Vec3 spawn_pos;

  // Models, by wearer key
  NameMap<PlayerModel> player_models;
  double animation_blend = 0;
  PerPlayer<std::string> player_model, player_anim;
  PerPlayer<std::vector<std::string>> player_textures;
  PerPlayer<bool> player_sneak;
  PlayerFlags player_attached;  // something else animates these

  // Beds
  PerPlayer<std::vector<NodePos>> beds;
  PlayerFlags in_bed, has_to_wake_up;
  double skip_night_timer = 0;
  bool wished_good_night = false;

  // Wikki
  PlayerFlags got_wikki;
  PerPlayer<double> wikki_mana;

  // Special nodes
  PerPlayer<NameMap<int>> warps;  // beacon name to HUD id
  PerPlayer<NameMap<Waypoint>> warps_data;
  PerPlayer<std::vector<TeleportPad>> teleport_pads;
  PerPlayer<NameMap<int>> event_nodes;  // the serialized positions whose note was shown, each to 1

  // Ghosts
  NumericFlags ghosts;   // from a death until alive again
  NumericFlags isghost;  // during the ghost life
  PlayerFlags ghosts2;   // the ghost HUD is shown
  PerPlayer<GhostHud> ghosts3;
  PlayerFlags ghosts4;      // asked not to be offered the choice again
  PlayerFlags upd_physics;  // the ghost modifiers are applied
  PerPlayer<Vec3> bdeathpos, poses;
  PerPlayer<int> g_blocks_count, deaths_count, inv_size;
  PerPlayer<GhostMaxHp> ghosts_maxhp;
  PerPlayer<std::string> ghosts_skin;
  PerPlayer<NameMap<std::vector<std::string>>> ginvs;  // the ghost store: list name to item strings
  bool savedata_changed = false;                       // a ghost store differs from `ginvs`

  // Hunger
  double max_drumsticks = 20, foodTickTimerMAX = 5, max_exhaustion = 4;
  PerPlayer<double> food_level, food_saturation, food_exhaustion;
  PerPlayer<double> foodTickTimer, foodTickTimerMax, death_timer, hunger_timers;
  PerPlayer<double> walked_distance;
  PerPlayer<int> oldHPs;
  PerPlayer<Vec3> oldpos;  // in the last step
  PlayerFlags jumped;      // in the air
  PlayerFlags sprinting, need_to_update_sprinting_ph;
  PerPlayer<SprintKeys> sprinting_trg;
  PerPlayer<ActivityStates> activity_states;
  PerPlayer<int> hungerhud, hungerhudb, hearthud, hearthudb;

  // Armour, by wearer key
  Buffs buffs;
  PerPlayer<Groups> armgr;       // percent taken of `fleshy`, `metal` and `blast` damage
  PlayerFlags nowear;            // the next loss of HP wears no armour
  PlayerFlags ph_needto_update;  // buffs.speed waits to be applied
  PlayerFlags ph_override_t;     // it is applied

  // Achievements, boons and depth ranges
  NameMap<NameMap<Achievement>> ras;  // by trigger, then by name
  PerPlayer<NameMap<Reached>> got;
  PerPlayer<Counters> dug, placed, crafted, smelted, closedf, happened, triggered;
  NameMap<PlayerFlags> pchants;  // by boon and level: "Everlast 1"
  std::vector<std::string> glyphs;
  Aeons aeons;

  // Calendar
  int day = 1, month = 1, year = 1;
  double timeofday = 0, moontimer = 0;
  int moonphase = 0;
  bool blood_moon = false;

  // Items
  CanDig can_dig;
  const NodeSet reincarnators = engine.items.nodes({"ghosts:reincarnator"});
  // What a mechanism that works with nobody near takes for one: land that is not loaded, which may hide one. The
  // engine's searches find such land as "ignore".
  const NodeSet reincarnators_or_unloaded = engine.items.nodes({"ghosts:reincarnator", "ignore"});
  NameMap<std::string> registered_aliases;
  std::vector<std::string> inditems;  // what village chests draw from
  bool enable_item_pickup = true, enable_item_drop = true;

  // The engine's own actions, as they were before the game put its own in their place
  decltype(Actions::spawn_item) add_item;
  decltype(Actions::remove_node) remove_node;
  decltype(Actions::register_alias) register_alias;

  // Unused, but part of the save file
  PerPlayer<notation::Table> player_status;
  notation::Table events, ghosts_rules;
};

// Whether the player has reached an achievement or an event flag.
bool has_got(const Default& d, PlayerName player, std::string_view name);
// Whether a boon ("Everlast 1") acts for the player.
bool has_boon(const Default& d, PlayerName player, std::string_view boon);
// Starts a player's or a mob's status record afresh.
void init_status(Default& d, PlayerName wearer);

}  // namespace hollowdeep
