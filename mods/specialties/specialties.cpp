/*
 * Books skill experience and shows it to the player. Gains that come through the changeXP service
 * and prices from the shop both end in changeXP(), which scales the amount, adds it to the skill
 * and to the total, and redraws the level bar and the inventory screen. welcome() has to load a
 * joining player's record first, because changeXP() does nothing without one.
 */
#include "mods/specialties/specialties.h"

#include "mods/default/crafting/item_rows.h"
#include "mods/default/forms/inventory_screens.h"
#include "mods/default/player/language.h"
#include "mods/specialties/shop.h"

namespace hollowdeep::specialties {
namespace {

constexpr ItemRow kXpBall{
    "specialties:xp_ball", "XP points", "specialties_xp.png", {{"xp", 1}, {"not_in_creative_inventory", 1}}};

bool is_unlocked(const Default& d, PlayerName player, Skill skill) {
  return has_got(d, player, cat(skill_name(skill), "_spec"));
}

void show_level(const Default& d, Player& player) {
  const std::optional<PlayerLevel> level = d.services.get_player_level(player);
  const ExperienceHud ids = d.everyhud.get(player).xp;
  HudElement *bar = player.hud.find(ids.b), *number = player.hud.find(ids.t);
  if (!level || !bar || !number) return;
  // lowpart gets the share that is still missing: 70 for a player at 30 percent.
  bar->text = cat("huds_xpbar_a.png^[lowpart:", 100 - level->percent, ":huds_xpbar_b.png^[transformFY");
  number->text = cat(level->level);
}

void show_balances(const Default& d, Player& player, const Balances& balances) {
  Form form = get_default_fs(d, player);
  int shown = 0;
  for (const SkillRow& row : skills) {
    const double* balance = find_in(balances, skill_name(row.skill));
    // The counter rises only for a skill that is shown, so locked ones leave no gap: the first
    // button is at 1.95, the second at 2.9.
    if (balance && is_unlocked(d, player, row.skill))
      form.button({-4, ++shown * 0.95 + 1, 4, 1}, "", cat(text_for(d, player, row.title), ": ", *balance));
  }
  player.inventory_form = form.text();
}

}  // namespace

Specialties::Specialties(Engine& engine, Default& default_)
    : players(engine), default_(default_), shop_(std::make_unique<Shop>(default_, *this)) {
  register_item(engine, item_from(kXpBall));
  // The service keeps a plain pointer to this object, which must therefore outlive its callers.
  default_.services.changeXP = std::bind_front(&Specialties::changeXP, this);
  engine.hooks.join.add([this](Player& player) { welcome(player); });
  engine.log.print("[OK] Specialties (kelverd's version) loaded");
}

// Defined here because the header only declares Shop, and unique_ptr needs the full type to delete
// it.
Specialties::~Specialties() = default;

bool Specialties::changeXP(PlayerName name, Skill skill, double amount) {
  Balances* balances = players.find(name);
  if (!balances) return false;

  const auto unlocked = [&](Skill which) { return is_unlocked(default_, name, which); };
  const bool applies = unlocked(skill);
  // With three of six skills unlocked, 10 becomes 20; with all six it stays 10. A locked skill
  // gives 0 without dividing.
  const double change = applies ? amount * total_skills_count / double(std::ranges::count_if(kSkills, unlocked)) : 0;
  (*balances)[std::string(skill_name(skill))] += change;
  (*balances)[std::string(kTotalKey)] += change;

  // A player who is not in the world still has the change booked; only the display is left out.
  if (Player* player = default_.engine.objects.player(name.view())) {
    show_level(default_, *player);
    show_balances(default_, *player, *balances);
  }
  return applies;
}

void Specialties::welcome(Player& player) {
  // These one-slot lists carry the names under which the shop looks for the tools.
  for (const SkillRow& row : skills)
    if (!row.tool.empty()) player.inventory.set_size(row.tool, 1);
  player.inventory.set_size("transferslotleft", 1);
  player.inventory.set_size("transferslotright", 1);
  player.inventory.set_size("transfergrid", 9);

  players.readXP(player);
  // A change of 0 alters no balance but draws the bar and the screen for the first time.
  changeXP(player, Skill::builder, 0);
}

}  // namespace hollowdeep::specialties
