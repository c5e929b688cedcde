#include "mods/default/functions/positions.h"
#include "mods/gstone/parts.h"

namespace hollowdeep::gstone {
namespace {

constexpr int kSettings = 4;
constexpr double kDelayPerSetting = 0.1;

// In sixteenths of a node: the plate, the arrow, and the fixed stub with its head.
constexpr Box kFixedBoxes[] = {
    {{-8, -8, -8}, {8, -6, 8}}, {{-6, -6, 2}, {-5, -5, 7}},       {{-7, -6, 5}, {-6, -5, 6}},
    {{-5, -6, 5}, {-4, -5, 6}}, {{-8, -6, 4}, {-7, -5, 5}},       {{-4, -6, 4}, {-3, -5, 5}},
    {{-1, -6, 0}, {1, 0, 2}},   {{-1.5, 0, -0.5}, {1.5, 2, 2.5}},
};

struct Repeater {
  bool on;
  int setting;

  std::string_view state() const { return on ? "on" : "off"; }
  std::string id() const { return cat("gstone:repeater_", state(), "_", setting); }
};

NodeShape shape_for(double setting) {
  std::vector<Box> boxes(std::begin(kFixedBoxes), std::end(kFixedBoxes));
  boxes.push_back({{-1, -6, -setting - 2}, {1, 0, -setting}});
  boxes.push_back({{-1.5, 0, -setting - 2.5}, {1.5, 2, -setting + 0.5}});
  return boxes_in(16, boxes);
}

// The input is not read again when the delay ends, so even a short pulse gets through. A pulse that ended meanwhile
// told the repeater so before it switched, so it reads its input once more then, and a lever that fell off leaves
// nothing lit.
void follow_input(Gstone& gstone, Repeater repeater, ContentId switched, NodePos pos) {
  const Node node = gstone.engine.map.get(pos);
  const NodePos input[] = {-get_facedir_dir(node.param2)};
  if ((gstone.get_level(pos, input) > 0) == repeater.on) return;
  gstone.engine.after(kDelayPerSetting * (repeater.setting - 1), [=, &gstone] {
    if (!gstone.switch_form(pos, node.id, switched)) return;
    gstone.set_level(pos, repeater.on ? 0 : kFullLevel, true);
    gstone.update(pos);
  });
}

void register_repeater(Gstone& gstone, Repeater repeater) {
  Engine& engine = gstone.engine;
  const std::string id = repeater.id(), item = Repeater{false, 1}.id();
  const std::string top = cat("textures_gstone_repeater_", repeater.state(), "_5.png");
  const std::string side = cat("textures_gstone_repeater_", repeater.state(), "_1.png");

  NodeDef def =
      part_from({id, "", {top, "blocks_stones_common.png", side, side, side, side}, diggy(3000), 0, {kAttached}, item},
                Drawtype::nodebox, node_sound_stone_defaults());
  if (id != item) def.groups = def.groups.with(groups_from({cracky(2000), kHidden}));
  def.param2 = Param2::facedir;
  def.light_source = repeater.on ? 4 : 0;
  def.node_box = shape_for(repeater.setting);
  def.selection_box = standing_box(1, 2.0 / 16);
  def.after_destruct = [&gstone](NodePos pos, Node) { gstone.set_level(pos, 0, true); };
  def.on_rightclick = [&engine, next = Repeater{repeater.on, repeater.setting % kSettings + 1}.id()](
                          NodePos pos, Node, Player&, ItemStack&) { engine.map.swap(pos, next); };
  const ContentId switched = engine.items.id(Repeater{!repeater.on, repeater.setting}.id());
  update_when_placed(def, std::bind_front(follow_input, std::ref(gstone), repeater, switched));
  register_node(engine, def);
}

}  // namespace

void register_repeaters(Gstone& gstone) {
  for (int setting = 1; setting <= kSettings; ++setting)
    for (const bool on : {false, true}) register_repeater(gstone, {on, setting});
}

}  // namespace hollowdeep::gstone
