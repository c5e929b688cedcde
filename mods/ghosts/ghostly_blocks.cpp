/*
 * Provides the floating blocks that only appear around ghosts, and the item that sets them down.
 * The entity keeps its looks and owners through saving but begins hidden and without collisions. A
 * single watcher in the step hook finds the blocks near ghosts and switches them on and off. A
 * block turns into an item by a right click or by being punched down, and the item turns back into
 * a block when placed.
 */
#include "mods/ghosts/ghostly_blocks.h"

#include "mods/default/crafting/item_rows.h"
#include "mods/default/functions/ghostly_block.h"

namespace hollowdeep::ghosts {
namespace {

constexpr double kSeenWithin = 5;
constexpr double kShownSize = 0.9995;  // a little less than a node, so that their faces do not flicker
constexpr int kStackMax = 32000;
constexpr char kPlainTexture[] = "blocks_cloud.png";

class FloatingBlock final : public GhostlyBlock {
 public:
  FloatingBlock() {
    appearance.visual = "cube";
    appearance.textures.assign(6, kPlainTexture);
    // The watcher drives the block from outside, so it needs no step of its own.
    set_stepping(false);
    show(false);
  }

  void show(bool shown) {
    const double size = shown ? kShownSize : 0;
    // Size and collision change together, so a hidden block can neither be seen nor bumped into.
    appearance.visual_size = {size, size};
    set_body({.box = shown ? kFullCube : Box{}, .physical = shown, .collides_with_objects = shown});
  }

  void on_activate(std::string_view static_data, double) override {
    // Data that cannot be read counts as empty, and a field that is missing or not a string leaves
    // the constructor's value in place.
    const notation::Value saved = notation::deserialize(static_data).value_or(notation::Value());
    if (const std::string* text = saved["destroyer"].string()) destroyer = *text;
    if (const std::string* text = saved["visual"].string()) appearance.visual = *text;
    if (const std::string* text = saved["mesh"].string()) appearance.mesh = *text;
    if (const std::string* text = saved["digger"].string()) digger_ = *text;
    if (const notation::Table* textures = saved["textures"].table()) {
      // The six plain textures must go first, or the saved ones would be added behind them.
      appearance.textures.clear();
      for (const notation::Value& texture : textures->list())
        if (texture.string()) appearance.textures.push_back(*texture.string());
    }
  }

  std::string static_data() const override {
    notation::Table textures;
    for (const std::string& texture : appearance.textures) textures.push(texture);
    notation::Table saved;
    saved.set("destroyer", destroyer);
    if (!digger_.empty()) saved.set("digger", digger_);
    if (!appearance.mesh.empty()) saved.set("mesh", appearance.mesh);
    saved.set("textures", std::move(textures));
    saved.set("visual", appearance.visual);
    return notation::serialize(std::move(saved));
  }

  void on_rightclick(Player& clicker) override {
    // Only the one named as destroyer may do this, and the block goes only once the item has found
    // room.
    if (clicker.name() == destroyer && hand_over(clicker)) remove();
  }

  void on_punch(const Punch& punch) override {
    Player* player = as_player(punch.puncher);
    // Any player may break the block this way. When the pack is full, one HP is given back so that
    // the block is not lost.
    if (player && hp() == 0 && !hand_over(*player)) set_hp(1);
  }

 private:
  // `add` returns what did not fit, so an empty rest means that the item was taken in.
  static bool hand_over(Player& player) { return player.inventory.add("main", {kName, 1}).empty(); }

  std::string digger_;  // only passed on
};

// A world gathers thousands of blocks, so they never look for ghosts themselves.
class GhostSight {
 public:
  explicit GhostSight(Default& d) : d_(d) {}

  // Only differences are acted on: if 1 and 2 were shown and 2 and 3 are near now, 1 is hidden, 3
  // is shown and 2 is not touched.
  void operator()(double) {
    const std::set<ObjectId> seen = blocks_near_ghosts();
    for (const ObjectId id : shown_)
      if (!seen.contains(id)) show(id, false);
    for (const ObjectId id : seen)
      if (!shown_.contains(id)) show(id, true);
    shown_ = seen;
  }

 private:
  std::set<ObjectId> blocks_near_ghosts() const {
    // A set, since two ghosts may stand near the same block.
    std::set<ObjectId> blocks;
    for (const Player* player : d_.engine.objects.players()) {
      if (!d_.isghost.has(*player)) continue;
      for (Object* object : d_.engine.objects.within(player->pos(), kSeenWithin))
        if (as<FloatingBlock>(object)) blocks.insert(object->id());
    }
    return blocks;
  }

  void show(ObjectId id, bool shown) const {
    // Ids are kept instead of pointers, because a block may have been removed since the last step.
    if (auto* block = as<FloatingBlock>(d_.engine.objects.find(id))) block->show(shown);
  }

  Default& d_;
  std::set<ObjectId> shown_;
};

// No node is placed, so ghosts may do it, and next to a reincarnator too.
void set_down(Objects& objects, ItemStack& stack, Player& placer, const Pointed& pointed) {
  if (!pointed.is_node()) return;
  auto* block = as<GhostlyBlock>(objects.spawn(GhostlyBlock::kName, pointed.above));
  if (!block) return;
  // The placer counts as the destroyer, and so can take the block back with a right click.
  block->destroyer = placer.name();
  // Taken last, so a failed spawn costs no item.
  stack.take();
}

}  // namespace

void register_ghostly_blocks(Default& d) {
  Engine& engine = d.engine;
  engine.objects.register_entity<FloatingBlock>(GhostlyBlock::kName);
  // The hook holds the watcher, and with it the set of shown blocks that must last from step to
  // step.
  engine.hooks.step.add(GhostSight(d));

  ItemDef item = item_from({GhostlyBlock::kName, "Ghostly Block Generic", kPlainTexture});
  item.wield_image = "gb_0.png";
  item.stack_max = kStackMax;
  item.on_place = std::bind_front(set_down, std::ref(engine.objects));
  register_item(engine, item);
}

}  // namespace hollowdeep::ghosts
