// The manual reader on good and damaged documents, and the manual screen on
// what the reader keeps.
#include "frontend/manual_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/language.h"
#include "frontend/menu_manual.h"
#include "frontend/text.h"
#include "records/key_config.h"
#include "tests/platform/temp_game_folder.h"

namespace {

// Wraps a title and a comment in one data element.
std::string entry(const std::string& title, const std::string& comment) {
  return "<data><title>" + title + "</title><comment>" + comment + "</comment></data>";
}

// Builds a root holding `entries` data elements titled T0, T1 and so on, with CRLF after each one.
std::string manualOf(int entries) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<root>\r\n";
  for (int i = 0; i < entries; ++i) xml += entry("T" + std::to_string(i), "C" + std::to_string(i)) + "\r\n";
  return xml + "</root>\r\n";
}

std::vector<std::string> labels(const std::vector<ManualEntry>& entries) {
  std::vector<std::string> out;
  for (const ManualEntry& e : entries) out.push_back(e.label);
  return out;
}

// The declaration, the XML comment and the unknown note element between the entries are all passed
// over. The CRLFs inside a comment become "#r", and &amp; is decoded.
TEST(ManualFile, ReadsTheDataEntriesInOrderWithLineBreaks) {
  const std::string xml = "<?xml version=\"1.0\"?>\r\n<!-- a comment -->\r\n<root>\r\n" +
                          entry("First", "one\r\ntwo\r\nthree") + "\r\n<note>skipped</note>\r\n" +
                          entry("Second", "a &amp; b") + "\r\n</root>\r\n";
  const auto entries = parseManual(xml);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].label, "First");
  EXPECT_EQ(entries[0].description, "one#rtwo#rthree");
  EXPECT_EQ(entries[1].label, "Second");
  EXPECT_EQ(entries[1].description, "a & b");
  // A comment over three source lines is at least three window lines.
  std::vector<std::string> lines;
  EXPECT_GE(break_lines(entries[0].description, 25, lines) + 1, 3);
}

// In each case a document that fails to parse anywhere yields no entries at all, not the ones read
// before the fault. The cases include a manual cut after 60 characters and 5000 nested elements.
TEST(ManualFile, DamagedDocumentsKeepWhatTheyCan) {
  // A 100000-character title comes back whole.
  const std::string longText(100000, 'x');
  std::string deep = "<root><data><title>deep</title><comment>";
  for (int i = 0; i < 5000; ++i) deep += "<b>";
  deep += "</comment></data></root>";
  struct Case {
    const char* name;
    std::string xml;
    std::vector<std::string> labels;
  } cases[] = {
      {"empty", "", {}},
      {"not XML", "this is not a manual\r\n", {}},
      {"binary", std::string("\x00\xFF\x81<\x00>", 6), {}},
      {"cut short", manualOf(3).substr(0, 60), {}},
      {"unclosed root", "<root>" + entry("A", "a"), {}},
      {"no root", entry("A", "a"), {}},
      {"another document element", "<manual>" + entry("A", "a") + "</manual>", {}},
      {"data outside root", "<root/>", {}},
      {"nested too deep", deep, {}},
      {"unknown elements",
       "<root><x>" + entry("in x", "") + "</x><data><y/><title>B</title><z>zz</z></data></root>",
       {"B"}},
      {"missing title and comment", "<root><data/><data><comment>c</comment></data></root>", {"", ""}},
      {"title with an element inside", "<root><data><title><b>bold</b></title></data></root>", {""}},
      {"very long text", "<root>" + entry(longText, longText) + "</root>", {longText}},
  };
  // Only the labels are compared, and the case name is printed on failure.
  for (const Case& c : cases) EXPECT_EQ(labels(parseManual(c.xml)), c.labels) << c.name;
}

TEST(ManualFile, AtMostSixtyFourEntries) {
  // From 100 entries only the first kManualEntries are kept, in document order, so the list runs
  // T0 to T63.
  const auto entries = parseManual(manualOf(100));
  ASSERT_EQ(entries.size(), size_t{kManualEntries});
  EXPECT_EQ(entries.front().label, "T0");
  EXPECT_EQ(entries.back().label, "T63");
}

// The language folder jp makes the scene read lang/jp/list_manual.txt from the headless game
// folder.
class ManualScreen : public platform_test::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    languageFolder = "jp";
    setDefaultKeyConfig(keyConfig);
  }
  void writeManual(const std::string& xml) { folder.write("lang/jp/list_manual.txt", xml); }
  // The frame of release makes the next tap count as a new press.
  static void tap(menu_manual& scene, int bits) {
    scene.update(bits);
    scene.update(0);
  }
};

// With 12 entries and five titles shown, the first title keeps the cursor on the middle row except
// near the ends. Row 5 shows titles 3 to 7, and rows 9 to 11 all show titles 7 to 11.
TEST_F(ManualScreen, FiveTitlesFollowTheCursorWithinTheList) {
  writeManual(manualOf(12));
  menu_manual scene;
  scene.set_up();
  EXPECT_EQ(scene.item_count, 12);
  // One frame with nothing held comes before the first tap.
  scene.update(0);
  const int expectedFirst[] = {0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 7, 7};
  for (int row = 0; row < 12; ++row) {
    EXPECT_EQ(scene.cursor, row);
    EXPECT_EQ(scene.first_title(), expectedFirst[row]) << row;
    EXPECT_EQ(scene.items[scene.cursor_item()].label, "T" + std::to_string(row));
    scene.draw();
    // Bit 1 moves down, and after row 11 it wraps to row 0.
    tap(scene, 1);
  }
  EXPECT_EQ(scene.cursor, 0);
  tap(scene, 32);
  EXPECT_EQ(scene.done, 1);
}

TEST_F(ManualScreen, ShortEmptyOrMissingManualsShowWhatTheyHave) {
  // Texts far longer than a window, ending in a lone lead byte.
  std::string longText(50000, 'y');
  longText += "\x82\xA0\x82";
  std::string longManual = "<root><data><title>";
  // The loop appends the long text before each closing part, so both the title and the comment are
  // that text.
  for (const char* part : {"</title><comment>", "</comment></data></root>"}) longManual.append(longText).append(part);
  struct Case {
    const char* name;
    const char* xml;  // nullptr = no file
    int entries;
  } cases[] = {{"two entries", "<root><data><title>a</title></data><data/></root>", 2},
               {"very long texts", longManual.c_str(), 1},
               {"not XML", "<<<", 0},
               {"missing", nullptr, 0}};
  // A null xml removes the file, to test the missing manual.
  for (const Case& c : cases) {
    if (c.xml) {
      writeManual(c.xml);
    } else {
      std::filesystem::remove(folder.path("lang/jp/list_manual.txt"));
    }
    menu_manual scene;
    scene.set_up();
    EXPECT_EQ(scene.item_count, c.entries) << c.name;
    scene.update(0);
    // With fewer than five entries, or none, Up wraps without ever moving the first title off 0.
    for (int frame = 0; frame < 3; ++frame) {
      tap(scene, 8);  // up, wrapping
      EXPECT_EQ(scene.first_title(), 0) << c.name;
      scene.draw();
    }
    // Bit 16 ends the scene here, just as bit 32 does in the test above.
    tap(scene, 16);
    EXPECT_EQ(scene.done, 1) << c.name;
  }
}

}  // namespace
