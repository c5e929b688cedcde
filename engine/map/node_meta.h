#pragma once

#include <memory>

#include "engine/base/text.h"
#include "engine/content/inventory.h"

namespace hollowdeep {

// Text values and inventory lists kept with a node. An unset key reads as "" or 0, and writing "" unsets it.
// The engine itself reads "formspec", the screen that a right-click opens.
class NodeMeta {
 public:
  explicit NodeMeta(const Items& items) : inventory_(items) {}

  bool has(std::string_view key) const;
  std::string get(std::string_view key) const;
  int get_int(std::string_view key) const;  // the whole part of the number that the text begins with
  double get_float(std::string_view key) const;
  void set(std::string_view key, std::string_view value);
  void set_int(std::string_view key, int value);
  void set_float(std::string_view key, double value);  // reads back exactly

  const NameMap<std::string>& fields() const { return fields_; }
  Inventory& inventory() { return inventory_; }
  const Inventory& inventory() const { return inventory_; }
  bool empty() const { return fields_.empty() && inventory_.lists().empty(); }
  // Equal meta is stored as the same bytes.
  bool operator==(const NodeMeta& other) const {
    return fields_ == other.fields_ && inventory_.lists() == other.inventory_.lists();
  }

 private:
  friend class Map;
  friend class BlockMetas;

  // Whether the map has handed out a reference to this record in the current step, which then outlives the step.
  // One handed out to read that a node has let go of since is never written in place again in the step: the
  // reference shows the meta that its node had, whatever the nodes that still hold the record do.
  enum class Lent : std::uint8_t { no, to_read, to_read_let_go, to_write };
  struct Lending {
    Lent lent = Lent::no;
    Lending() = default;
    Lending(const Lending&) {}  // a copy is a new record, which nobody holds yet
    Lending& operator=(const Lending&) { return *this; }
  };

  NameMap<std::string> fields_;
  Inventory inventory_;
  mutable Lending lending_;
};

// One meta that many nodes hold at once, as a bulk edit gives it, kept once between them. A node whose meta is written
// gets its own copy first, so the others never see the change, and neither does a SharedMeta taken from a node.
class SharedMeta {
 public:
  explicit SharedMeta(NodeMeta meta) : meta_(std::make_shared<NodeMeta>(std::move(meta))) {}

  const NodeMeta& operator*() const { return *meta_; }

 private:
  friend class Map;
  explicit SharedMeta(std::shared_ptr<NodeMeta> meta) : meta_(std::move(meta)) {}

  std::shared_ptr<NodeMeta> meta_;
};

}  // namespace hollowdeep
