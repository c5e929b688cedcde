/*
 * Sets up world editing by registering the privilege, markers and command groups, then the
 * inventory pages in creative worlds only. Elsewhere gui stays null, so its users must allow for
 * that.
 */
#include "mods/terramold/terramold.h"

#include "mods/terramold/commands/commands.h"
#include "mods/terramold/commands/markers.h"
#include "mods/terramold/core/hiding.h"
#include "mods/terramold/gui/pages.h"
#include "mods/terramold/scripts/scripts.h"

namespace hollowdeep::terramold {

Terramold::Terramold(Engine& engine, Default& default_) : engine(engine), default_(default_) {
  register_placeholder(engine);
  engine.access.register_privilege("terramold", {"Can use Terramold commands"});
  register_markers(*this);
  register_confirmation(*this);
  register_selection_commands(*this);
  register_region_commands(*this);
  register_shape_commands(*this);
  register_file_commands(*this);
  register_code_commands(*this);
  register_short_commands(engine);

  if (!engine.settings.is_on("creative_mode")) return;
  gui = std::make_unique<Gui>(*this);
  register_pages(*this);
}

// Defined here because unique_ptr needs the complete Gui and Scripts types, which the header only
// declares.
Terramold::~Terramold() = default;

Scripts& Terramold::scripts() {
  // Built at the first call and reused afterwards.
  if (!scripts_) scripts_ = std::make_unique<Scripts>(*this);
  return *scripts_;
}

}  // namespace hollowdeep::terramold
