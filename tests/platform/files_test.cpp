/*
 * Tests the platform file layer against a temporary game folder. Reads take a loose file first and
 * fall back to an encrypted zip archive named after the top folder. Also covered are the refusal
 * of paths outside the root, reading lines and bytes through integer handles, atomic writes, and
 * the start-up removal of leftover temporary files. writeArchive builds archives with libzip and
 * AES-256, by default with the game's password, so one test can use a wrong password instead.
 * Paths given to plat use backslashes, while the folder helpers take slashes.
 */
#include <zip.h>

#include <filesystem>

#include "platform/archive.h"
#include "platform/platform.h"
#include "platform/sjis.h"
#include "tests/platform/temp_game_folder.h"

namespace {

using platform_test::HeadlessTest;

// Writes the archive <root>/<name> holding the given entries, AES-256
// encrypted with the game's archive password (or another one).
void writeArchive(const std::string& path, std::vector<std::pair<std::string, std::string>> entries,
                  std::string password = std::string(plat::archivePassword())) {
  int error = 0;
  // ZIP_TRUNCATE replaces any archive already at the path.
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  for (auto& [name, bytes] : entries) {
    // With freep 0, libzip reads the entry's bytes from the caller's buffer at zip_close, so
    // entries must outlive that call, which it does here.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    ASSERT_GE(index, 0);
    ASSERT_EQ(zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256, password.c_str()), 0);
  }
  ASSERT_EQ(zip_close(archive), 0);
}

std::string readAll(const char* path) {
  std::vector<uint8_t> bytes;
  // A failed read becomes "<missing>", so every result compares as a plain string.
  if (!plat::readFile(path, bytes)) return "<missing>";
  return std::string(bytes.begin(), bytes.end());
}

class Files : public HeadlessTest {};

TEST_F(Files, LooseFilesWinOverTheArchiveWhichFillsIn) {
  writeArchive(
      folder.path("data.dat"),
      {{"a.txt", "archived a"}, {"b.txt", "archived b"}, {"sub/c.txt", "archived c"}, {"商品.csv", "archived csv"}});
  // The loose data/a.txt hides the archived a.txt; b.txt and sub/c.txt still come from data.dat.
  folder.write("data/a.txt", "loose a");
  EXPECT_EQ(readAll("data\\a.txt"), "loose a");
  EXPECT_EQ(readAll("data\\b.txt"), "archived b");
  EXPECT_EQ(readAll("data\\sub\\c.txt"), "archived c");
  EXPECT_EQ(readAll(plat::sjis("data\\商品.csv").c_str()), "archived csv");
  EXPECT_EQ(readAll("data\\missing.txt"), "<missing>");
  // data.dat serves only paths under data, so sound\a.txt is missing.
  EXPECT_EQ(readAll("sound\\a.txt"), "<missing>");
  EXPECT_TRUE(plat::fileExists("data\\b.txt"));
  EXPECT_FALSE(plat::fileExists("data\\missing.txt"));
}

TEST_F(Files, ArchiveWithTheFolderNameInsideAndWrongPassword) {
  writeArchive(folder.path("lang.dat"), {{"lang/jp/list.txt", "prefixed"}});
  // Entry names may carry the folder prefix themselves: "lang/jp/list.txt" inside lang.dat answers
  // lang\jp\list.txt.
  EXPECT_EQ(readAll("lang\\jp\\list.txt"), "prefixed");
  writeArchive(folder.path("sound.dat"), {{"x.wav", "secret"}}, "wrong password");
  // With the wrong password the entry reads as missing, not as undecrypted bytes.
  EXPECT_EQ(readAll("sound\\x.wav"), "<missing>");
}

TEST_F(Files, GarbageArchiveIsAMissingFile) {
  std::string garbage(1000, 'P');
  garbage += "K\x05\x06";
  folder.write("data.dat", garbage);
  // An archive file that cannot be opened as one makes its entries read as missing and not exist.
  EXPECT_EQ(readAll("data\\a.txt"), "<missing>");
  EXPECT_FALSE(plat::fileExists("data\\a.txt"));
}

