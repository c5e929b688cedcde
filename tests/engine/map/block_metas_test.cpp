/*
 * Checks the store that maps the cells of a block to metadata records, where cells with equal
 * records share one. The first case counts and walks the cells; the second follows a record's
 * lifetime through a weak pointer as cells let go of it.
 */
#include "engine/map/block_metas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/items.h"

namespace hollowdeep {
namespace {

class BlockMetasTest : public testing::Test {
 protected:
  std::shared_ptr<NodeMeta> record(std::string_view text) {
    auto meta = std::make_shared<NodeMeta>(items);
    meta->set("text", text);
    return meta;
  }

  Items items;
  BlockMetas metas;
};

TEST_F(BlockMetasTest, EqualRecordsAreKeptOnceInCellOrder) {
  // Past the short list, into an index for every cell, and back.
  for (int cell = 400; cell >= 0; cell -= 4) metas.put(cell, record(cell == 200 ? "b" : "a"));
  EXPECT_EQ(metas.size(), 101);
  EXPECT_EQ(metas.records(), 2);
  // Compares the pointers, so both cells must hold the same record.
  EXPECT_EQ(*metas.find(0), *metas.find(400));
  EXPECT_EQ((**metas.find(200)).get("text"), "b");
  EXPECT_EQ(metas.find(1), nullptr);
  EXPECT_EQ(metas.holders(4), 100);

  std::vector<int> cells;
  metas.for_each([&](int cell, const auto& meta) {
    cells.push_back(cell);
    EXPECT_EQ(meta->get("text"), cell == 200 ? "b" : "a") << cell;
  });
  EXPECT_TRUE(std::ranges::is_sorted(cells));
  EXPECT_EQ(cells.size(), 101);
}

TEST_F(BlockMetasTest, ARecordIsFreedWhenItsLastNodeLetsGo) {
  std::weak_ptr<NodeMeta> watched;
  {
    // Kept in an inner scope so that afterwards the cells are the only owners.
    auto shared = record("a");
    watched = shared;
    for (int cell = 0; cell < 100; ++cell) metas.put(cell, shared);
  }
  metas.put(7, record("b"));  // one node lets go by taking another
  for (int cell = 0; cell < 99; ++cell) metas.take(cell);
  EXPECT_FALSE(watched.expired());
  // The returned pointer dies at the end of this statement, and the record with it.
  EXPECT_EQ(metas.take(99)->get("text"), "a");  // the last holder hands it back
  EXPECT_TRUE(watched.expired());
  EXPECT_EQ(metas.records(), 0);
  EXPECT_TRUE(metas.empty());
  EXPECT_EQ(metas.take(99), nullptr);
}

}  // namespace
}  // namespace hollowdeep
