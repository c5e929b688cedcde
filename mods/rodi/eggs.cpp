/*
 * Gives each registered mob kind a spawn egg, which spawns its mob when placed against a node and
 * is then used up, one at a time.
 */
#include "mods/rodi/content.h"

namespace hollowdeep::rodi {

// An egg has the id of its kind.
void register_eggs(Rodi& rodi) {
  for (const std::string& id : rodi.registered_mobs) {
    const std::string_view kind = kind_name(id);
    const std::string& picture = rodi.defs.at(id).egg_texture;

    ItemDef egg;
    egg.description = cat(char(std::toupper(kind.front())), kind.substr(1), " spawn egg");
    egg.inventory_image = picture.empty() ? cat("items_eggs_", kind, ".png") : picture;
    // The id is captured by value, so each egg owns its copy; rodi is only referenced and must
    // outlive the item.
    egg.on_place = [&rodi, id](ItemStack& stack, Player&, const Pointed& pointed) {
      if (!pointed.is_node()) return;
      rodi.spawn_mob(pointed.above, id);
      stack.take();
    };
    rodi.engine.items.register_craftitem(id, std::move(egg));
  }
}

}  // namespace hollowdeep::rodi
