#include <gtest/gtest.h>

#include "platform/platform.h"

namespace {

TEST(Http, UrlEncodeKeepsOnlyUnreservedCharacters) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"AZaz09-_.~", "AZaz09-_.~"},
      {"a b&c=d", "a%20b%26c%3Dd"},
      {"\x82\xA0/?#%+", "%82%A0%2F%3F%23%25%2B"},
      {std::string("\0x", 2), "%00x"},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::urlEncode(c.in), c.out) << c.in;
}

TEST(Http, OnlyHttpAndHttpsUrlsAreFetched) {
  for (const char* url : {"file:///etc/passwd", "ftp://example.invalid/x", "gopher://x", "", "http:/", "dict://x"}) {
    std::string body = "old";
    EXPECT_FALSE(plat::httpGet(url, body)) << url;
    EXPECT_EQ(body, "");
  }
}

}  // namespace
