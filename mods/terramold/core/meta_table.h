#pragma once

#include "engine/base/notation.h"
#include "engine/map/node_meta.h"

// Node meta as data: {fields = {key = text}, inventory = {list = {item strings}}}.
namespace hollowdeep::terramold {

notation::Value meta_to_table(const NodeMeta& meta);
bool is_meta_table(const notation::Value& value);
NodeMeta meta_from_table(const Items& items, const notation::Value& table);  // which must pass that test

}  // namespace hollowdeep::terramold
