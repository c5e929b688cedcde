#include "mods/terramold/core/meta_table.h"
#include "mods/terramold/scripts/bindings.h"

namespace hollowdeep::terramold {
namespace {

using script::Value;

struct NamedNode {
  std::string name;
  std::uint8_t param1 = 0, param2 = 0;

  template <class Visitor>
  void visit_fields(Visitor&& visit) {
    visit("name", name);
    visit("param1", param1);
    visit("param2", param2);
  }
};

NamedNode named(const Map& map, NodePos pos) { return {map.name(pos), map.get(pos).param1, map.get(pos).param2}; }

Node registered(const Items& items, const NamedNode& node) {
  const NodeDef* def = items.find_node(node.name);
  if (!def) throw script::Error(cat("there is no node \"", node.name, "\""));
  return {def->id, node.param1, node.param2};
}

// One id or "group:" pattern, or a list of them.
NodeSet nodes_named(const Items& items, const notation::Value& names) {
  std::vector<std::string> patterns;
  names.string() ? patterns.push_back(*names.string()) : void(notation::decode(names, patterns));
  return items.nodes(std::move(patterns));
}

Value meta_object(script::Interpreter& interpreter, Map& map, NodePos pos) {
  return script::Module(interpreter)
      .define("get_string", [&map, pos](Value, std::string_view key) { return map.read_meta(pos).get(key); })
      .define("get_int", [&map, pos](Value, std::string_view key) { return map.read_meta(pos).get_int(key); })
      .define("get_float", [&map, pos](Value, std::string_view key) { return map.read_meta(pos).get_float(key); })
      .define("set_string",
              [&map, pos](Value, std::string_view key, std::string_view text) { map.meta(pos).set(key, text); })
      .define("set_int", [&map, pos](Value, std::string_view key, int number) { map.meta(pos).set_int(key, number); })
      .define("set_float",
              [&map, pos](Value, std::string_view key, double number) { map.meta(pos).set_float(key, number); })
      .define("to_table", [&map, pos](Value) { return meta_to_table(map.read_meta(pos)); })
      .define("from_table",
              [&map, pos](Value, const notation::Value& table) {
                if (!is_meta_table(table)) throw script::Error("that is not a table of fields and inventory lists");
                map.meta(pos) = meta_from_table(map.items(), table);
              })
      .value();
}

void bind_nodes(script::Module& gravix, Engine& engine) {
  Map& map = engine.map;
  const auto set_node = [&map](NodePos pos, const NamedNode& node) {
    return map.set(pos, registered(map.items(), node));
  };
  gravix.define("get_node", [&map](NodePos pos) { return named(map, pos); })
      .define("get_node_or_nil",
              [&map](NodePos pos) { return map.is_loaded(pos) ? std::optional(named(map, pos)) : std::nullopt; })
      .define("set_node", set_node)
      .define("add_node", set_node)
      .define("swap_node",
              [&map](NodePos pos, const NamedNode& node) { return map.swap(pos, registered(map.items(), node)); })
      .define("remove_node", [&engine](NodePos pos) { engine.actions.remove_node(pos); })
      .define("get_node_light", [&map](NodePos pos, std::optional<double> time) { return map.light(pos, time); })
      .define("find_node_near",
              [&map](NodePos pos, int radius, const notation::Value& names) {
                return map.find_near(pos, std::clamp(radius, 0, 200), nodes_named(map.items(), names));
              })
      .define("find_nodes_in_area",
              [&map](NodePos a, NodePos b, const notation::Value& names) {
                return map.find_in(within_limits(a, b), nodes_named(map.items(), names));
              })
      .define("get_item_group",
              [&map](std::string_view item, std::string_view group) { return map.items().group(item, group); })
      .define("get_content_id", [&map](const std::string& name) { return int(registered(map.items(), {name}).id); })
      .define("get_name_from_content_id", [&map](std::size_t id) {
        return map.items().def(id < map.items().id_count() ? ContentId(id) : kIgnore).name;
      });
}

}  // namespace

void bind_gravix(script::Interpreter& interpreter, Engine& engine) {
  script::Module gravix(interpreter, "gravix");
  bind_nodes(gravix, engine);
  gravix.define("get_meta", [&](NodePos pos) { return meta_object(interpreter, engine.map, pos); })
      .define("chat_send_player",
              [&engine](std::string_view player, std::string_view text) { engine.tell(player, text); })
      .define("chat_send_all", [&engine](std::string_view text) { engine.tell_all(text); })
      .define("serialize", [](const notation::Value& value) { return notation::serialize(value); })
      .define("deserialize", [](std::string_view text) { return notation::deserialize(text); })
      .define("pos_to_string", [](Vec3 pos) { return format_pos(pos); })
      .define("string_to_pos", [](std::string_view text) { return parse_pos(text); });
}

}  // namespace hollowdeep::terramold
