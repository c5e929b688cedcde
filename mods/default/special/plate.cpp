/*
 * Builds the node definition that pads and spawners start from and then adjust, and scatters their
 * particles through delayed callbacks.
 */
#include "mods/default/special/plate.h"

#include "mods/default/blocks/node_rows.h"
#include "mods/default/special/special.h"

namespace hollowdeep {

NodeDef plate_from(std::string_view id, std::string_view description, std::string_view image) {
  NodeDef def = node_from({id, description, {image}, cracky(3000), kBlastProof}, node_sound_defaults());
  def.drawtype = Drawtype::nodebox;
  // The top lies 1/16 above the bottom of the node's own space (-0.5 + 0.0625 = -0.4375). The
  // sides stand out by 0.01, so they do not coincide with the faces of the node below.
  def.node_box.fixed = {{{-0.51, -1.5, -0.51}, {0.51, -0.4375, 0.51}}};
  def.use_texture_alpha = def.light_passes = def.sunlight_propagates = true;
  def.light_source = 3;
  def.is_ground_content = false;
  return def;
}

void sparkle(Engine& engine, NodePos pos, int count, std::string_view texture) {
  for (int i = 0; i < count; ++i) {
    // The callback runs after `sparkle` has returned, so it holds the view by value and makes the
    // string only when it fires.
    engine.after(engine.random.real(), [&engine, pos, texture] {
      Random& random = engine.random;
      const auto drift = [&] { return Vec3{random.real(-0.5, 0.5), random.real(-0.5, 0.5), random.real(-0.5, 0.5)}; };
      engine.effects.add_particle({.texture = std::string(texture),
                                   .pos = pos,
                                   .velocity = drift(),
                                   .acceleration = drift(),
                                   .life = random.real(0, 2),
                                   .size = random.real(0, 5),
                                   .collides = true});
    });
  }
}

}  // namespace hollowdeep
