/*
 * Checks which bytes urlEncode keeps and which become "%XX" escapes, with upper-case hex digits,
 * and that httpGet refuses every URL that is not plain http or https.
 */
#include "platform/http.h"

#include <gtest/gtest.h>

namespace {

TEST(Http, UrlEncodeKeepsLettersDigitsAndTheQuerySigns) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"AZaz09", "AZaz09"},
      {"@:;<=>?_/", "@:;<=>?_/"},
      {"a b&c", "a%20b%26c"},
      {"-.~!*'()+,$#%[]\\^`{|}\"", "%2D%2E%7E%21%2A%27%28%29%2B%2C%24%23%25%5B%5D%5C%5E%60%7B%7C%7D%22"},
      {"\x82\xA0\xB1\xFF\x7F\r\n", "%82%A0%B1%FF%7F%0D%0A"},
      {std::string("\0x", 2), "%00x"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(plat::urlEncode(c.in), c.out) << c.in;
  // Every byte: kept exactly when it is in the set, else three characters.
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    // '0' to 'Z' is one ASCII run: digits, then ":;<=>?@", then capitals. So those signs are kept,
    // while every byte outside these ranges, including 0 and bytes from 128 up, takes three
    // characters.
    const bool kept = (b >= '0' && b <= 'Z') || (b >= 'a' && b <= 'z') || b == '_' || b == '/';
    EXPECT_EQ(plat::urlEncode(std::string(1, c)).size(), kept ? 1u : 3u) << b;
  }
}

TEST(Http, OnlyHttpAndHttpsUrlsAreFetched) {
  for (const char* url : {"file:///etc/passwd", "ftp://example.invalid/x", "gopher://x", "", "http:/", "dict://x"}) {
    std::string body = "old";
    // A refused fetch must also empty the body it was handed, so "old" cannot survive.
    EXPECT_FALSE(plat::httpGet(url, body)) << url;
    EXPECT_EQ(body, "");
  }
}

}  // namespace
