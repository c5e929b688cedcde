#pragma once

#include "mods/specialties/skills.h"
#include "mods/specialties/specialties.h"

namespace hollowdeep::specialties {

// The screen of /spec, with a page for each skill that has something to sell. It sells on credit.
class Shop {
 public:
  Shop(Default& default_, Specialties& specialties);  // registers the special tools too
  Shop(const Shop&) = delete;

 private:
  struct Offer {
    std::string field, caption;
    std::function<bool(Player&)> buy;  // true shows the page again
  };
  struct Page {
    const SkillRow& row;
    std::vector<Offer> offers;
  };

  std::vector<Offer> tool_offers(const SkillRow& row);
  std::vector<Offer> builder_offers();
  void show(Player& player, const Page* page = nullptr) const;
  void answer(Player& player, const Fields& fields) const;

  bool pay(Player& player, Skill skill, int price);
  // Exchanges the tool in the skill's slot for what `improve` makes of it, if that is anything.
  bool rework(Player& player, const SkillRow& row, int price, const std::function<ItemStack(ItemStack)>& improve);
  void lend_fly(const Player& player);

  Default& default_;
  Engine& engine_ = default_.engine;
  Specialties& specialties_;
  const NameMap<std::string> upgradeTree_;
  std::vector<Page> pages_;
  PerPlayer<int> running_fly_loans_;
};

}  // namespace hollowdeep::specialties
