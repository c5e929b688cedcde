#pragma once

#include "host/json.h"
#include "host/stage.h"

// Replies worded for a person. Each text is whole lines.
namespace hollowdeep {

std::string show_fields(Stage& stage, const Json& reply);  // a line for each
std::string show_text(Stage& stage, const Json& reply);
std::string show_node(Stage& stage, const Json& reply);
std::string show_count(Stage& stage, const Json& reply);
std::string show_inventory(Stage& stage, const Json& reply);
std::string show_hud(Stage& stage, const Json& reply);
std::string show_form(Stage& stage, const Json& reply);
std::string show_objects(Stage& stage, const Json& reply);
std::string show_item(Stage& stage, const Json& reply);
std::string show_names(Stage& stage, const Json& reply);

}  // namespace hollowdeep