TEST_F(Files, PathsOutsideTheFolderAreRefused) {
  folder.write("inside.txt", "in");
  // ".." is refused even though this path would end inside the root.
  EXPECT_EQ(readAll("data\\..\\inside.txt"), "<missing>");
  // hostPath gives an empty string for an escaping path and maps backslashes to the host's
  // slashes.
  EXPECT_EQ(plat::hostPath("..\\x"), "");
  EXPECT_EQ(plat::hostPath("save\\x.dat"), folder.path("save/x.dat"));
  EXPECT_FALSE(plat::writeFileAtomic("..\\escape.dat", "x", 1));
  EXPECT_FALSE(std::filesystem::exists(folder.root() + "/../escape.dat"));
  // Handle 0 means the open failed.
  EXPECT_EQ(plat::fileOpen("\\etc\\passwd"), 0);
  folder.write("data/dir/keep", "");
  EXPECT_EQ(plat::fileOpen("data\\dir"), 0);  // a folder is not a file
}

TEST_F(Files, ReadLineSplitsAtLineEnds) {
  folder.write("lang/t.txt", "one\r\ntwo\nlong line\r\n\r\nlast");
  int f = plat::fileOpen("lang\\t.txt");
  ASSERT_NE(f, 0);
  // Six bytes hold at most five characters plus the terminator.
  char buf[6];
  struct Expect {
    int count;
    const char* text;
  } lines[] = {{3, "one"}, {3, "two"}, {5, "long "}, {4, "line"}, {0, ""}, {4, "last"}, {-1, ""}, {-1, ""}};
  for (const auto& e : lines) {
    EXPECT_EQ(plat::fileReadLine(f, buf, sizeof buf), e.count) << e.text;
    EXPECT_STREQ(buf, e.text);
  }
  EXPECT_EQ(plat::fileEof(f), 1);
  plat::fileClose(f);
  EXPECT_EQ(plat::fileReadLine(f, buf, sizeof buf), -1);  // closed handle
}

TEST_F(Files, ReadByteEndsWithFF) {
  folder.write("data/b.bin", std::string("\x01\xFE", 2));
  int f = plat::fileOpen("data\\b.bin");
  ASSERT_NE(f, 0);
  EXPECT_EQ(plat::fileSize(f), 2);
  EXPECT_EQ(plat::fileReadByte(f), 0x01);
  EXPECT_EQ(plat::fileReadByte(f), 0xFE);
  // End of file shows after the last byte is read, before any further read.
  EXPECT_EQ(plat::fileEof(f), 1);
  // Reading past the end gives 0xFF.
  EXPECT_EQ(plat::fileReadByte(f), 0xFF);
  plat::fileClose(f);
}

TEST_F(Files, AtomicWriteCreatesReplacesAndLeavesNoTemporaryFile) {
  ASSERT_TRUE(plat::writeFileAtomic("save\\config.dat", "first version", 13));
  EXPECT_EQ(folder.read("save/config.dat"), "first version");
  ASSERT_TRUE(plat::writeFileAtomic("save\\config.dat", "second", 6));
  EXPECT_EQ(folder.read("save/config.dat"), "second");
  // A null buffer with length 0 writes an empty file.
  ASSERT_TRUE(plat::writeFileAtomic("save\\empty.dat", nullptr, 0));
  EXPECT_EQ(folder.read("save/empty.dat"), "");
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path("save"))) {
    ++files;
    EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
  }
  // Exactly the two saved files remain, and none has ".tmp" in its name.
  EXPECT_EQ(files, 2);
  EXPECT_TRUE(plat::removeFile("save\\empty.dat"));
  EXPECT_FALSE(plat::fileExists("save\\empty.dat"));
  // Removing a file that is already gone reports false.
  EXPECT_FALSE(plat::removeFile("save\\empty.dat"));
}

// Start-up clears what writes cut short left behind, and nothing else.
TEST_F(Files, LeftoverTemporaryFilesAreRemoved) {
  struct Case {
    const char* name;
    bool removed;
  };
  // Only names that end in ".tmp" plus exactly six characters are removed: "notes.tmp", a name
  // with ".damaged" after that tail and ".tmpAbc" all stay, so 2 are removed.
  const Case cases[] = {
      {"config_v111.dat.tmpAb12Cd", true},  {"replay_03.dat.tmp000000", true},
      {"config_v111.dat", false},           {"notes.tmp", false},
      {"key.dat.tmpAb12Cd.damaged", false}, {"key.dat.tmpAbc", false},
  };
  for (const Case& c : cases) folder.write(std::string("save/") + c.name, "x");
  EXPECT_EQ(plat::removeLeftoverTemporaryFiles("save"), 2);
  for (const Case& c : cases)
    EXPECT_EQ(std::filesystem::exists(folder.path(std::string("save/") + c.name)), !c.removed) << c.name;
  // A folder that does not exist counts 0.
  EXPECT_EQ(plat::removeLeftoverTemporaryFiles("no_such_folder"), 0);
}

}  // namespace
