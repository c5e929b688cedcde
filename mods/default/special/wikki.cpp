#include "mods/default/blocks/node_rows.h"
#include "mods/default/forms/pieces.h"
#include "mods/default/forms/summon.h"
#include "mods/default/player/fall_damage.h"
#include "mods/default/player/language.h"
#include "mods/default/special/special.h"

namespace hollowdeep {
namespace {

constexpr Text kThanks{
    .en = R"(You came for me! Thank you!
I thought I would never see the sky again.

My name is Wikki, and I am a summon.
Only a basic one, I'm afraid,
but from now on I will help you.

Look in your inventory: there is a new button.
Press it whenever you want to summon me.

Until I learn to do more,
I promise you good advice.)",
    .ru = R"(Спасибо, ты меня спасаешь!
Я уж думала, что больше не увижу неба.

Меня зовут Викки, и я саммон.
Правда, самый простой,
но теперь я буду тебе помогать.

Загляни в инвентарь: там новая кнопка.
Нажми её, когда захочешь меня призвать.

А пока я не научусь большему,
обещаю помогать советом.)",
};

Form thanks_screen(const Default& d, const Player& rescuer) {
  return Frame(9, 8.5, true)
      .form()
      .append(wikki_portrait())
      .read_only_text({0.2, 0, 8.6, 9}, "wikki_saved", text_for(d, rescuer, kThanks), 16, "#ffffff")
      .button_exit({4, 7.8, 4, 1}, "confirm", text_for(d, rescuer, {.en = "Proceed", .ru = "Продолжить"}));
}

void rescue(Default& d, Player& rescuer) {
  if (!rescuer.set_pos(d.services.findapos({}))) return;
  // Where the search found no surface she may have far to fall, and a rescue hurts nobody.
  end_fall(d, rescuer);
  rescuer.show_form("wikki_saved", thanks_screen(d, rescuer));
  d.got_wikki.set(rescuer);
  d.services.changeXP(rescuer, Skill::builder,
                      0);  // rebuilds the inventory page, with the summon button her thanks name
}

}  // namespace

void register_wikki(Default& d) {
  NodeDef def = node_from({"default:wikki", "Wikki", {"summons_wikki.png"}, cracky(3000), 0, {}, kNoDrop});
  def.drawtype = Drawtype::mesh;
  def.mesh = "wikki.obj";
  def.node_box.fixed = def.selection_box.fixed = {{{-1.5, -0.5, -0.5}, {0.5, 1.5, 0.5}}};
  def.param2 = Param2::facedir;
  def.light_passes = true;
  def.light_source = 3;
  def.on_rightclick = [&d](NodePos, Node, Player& clicker, ItemStack&) { rescue(d, clicker); };
  register_node(d.engine, def);
}

}  // namespace hollowdeep
