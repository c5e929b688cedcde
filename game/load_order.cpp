#include "game/game.h"
#include "mods/ambience_by_morrow/ambience_by_morrow.h"
#include "mods/ampforge/ampforge.h"
#include "mods/ashgrove_tp/ashgrove_tp.h"
#include "mods/boats/boats.h"
#include "mods/breakdown/breakdown.h"
#include "mods/builtin_item/builtin_item.h"
#include "mods/cake/cake.h"
#include "mods/chatcommands/chatcommands.h"
#include "mods/compatibility/compatibility.h"
#include "mods/creative/creative.h"
#include "mods/default/default.h"
#include "mods/enchantment/enchantment.h"
#include "mods/exploration/exploration.h"
#include "mods/farming/farming.h"
#include "mods/fire/fire.h"
#include "mods/fishing/fishing.h"
#include "mods/flowers/flowers.h"
#include "mods/game_rules/game_rules.h"
#include "mods/ghosts/ghosts.h"
#include "mods/gravix_kill_mod/gravix_kill_mod.h"
#include "mods/gstone/gstone.h"
#include "mods/item_pickup/item_pickup.h"
#include "mods/jetpack/jetpack.h"
#include "mods/localization/localization.h"
#include "mods/nether/nether.h"
#include "mods/qor_tp/qor_tp.h"
#include "mods/quartz/quartz.h"
#include "mods/railrunner/railrunner.h"
#include "mods/recipedex/recipedex.h"
#include "mods/rodi/rodi.h"
#include "mods/ruzevavi/ruzevavi.h"
#include "mods/sethome/sethome.h"
#include "mods/specialties/specialties.h"
#include "mods/sponge/sponge.h"
#include "mods/terramold/terramold.h"
#include "mods/throwing/throwing.h"
#include "mods/tnt/tnt.h"
#include "mods/vessels/vessels.h"
#include "mods/whereis/whereis.h"
#include "mods/zuair/zuair.h"
#include "mods/zuarmour/zuarmour.h"
#include "mods/zubeds/zubeds.h"
#include "mods/zubucket/zubucket.h"
#include "mods/zudoors/zudoors.h"
#include "mods/zufeats/zufeats.h"
#include "mods/zuhunger/zuhunger.h"
#include "mods/zuitemnames/zuitemnames.h"
#include "mods/zupanes/zupanes.h"
#include "mods/zustairs/zustairs.h"
#include "mods/zutools/zutools.h"
#include "mods/zuvillages/zuvillages.h"
#include "mods/zuwool/zuwool.h"

namespace hollowdeep {

// Hooks run in the order they were added, and several units work from what was registered before them.
void Game::load_units() {
  // The base unit owns the shared table, and its hooks set a player up for everyone else's.
  Default* default_ = load<Default>("default");
  load<builtin_item::BuiltinItem>("builtin_item", default_);
  load<item_pickup::ItemPickup>("item_pickup", default_);

  // Hunger replaces the eat action, so it comes before every unit that makes foods.
  load<zuhunger::Zuhunger>("zuhunger", default_);

  // Block families and other building content.
  load<zuwool::Zuwool>("zuwool", default_);
  load<zubeds::Zubeds>("zubeds", default_);
  load<zupanes::Zupanes>("zupanes", default_);
  load<zustairs::Zustairs>("zustairs", default_);
  load<zubucket::Zubucket>("zubucket", default_);
  load<vessels::Vessels>("vessels", default_);
  load<sponge::Sponge>("sponge", default_);
  load<breakdown::Breakdown>("breakdown", default_);
  load<farming::Farming>("farming", default_);

  // Survival.
  load<zuair::Zuair>("zuair");
  load<zuarmour::Zuarmour>("zuarmour", default_);
  load<jetpack::Jetpack>("jetpack", default_);
  load<cake::Cake>("cake", default_);
  load<fishing::Fishing>("fishing", default_);
  load<ghosts::Ghosts>("ghosts", default_);

  // Circuits, doors and machines. The machines add an energy value to the signal dust.
  auto* gstone = load<gstone::Gstone>("gstone", default_);
  load<zudoors::Doors>("zudoors", default_, gstone);
  load<ampforge::Ampforge>("ampforge", default_);

  // Creatures, vehicles and explosives.
  load<fire::Fire>("fire", default_);
  load<boats::Boats>("boats", default_);
  load<railrunner::Railrunner>("railrunner", default_);
  auto* rodi = load<rodi::Rodi>("rodi", default_);
  load<tnt::Tnt>("tnt", default_, rodi);
  load<throwing::Throwing>("throwing", default_, rodi);

  // The world beyond the base unit's terrain.
  load<zuvillages::Villages>("zuvillages", default_);
  load<exploration::Exploration>("exploration", default_);
  load<nether::Nether>("nether", default_);
  load<quartz::Quartz>("quartz", default_);  // after the nether, whose rock holds its ore
  load<flowers::Flowers>("flowers", default_);

  // Editing and services. The editing pages must see a form before the creative inventory, or Back loses its page.
  load<terramold::Terramold>("terramold", default_);
  load<creative::Creative>("creative", default_);
  load<recipedex::Recipedex>("recipedex", default_);
  load<game_rules::GameRules>("game_rules", default_);
  load<ruzevavi::AdminTools>("ruzevavi", default_);
  load<gravix_kill_mod::KillCommands>("gravix_kill_mod", default_);
  load<sethome::SetHome>("sethome");
  load<whereis::Whereis>("whereis", default_);
  load<chatcommands::TimeCommand>("chatcommands", default_);
  load<ambience_by_morrow::Ambience>("ambience_by_morrow");
  load<qor_tp::QorTp>("qor_tp");
  load<ashgrove_tp::AshgroveTp>("ashgrove_tp");

  // The tool set rates the nodes that exist by now. A node registered below this line has no dig times or drops.
  load<zutools::Zutools>("zutools", default_);
  load<farming::Hoes>("hoes", default_);

  // Skills and enchanting copy the tools.
  load<zufeats::Zufeats>("zufeats", default_);
  auto* specialties = load<specialties::Specialties>("specialties", default_);
  load<enchantment::Enchantment>("enchantment", default_, specialties);

  // The aliases and the item names cover only what was registered before them.
  load<compatibility::Compatibility>("compatibility", default_);
  load<zuitemnames::ItemNames>("zuitemnames", default_);
  load<localization::Localization>("localization");
}

}  // namespace hollowdeep
