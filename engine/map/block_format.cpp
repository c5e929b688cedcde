/*
 * Turns a loaded block into the bytes the database stores, and back again. encode_block and
 * decode_block call their write and read helpers in the same order. Nothing in the bytes marks
 * where a section begins: one ends when its counts are used up, or when its runs of nodes fill the
 * block. A change to one side must therefore be matched on the other. Flags and times such as
 * unsaved and keep_until are not stored and start at their defaults.
 */
#include "engine/map/block_format.h"

#include <algorithm>
#include <limits>

#include "engine/base/bytes.h"

namespace hollowdeep {
namespace {

constexpr std::uint8_t kVersion = 1;
constexpr std::uint64_t kMillisLimit = std::uint64_t{1} << 60;

int read_cell(ByteReader& in) { return int(in.varint_below(kBlockVolume)); }
int read_int(ByteReader& in) { return int(in.varint_below(std::uint64_t{std::numeric_limits<int>::max()} + 1)); }
void write_int(ByteWriter& out, int value) { out.varint(std::max(value, 0)); }

void write_nodes(ByteWriter& out, const BlockNodes& nodes, const Items& items) {
  const auto kinds = nodes.kinds();
  out.varint(kinds.size());
  for (const BlockNodes::Kind kind : kinds) out.string(items.def(kind.id).name);

  // For a uniform block, end starts at kBlockVolume, which skips the comparing below and gives one
  // run of the whole block.
  for (int start = 0, end = nodes.uniform() ? kBlockVolume : 0; start < kBlockVolume; start = end) {
    const Node node = nodes[start];
    while (end < kBlockVolume && bits_of(nodes[end]) == bits_of(node)) ++end;
    // A run is never empty, so its length is stored less one: 100 equal cells give 99, a full
    // block 4095.
    out.varint(end - start - 1);
    out.varint(std::ranges::find(kinds, node.id, &BlockNodes::Kind::id) - kinds.begin());
    out.u8(node.param1);
    out.u8(node.param2);
  }
}

void read_nodes(ByteReader& in, BlockNodes& nodes, const Items& items) {
  std::vector<ContentId> ids(in.varint_below(kBlockVolume + 1));
  for (ContentId& id : ids) id = items.id(in.string());

  std::vector<Node> cells;
  cells.reserve(kBlockVolume);
  while (cells.size() < kBlockVolume) {
    const std::size_t length = in.varint_below(kBlockVolume - cells.size()) + 1;
    // Braces evaluate their parts from left to right, which keeps these reads in the order
    // write_nodes used.
    const Node node{ids[in.varint_below(ids.size())], in.u8(), in.u8()};
    // A run of the whole block becomes a single node, which assign keeps in its one-node form. The
    // break below must then end the loop, because one cell does not fill the block.
    cells.insert(cells.end(), length == kBlockVolume ? 1 : length, node);
    if (length == kBlockVolume) break;
  }
  nodes.assign(cells);
}

void write_stack(ByteWriter& out, const ItemStack& stack) {
  write_int(out, stack.empty() ? 0 : stack.count);
  if (stack.empty()) return;
  out.string(stack.name);
  write_int(out, stack.wear);
  out.string(stack.meta);
}

// Through the constructor, which keeps the count and the wear within what a stack can hold.
ItemStack read_stack(ByteReader& in) {
  const int count = read_int(in);
  if (count == 0) return {};
  const std::string_view name = in.string();
  const int wear = read_int(in);
  return {name, count, wear, in.string()};
}

void write_meta(ByteWriter& out, const NodeMeta& meta) {
  out.varint(meta.fields().size());
  for (const auto& [key, value] : meta.fields()) {
    out.string(key);
    out.string(value);
  }
  out.varint(meta.inventory().lists().size());
  for (const Inventory::List& list : meta.inventory().lists()) {
    out.string(list.name);
    write_int(out, list.width);
    out.varint(list.slots.size());
    for (const ItemStack& stack : list.slots) write_stack(out, stack);
  }
}

void read_meta(ByteReader& in, NodeMeta& meta) {
  for (std::size_t fields = in.count(); fields > 0; --fields) {
    const std::string_view key = in.string();
    meta.set(key, in.string());
  }
  for (std::size_t lists = in.count(); lists > 0; --lists) {
    const std::string_view name = in.string();
    const int width = read_int(in);
    std::vector<ItemStack> stacks(in.count());
    for (ItemStack& stack : stacks) stack = read_stack(in);
    meta.inventory().restore_slots(name, std::move(stacks));
    meta.inventory().set_width(name, width);
  }
}

void write_metas(ByteWriter& out, const Block& block) {
  // The count goes first, so the metas are passed over twice, and both passes must leave out the
  // same empty ones.
  std::size_t count = 0;
  block.metas.for_each([&](int, const auto& meta) { count += !meta->empty(); });
  out.varint(count);
  block.metas.for_each([&](int cell, const auto& meta) {
    if (meta->empty()) return;
    out.varint(cell);
    write_meta(out, *meta);
  });
}

// Nodes with equal meta, such as a bulk edit leaves, share one record again, as they did before saving. A run of
// equal bytes is read once.
void read_metas(ByteReader& in, Block& block, const Items& items) {
  std::string_view previous_bytes;
  std::shared_ptr<NodeMeta> previous;
  for (std::size_t metas = in.count(); metas > 0; --metas) {
    const int cell = read_cell(in);
    const std::string_view bytes = in.rest();
    auto meta = std::make_shared<NodeMeta>(items);
    read_meta(in, *meta);
    // What read_meta used up: with 500 bytes left before it and 460 after, the first 40. The cell
    // number was read earlier, so it does not spoil the comparison.
    const std::string_view read = bytes.substr(0, bytes.size() - in.rest().size());
    if (previous && read == previous_bytes) meta = previous;
    // put gives back what the cell held before, so a record here means that the cell came up
    // twice.
    if (block.metas.put(cell, meta)) throw FormatError("a node has two sets of meta");
    previous = std::move(meta);
    previous_bytes = read;
  }
}

void write_timers(ByteWriter& out, const BlockTimers& timers) {
  out.varint(timers.all().size());
  for (int cell = 0; !timers.empty() && cell < kBlockVolume; ++cell) {
    const BlockTimers::Timer* timer = timers.find(cell);
    if (!timer) continue;
    out.varint(cell);
    out.varint(timer->timeout);
    // The time elapsed is stored, not a moment on the clock, and read_timers hands it to start
    // with the timeout.
    out.varint(timers.elapsed(*timer));
  }
}

void read_timers(ByteReader& in, BlockTimers& timers) {
  for (std::size_t count = in.count(); count > 0; --count) {
    const int cell = read_cell(in);
    // Read into a variable first, because the order in which a call's arguments are evaluated is
    // not fixed.
    const auto timeout = Millis(in.varint_below(kMillisLimit));
    timers.start(cell, timeout, Millis(in.varint_below(kMillisLimit)));
  }
}

void write_disturbed(ByteWriter& out, const Block& block) {
  const std::vector<int> cells = block.disturbed ? block.disturbed->list() : std::vector<int>();
  out.varint(cells.size());
  // As gaps, which compress to nearly nothing after a bulk edit.
  int previous = 0;
  for (const int cell : cells) out.varint(cell - std::exchange(previous, cell));
}

void read_disturbed(ByteReader& in, Block& block) {
  std::size_t count = in.count();
  if (count > 0) block.disturbed = std::make_unique<CellSet>();
  // Adds the gaps up again: 5, 1, 1 and 13 give the cells 5, 6, 7 and 20. The limit shrinks as the
  // cell grows, so after 20 a gap is at most 4075 and no cell passes 4095.
  for (int cell = 0; count > 0; --count) block.disturbed->insert(cell += int(in.varint_below(kBlockVolume - cell)));
}

}  // namespace

std::string encode_block(const Block& block, const Items& items) {
  ByteWriter out;
  out.u8(kVersion);
  write_nodes(out, block.nodes, items);
  write_metas(out, block);
  write_timers(out, block.timers);
  write_disturbed(out, block);
  return out.take();
}

std::unique_ptr<Block> decode_block(BlockPos pos, std::string_view bytes, const Items& items) {
  ByteReader in(bytes);
  if (const int version = in.u8(); version != kVersion) throw FormatError(cat("unknown block version ", version));
  auto block = std::make_unique<Block>(pos);
  read_nodes(in, block->nodes, items);
  read_metas(in, *block, items);
  read_timers(in, block->timers);
  read_disturbed(in, *block);
  if (!in.at_end()) throw FormatError("bytes follow the end of the block");
  return block;
}

}  // namespace hollowdeep
