/*
 * Tests how story scripts become pages and how script text and picture lines are read. pagesOf
 * drives buildStoryPage the way a player would: each call gets the previous page's next line,
 * first picture and shown count, so the tests check state carried from page to page rather than
 * single calls. The case tables cover the page commands, the 16-line page limit and the cap on
 * shown pictures. The later tests cover readStoryScript's comment, EOF and 512-line rules, how
 * parsePictureLine reads its fields, and how storyPicturePath refuses names that leave the picture
 * folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/story_script.h"

namespace {

using Lines = std::vector<std::string>;

// Every page of a script, in order, until the scene ends.
std::vector<StoryPage> pagesOf(const Lines& display) {
  std::vector<StoryPage> pages;
  // All three start at zero: the first script line, with no pictures yet hidden or shown.
  int start = 0, first = 0, shown = 0;
  // The guard of 100 pages turns a buildStoryPage that never reports an ending into a test failure
  // instead of an endless loop.
  for (int guard = 0; guard < 100; ++guard) {
    StoryPage page = buildStoryPage(display, start, first, shown);
    // The ending page itself is never collected, which is why the "#e drops the page it ends" case
    // loses "two".
    if (page.ending) return pages;
    // Passing next, first and shown back in is what carries picture state across pages; restarting
    // from zero would rebuild the first page until the guard runs out.
    start = page.next;
    first = page.first;
    shown = page.shown;
    pages.push_back(std::move(page));
  }
  ADD_FAILURE() << "the scene never ends";
  return pages;
}

Lines numbered(int n) {
  Lines lines;
  for (int k = 0; k < n; ++k) lines.push_back("line " + std::to_string(k));
  return lines;
}

// In the "#c" case, two pictures are shown on the first page (first 0, shown 2); after "#c" the
// next page starts at first 2 with shown 3, so only the third picture is counted from first on.
TEST(StoryPages, CommandsCutTheScriptIntoPages) {
  struct Page {
    Lines lines;
    int first, shown;
  };
  struct Case {
    const char* what;
    Lines script;
    std::vector<Page> pages;
  } const cases[] = {
      {"#e drops the page it ends", {"one", "#w", "two", "#e"}, {{{"one"}, 0, 0}}},
      {"#c hides the pictures shown so far",
       {"#g,a,1,1,0,0;", "#g,b,1,1,0,0;", "first", "#w", "#c", "#g,c,1,1,0,0;", "second", "#w", "#e"},
       {{{"first"}, 0, 2}, {{"second"}, 2, 3}}},
      {"other lines with # are ignored; empty lines are text",
       {"a # b", "", "text", "#x", "#w", "#e"},
       {{{"", "text"}, 0, 0}}},
      {"a #w with nothing gathered still shows its (empty) page", {"#w", "#e"}, {{{}, 0, 0}}},
      {"a script without #e ends after its last page", {"only", "#w", "#g,a,1,1,0,0;"}, {{{"only"}, 0, 0}}},
      {"an empty script shows nothing", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto pages = pagesOf(c.script);
    // ASSERT returns from the whole test, so a page-count mismatch skips the remaining cases.
    ASSERT_EQ(pages.size(), c.pages.size());
    for (size_t k = 0; k < pages.size(); ++k) {
      EXPECT_EQ(pages[k].lines, c.pages[k].lines) << "page " << k;
      EXPECT_EQ(pages[k].first, c.pages[k].first) << "page " << k;
      EXPECT_EQ(pages[k].shown, c.pages[k].shown) << "page " << k;
    }
  }
}

TEST(StoryPages, SixteenTextLinesFillAPageWithoutWaitLines) {
  const auto pages = pagesOf(numbered(20));
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].lines, Lines(numbered(16)));
  EXPECT_EQ(pages[0].next, 16);
  EXPECT_EQ(pages[1].lines, (Lines{"line 16", "line 17", "line 18", "line 19"}));

  // A "#w" right after a full page ends the next, empty page.
  Lines full = numbered(16);
  // The 16 lines fill page one, "#w" closes an empty page two, and "after" falls on the "#e" page,
  // which pagesOf drops, so two pages remain.
  full.insert(full.end(), {"#w", "after", "#e"});
  const auto withWait = pagesOf(full);
  ASSERT_EQ(withWait.size(), 2u);
  EXPECT_TRUE(withWait[1].lines.empty());
}

TEST(StoryPages, ShownPicturesStopAt127) {
  // Two hundred picture commands and one text line give one page whose shown count stops at 127
  // instead of reaching 200.
  Lines script(200, "#g,a,1,1,0,0;");
  script.push_back("text");
  const auto pages = pagesOf(script);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].shown, 127);
}

TEST(StoryScript, ReadsLinesKeepingEmptyOnesUpToEofAndAtMost512) {
  // The "// note" line is skipped, CR LF is stripped, the empty line is kept, and reading stops at
  // "EOF", so "after" is left out.
  EXPECT_EQ(readStoryScript("// note\r\none\r\n\r\n#w\r\nEOF\r\nafter\r\n"), (Lines{"one", "", "#w"}));
  // Bare LF ends lines too, and a last line with no line end is kept.
  EXPECT_EQ(readStoryScript("a\nb"), (Lines{"a", "b"}));
  std::string many;
  for (int k = 0; k < 600; ++k) many += "x\r\n";
  // Six hundred lines are cut to the first 512.
  EXPECT_EQ(readStoryScript(many).size(), 512u);
  EXPECT_TRUE(readStoryScript("").empty());
}

TEST(StoryScript, PictureLinesGiveNameAndCentre) {
  // The name is the second field, and x and y are the third and fourth.
  const auto p = parsePictureLine("#g,story_sky,320,160,0,0;");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->name, "story_sky");
  EXPECT_EQ(p->x, 320);
  EXPECT_EQ(p->y, 160);

  // Missing number fields read as 0.
  const auto shortLine = parsePictureLine("#g,pic;");
  ASSERT_TRUE(shortLine);
  EXPECT_EQ(shortLine->name, "pic");
  EXPECT_EQ(shortLine->x, 0);

  // "12px" reads as 12, and text after the ";" does not make the line fail.
  const auto junk = parsePictureLine("#g,pic,12px,-5;trailing");
  ASSERT_TRUE(junk);
  EXPECT_EQ(junk->x, 12);  // read as atoi reads
  EXPECT_EQ(junk->y, -5);

  EXPECT_FALSE(parsePictureLine("#g,story_sky,320,160,0,0"));            // no ";"
  EXPECT_FALSE(parsePictureLine("#g,a_much_longer_picture_name,1,1;"));  // over 31 bytes
}

TEST(StoryScript, PictureNamesStayInTheirFolder) {
  struct Case {
    std::string name;
    const char* path;  // nullptr: refused
  } const cases[] = {
      {"story_sky", "up_data02\\story_sky.bmp"},
      {"sub\\pic", "up_data02\\sub\\pic.bmp"},
      {std::string(27, 'a'), "up_data02\\aaaaaaaaaaaaaaaaaaaaaaaaaaa.bmp"},
      {std::string(28, 'a'), nullptr},  // over-long
      {"", nullptr},
      {"..\\data\\bg_01", nullptr},
      {"a\\..\\..\\secret", nullptr},
      {"../../etc/passwd", nullptr},
      {"\\etc\\passwd", nullptr},
      {"/etc/passwd", nullptr},
      {"C:\\Windows\\x", nullptr},
      {std::string("a\0b", 3), nullptr},
      {"\x95\\x", "up_data02\\\x95\\x.bmp"},  // "表x": the trail byte is no separator
  };
  // Accepted names get the folder prefix and ".bmp"; 27 characters pass and 28 are refused.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = storyPicturePath(c.name);
    if (c.path == nullptr) {
      // The streamed *path runs only when the expectation fails, that is when a path came back, so
      // it prints the path that should have been refused.
      EXPECT_FALSE(path) << *path;
    } else {
      ASSERT_TRUE(path);
      EXPECT_EQ(*path, c.path);
    }
  }
}

}  // namespace
