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

constexpr int kAround = 8;        // how far from the origin's column she may be set instead
constexpr int kHeights = 16;      // above and below the origin's surface, where a column's own surface is looked for
constexpr int kOpenSky = 64;      // how far over that a column is looked down from: its surface is what is seen first
constexpr double kDeepest = 256;  // how far her drop is followed: as deep as any surface that is looked for

constexpr double kFreeDrop = 3;  // a drop no longer than this costs nothing

// Whether she, let go at `over`, comes to rest unhurt. She is not swimming: she reads her thanks. Her drop is forgiven
// only until she passes something on the way down (a torch, a rail or snow over a shaft), from where it is measured
// again: what is left of it from there must cost nothing (webs on the floor of a pit are no harm; a torch over a
// shaft is).
bool settles_unhurt(const Default& d, const Player& rescuer, Vec3 over) {
  const Footing& footing = d.engine.objects.footing();
  const Box& body = rescuer.body().box;
  const std::optional<Vec3> rest = footing.rest(body, over, kDeepest, false);
  if (!rest || !footing.unhurt(body, *rest)) return false;
  if (over.y - rest->y <= kFreeDrop) return true;
  for (NodePos at = node_at(over); at.y > node_at(*rest).y; at = at.below())
    if (d.engine.map.get(at).id != kAir) return at.y + 0.5 - rest->y <= kFreeDrop;
  return true;
}

// Two nodes over the surface of the origin's column, as `findapos` finds it; where she would come to rest hurt there
// (in lava or fire, on a cactus, at the bottom of a sea) or under a roof, two nodes over the surface of the nearest
// column around it where she would not, of those whose surface lies near the origin's. None where no place near is
// such.
std::optional<Vec3> place_to_set_down(Default& d, const Player& rescuer) {
  const Vec3 over = d.services.findapos({});
  Map& map = d.engine.map;
  const NodePos feet = node_at(over).below();
  const NodePos sky = feet.above(kHeights + kOpenSky);
  map.load(Area{feet, sky});
  if (!map.sight_blocker(sky, feet) && settles_unhurt(d, rescuer, over)) return over;
  const int surface = int(std::floor(over.y)) - 2;
  map.load(Area{{-kAround, surface - kHeights, -kAround}, {kAround, surface + kHeights + kOpenSky, kAround}});
  std::vector<NodePos> columns;
  for (int x = -kAround; x <= kAround; ++x)
    for (int z = -kAround; z <= kAround; ++z) columns.push_back({x, surface, z});
  std::ranges::stable_sort(columns, {}, [](NodePos c) { return c.x * c.x + c.z * c.z; });
  for (const NodePos column : columns) {
    // Looked down on from high over it, so that a column whose top stands higher (a cliff, a tower, a roof over
    // another's room) gives that top, which is too high: she is never set into a hill or under someone's roof.
    const std::optional<NodePos> top = map.sight_blocker(column.above(kHeights + kOpenSky), column.below(kHeights));
    if (!top || top->y > surface + kHeights) continue;
    const Vec3 there{double(top->x), top->y + 2.0, double(top->z)};
    if (settles_unhurt(d, rescuer, there)) return there;
  }
  return std::nullopt;
}

void rescue(Default& d, Player& rescuer) {
  // Set into lava, she would be saved only to die: she stays where she is, and is told why.
  const std::optional<Vec3> there = place_to_set_down(d, rescuer);
  if (!there) {
    rescuer.quiet_outcome = "there is no safe place near the spawn";
    return tell(d, rescuer,
                {.en = "Wikki finds no safe place near the spawn to set you down.",
                 .ru = "Викки не находит безопасного места у точки появления."});
  }
  if (!rescuer.set_pos(*there)) return;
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
