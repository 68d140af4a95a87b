#include "platform/lru_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

TEST(LruCache, EvictsTheLeastRecentlyUsedAndReportsEveryEviction) {
  std::vector<int> evicted;
  {
    plat::LruCache<std::string, int> cache(2, [&](int& v) { evicted.push_back(v); });
    cache.insert("a", 1);
    cache.insert("b", 2);
    ASSERT_NE(cache.find("a"), nullptr);  // "a" is now the most recent
    cache.insert("c", 3);                 // evicts "b"
    EXPECT_EQ(cache.find("b"), nullptr);
    EXPECT_EQ(*cache.find("a"), 1);
    cache.insert("a", 10);  // replacing releases the old value
    EXPECT_EQ(*cache.find("a"), 10);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(evicted, (std::vector<int>{2, 1}));
  }  // the rest leaves on destruction, in any order
  ASSERT_EQ(evicted.size(), 4u);
  std::sort(evicted.begin() + 2, evicted.end());
  EXPECT_EQ(evicted, (std::vector<int>{2, 1, 3, 10}));
}

}  // namespace
