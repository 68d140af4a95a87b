// The save files on disk: start-up reads in a throw-away game folder, the
// recovery of missing and damaged files, and crash safety of the writes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include "platform/bmp_check.h"
#include "platform/frame_end.h"
#include "platform/platform.h"
#include "records/key_config.h"
#include "records/owned_items.h"
#include "records/player_name.h"
#include "records/product_list.h"
#include "records/ranking.h"
#include "records/replay/replay_file.h"
#include "records/save_data.h"
#include "records/save_file_io.h"

namespace {

namespace fs = std::filesystem;

// Gives each test its own temporary game folder: SetUp makes a unique directory and starts the
// platform headless with it as root, so the save functions read and write under it, and TearDown
// shuts the platform down before removing the folder.
class SaveFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "velkaro-records-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer, so pattern then holds the created directory's
    // path.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
    plat::Options options;
    options.headless = true;
    options.root = root;
    ASSERT_EQ(plat::start(options), 0);
    // The headless clock starts again at 0 with each start; so must the pace.
    lastFrameMs = 0;
    fpsWindowStartMs = 0;
  }
  void TearDown() override {
    plat::shutdown();
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of TearDown.
    fs::remove_all(root, ec);
  }
  void write(const std::string& relative, const std::string& bytes) const {
    // Creates missing parent folders so a file can be placed under save before any game code made
    // that folder.
    fs::create_directories(fs::path(root + "/" + relative).parent_path());
    std::ofstream(root + "/" + relative, std::ios::binary) << bytes;
  }
  void write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
    write(relative, std::string(bytes.begin(), bytes.end()));
  }
  std::vector<uint8_t> read(const std::string& relative) const {
    std::ifstream in(root + "/" + relative, std::ios::binary);
    // A missing file gives a failed stream, which yields an empty vector rather than an error.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
  bool exists(const std::string& relative) const { return fs::exists(root + "/" + relative); }

  std::string root;
};

// Each file with a check value: what a damaged copy looks like, how it is read,
// how long its notice stays, and whether the rewritten file is the empty one.
struct CheckedFile {
  const char* relative;
  // Reads the file into the game's globals, recovering it if it is missing or damaged.
  void (*load)();
  // Frames presented while the notice shows, counted through plat::framesPresented.
  int noticeFrames;
  // Produces the bytes the file should hold after a missing or damaged copy is replaced.
  std::vector<uint8_t> (*emptyFile)();
};

const CheckedFile kCheckedFiles[] = {
    {"save/config_v111.dat", loadSaveData, 60, [] { return encodeSaveData(defaultSaveData()); }},
    {"save/item.dat", readOwnedItems, 60, [] { return encodeOwnedItems(ItemSave{}); }},
    {"save/rank_list_v0120.dat", readRanking, 240,
     [] {
       auto empty = std::make_unique<RankTable>();
       // The expected contents of a rewritten ranking file are the encoding of a fresh RankTable.
       return encodeRanking(*empty);
     }},
};

TEST_F(SaveFolderTest, MissingFilesShowTheirNoticeAndAreCreated) {
  for (const CheckedFile& f : kCheckedFiles) {
    const int before = plat::framesPresented();
    f.load();
    // framesPresented is a running count, so its rise across the load is the notice's length: 60
    // frames for settings and items, 240 for the ranking.
    EXPECT_EQ(plat::framesPresented() - before, f.noticeFrames) << f.relative;
    EXPECT_EQ(read(f.relative), f.emptyFile()) << f.relative;
    // A missing file is not treated as damaged, so no .damaged copy appears.
    EXPECT_FALSE(exists(std::string(f.relative) + ".damaged")) << f.relative;
  }
}

// The damaged bytes are kept beside the new file: the first damaged version
// as NAME.damaged, the later ones as NAME.damaged.1, .2 ...
TEST_F(SaveFolderTest, DamagedFilesShowTheirNoticeAndAreReplaced) {
  // An empty file, one byte, and 300000 bytes of 0xFF are three damaged versions of each file,
  // written and loaded in turn.
  const std::vector<std::string> damage = {"", "x", std::string(300000, '\xFF')};
  for (const CheckedFile& f : kCheckedFiles) {
    for (const std::string& bytes : damage) {
      write(f.relative, bytes);
      const int before = plat::framesPresented();
      f.load();
      EXPECT_EQ(plat::framesPresented() - before, f.noticeFrames) << f.relative << " " << bytes.size();
      EXPECT_EQ(read(f.relative), f.emptyFile()) << f.relative << " " << bytes.size();
    }
    for (size_t k = 0; k < damage.size(); ++k) {
      // Copy k is NAME.damaged for k = 0 and NAME.damaged.k after that, so the names follow the
      // order the damages were loaded in.
      const std::string name = std::string(f.relative) + ".damaged" + (k == 0 ? "" : "." + std::to_string(k));
      const std::vector<uint8_t> kept = read(name);
      EXPECT_EQ(std::string(kept.begin(), kept.end()), damage[k]) << name;
    }
  }
}

// Each damaged copy of the same file is kept: never one over another, at most
// eight, the oldest dropped first, and the numbers keep the order the copies
// were made in even after the player deleted one of them.
TEST_F(SaveFolderTest, DamagedCopiesOfOneFileAreAllKeptUpToEight) {
  const std::string config = "save/config_v111.dat";
  auto damageAndLoad = [&](int n) {
    write(config, "damage " + std::to_string(n));
    loadSaveData();
  };
  auto copy = [&](int index) { return config + ".damaged" + (index == 0 ? "" : "." + std::to_string(index)); };
  auto holds = [&](int index) {
    const std::vector<uint8_t> kept = read(copy(index));
    return std::string(kept.begin(), kept.end());
  };
  // The same file damaged twice: both copies.
  damageAndLoad(0);
  damageAndLoad(1);
  EXPECT_EQ(holds(0), "damage 0");
  EXPECT_EQ(holds(1), "damage 1");
  EXPECT_EQ(read(config), encodeSaveData(defaultSaveData()));

  // Ten times: damages 2..9 kept, in order, under the eight names.
  for (int n = 2; n < 10; ++n) damageAndLoad(n);
  // After damages 0 to 9, ten copies, only the last kDamagedCopies remain: index 0 holds damage 2
  // and the last index damage 9.
  for (int index = 0; index < kDamagedCopies; ++index) EXPECT_EQ(holds(index), "damage " + std::to_string(index + 2));
  EXPECT_FALSE(exists(copy(kDamagedCopies)));

  // A copy the player deleted leaves a gap that the next copies close up.
  fs::remove(root + "/" + copy(3));
  // Copy 3 held damage 5; with it gone, the copies after the gap move down one, so index 3 now
  // holds damage 6, and damage 10 takes the last index without dropping anything.
  damageAndLoad(10);
  const char* const expected[kDamagedCopies] = {"damage 2", "damage 3", "damage 4", "damage 6",
                                                "damage 7", "damage 8", "damage 9", "damage 10"};
  for (int index = 0; index < kDamagedCopies; ++index) EXPECT_EQ(holds(index), expected[index]) << index;
  damageAndLoad(11);
  // With every name full again, damage 11 drops the oldest, damage 2, so every copy moves down
  // one.
  EXPECT_EQ(holds(0), "damage 3");
  EXPECT_EQ(holds(kDamagedCopies - 1), "damage 11");
}

TEST_F(SaveFolderTest, GoodFilesAreReadWithoutANotice) {
  SaveData settings = defaultSaveData();
  settings.playHours = 31;
  write("save/config_v111.dat", encodeSaveData(settings));
  ItemSave items;
  items.wallet[0] = 5000;
  items.ownedItems[2] = {kSoldOut, 4};
  write("save/item.dat", encodeOwnedItems(items));
  auto table = std::make_unique<RankTable>();
  table->rows[0].score[1] = 987654;
  write("save/rank_list_v0120.dat", encodeRanking(*table));
  const int32_t keys[kKeySlots] = {32, 16, 64, 128, 256, 512, 1024, 2048};
  write("save/key.dat", encodeKeyConfig(keys));

  loadSaveData();
  readOwnedItems();
  readRanking();
  readKeyConfig();
  // No frame at all was presented, so none of the four loads showed a notice.
  EXPECT_EQ(plat::framesPresented(), 0);
  EXPECT_EQ(saveData.playHours, 31);
  EXPECT_EQ(saveData.checksum, saveDataChecksum(settings));
  // readOwnedItems puts wallet[0] into the global money and the items into ownedItems.
  EXPECT_EQ(money, 5000);
  EXPECT_EQ(ownedItems[2].level, 4);
  EXPECT_EQ(rankTable.rows[0].score[1], 987654);
  EXPECT_EQ(keyConfig[0], 32);
  EXPECT_EQ(keyConfig[1], 16);
}

TEST_F(SaveFolderTest, KeyFileMissingOrShortGivesDefaultsAndIsWritten) {
  int32_t defaults[kKeySlots];
  setDefaultKeyConfig(defaults);
  // First with no key file, then with one of 31 bytes of 0x01.
  for (const std::string& damage : {std::string(), std::string(31, '\x01')}) {
    if (!damage.empty()) write("save/key.dat", damage);
    // A non-default value here shows that the read replaced it; 16 is the first default slot.
    keyConfig[0] = 4096;
    readKeyConfig();
    EXPECT_EQ(keyConfig[0], 16);
    EXPECT_EQ(read("save/key.dat"), encodeKeyConfig(defaults));
    // Only the damaged file is kept as key.dat.damaged; a missing one just gets the defaults
    // written.
    EXPECT_EQ(exists("save/key.dat.damaged"), !damage.empty());
    if (!damage.empty()) {
      EXPECT_EQ(read("save/key.dat.damaged"), std::vector<uint8_t>(damage.begin(), damage.end()));
    }
  }
  EXPECT_EQ(plat::framesPresented(), 0) << "the key file has no notice";
}

TEST_F(SaveFolderTest, WrittenSettingsAreReadBack) {
  saveData = defaultSaveData();
  saveData.unlockFlags[12] = 1;
  saveData.playCount[3] = 7;
  writeSaveData();
  // Clearing the record first makes the values checked below come from the file.
  saveData = SaveData{};
  loadSaveData();
  EXPECT_EQ(saveData.unlockFlags[12], 1);
  EXPECT_EQ(saveData.playCount[3], 7);
  EXPECT_EQ(plat::framesPresented(), 0);
}

TEST_F(SaveFolderTest, AFailedWriteIsSilentAndKeepsTheRecord) {
  // A plain file named save stands where the folder should be, so none of the writes below can
  // create its file.
  write("save", std::string("not a folder"));
  saveData = defaultSaveData();
  saveData.playHours = 9;
  writeSaveData();
  writeRanking();
  writeOwnedItems();
  writeKeyConfig();
  // The failed writes leave the record in memory as it was.
  EXPECT_EQ(saveData.playHours, 9);
}

TEST_F(SaveFolderTest, NameAndServerAddress) {
  struct Case {
    const char* nameFile;  // nullptr: no file
    const char* urlFile;
    const char* name;
    const char* url;
    const char* nameFileAfter;
  };
  // The name is trimmed of spaces and line breaks and cut to eight characters, and a missing or
  // empty name file gives Nanasi, which is then written; other name files are left as they were.
  // The address keeps only its first line, trimmed, up to the first space.
  const Case cases[] = {
      {nullptr, nullptr, "Nanasi", "", "Nanasi"},
      {"", "  http://scores.test/v4/\r\nsecond line", "Nanasi", "http://scores.test/v4/", "Nanasi"},
      {"ABCDEFGHIJK", "x y", "ABCDEFGH", "x", "ABCDEFGHIJK"},
      {"\r\n  ZED  \r\n", "", "ZED", "", "\r\n  ZED  \r\n"},
  };
  for (const Case& c : cases) {
    std::error_code ec;
    // Both files are removed so each case reads only its own files.
    fs::remove(root + "/save/name.dat", ec);
    fs::remove(root + "/save/url.txt", ec);
    if (c.nameFile) write("save/name.dat", std::string(c.nameFile));
    if (c.urlFile) write("save/url.txt", std::string(c.urlFile));
    loadOnlineSettings();
    EXPECT_STREQ(playerName, c.name);
    EXPECT_EQ(serverUrl, c.url);
    const std::vector<uint8_t> nameFile = read("save/name.dat");
    EXPECT_EQ(std::string(nameFile.begin(), nameFile.end()), c.nameFileAfter);
  }
  EXPECT_EQ(nameAlphabet[0], '0');
  EXPECT_EQ(nameAlphabet[42], 'Z');
  EXPECT_EQ(nameAlphabet[43], '_');
  EXPECT_EQ(nameAlphabet[45], 129);
}

TEST_F(SaveFolderTest, ProductListFromTheDataFolder) {
  // A stale product is set first, so the missing file is shown to clear the list, not leave the
  // old entry.
  productList = parseProductList(std::vector<std::string>{"9,Stale,1,1,1,D,1,1"});
  readProductList();  // missing: a message box (standard error when headless) and no products
  EXPECT_TRUE(productList.empty());
  write("up_data02/\xE5\x95\x86\xE5\x93\x81\xE3\x83\xAA\xE3\x82\xB9\xE3\x83\x88.csv",  // 商品リスト.csv
        std::string("// list\r\n0,Life,100,50,9,More lives,10,0\r\n1,Power,200,100,5,Stronger,5,1\r\nEOF\r\n"));
  readProductList();
  // The comment line and the EOF line add no products, so the two data lines give two.
  ASSERT_EQ(productList.size(), 2u);
  EXPECT_EQ(productList[1].name, "Power");
  // The icon comes from the line's last column.
  EXPECT_EQ(productList[1].icon, 1);
  // Clears the global list so later tests start without these products.
  productList.clear();
}

// A writer killed at any moment leaves the old file or the new one, never a
// torn one, whatever the record; the next start clears the temporary files
// that the killed writes left behind.
TEST_F(SaveFolderTest, WritesSurviveAKillAtAnyMoment) {
  // One file the kill test writes: writeOnce stores a record that varies with n, and whole tells
  // whether a file is complete.
  struct Target {
    const char* relative;
    void (*writeOnce)(int32_t n);
    bool (*whole)(const std::vector<uint8_t>&);
  };
  // A 54-byte header plus 640 x 480 pixels at 3 bytes each, 921654 bytes; rows of 1920 bytes need
  // no padding.
  constexpr size_t kShotBytes = 54 + 640 * 480 * 3;
  const Target targets[] = {
      {"save/config_v111.dat",
       [](int32_t n) {
         saveData.playFrames = n;
         // n & 15 spreads the writes over the first 16 flags, so successive writes differ in more
         // than one place.
         saveData.unlockFlags[n & 15] = n;
         writeSaveData();
       },
       [](const std::vector<uint8_t>& f) {
         SaveData out;
         return decodeSaveData(f, out);
       }},
      {"save/key.dat",
       [](int32_t n) {
         // Slot n & 7 gets 16 shifted by bits 3 to 5 of n, from 16 up to 2048, so the contents
         // keep changing.
         keyConfig[n & 7] = 16 << ((n >> 3) & 7);
         writeKeyConfig();
       },
       // No check value: a whole file is its exact length.
       [](const std::vector<uint8_t>& f) { return f.size() == size_t{kKeyConfigBytes}; }},
      {"save/item.dat",
       [](int32_t n) {
         money = n;
         writeOwnedItems();
       },
       [](const std::vector<uint8_t>& f) {
         ItemSave out;
         return decodeOwnedItems(f, out).ok;
       }},
      {"save/rank_list_v0120.dat",
       [](int32_t n) {
         rankTable.rows[n % kRankRows].fps[9] = n;  // changes the check value every time
         writeRanking();
       },
       [](const std::vector<uint8_t>& f) {
         auto out = std::make_unique<RankTable>();
         return decodeRanking(f, *out);
       }},
      {"save/name.dat",
       [](int32_t n) {
         // Every character is the same letter, so a file mixing two writes would fail the count
         // below.
         setPlayerName(std::string(kPlayerNameChars, static_cast<char>('A' + n % 26)));
         writePlayerName();
       },
       [](const std::vector<uint8_t>& f) {
         return f.size() == size_t{kPlayerNameChars} && std::count(f.begin(), f.end(), f[0]) == kPlayerNameChars;
       }},
      {"save/replay_03.dat",
       [](int32_t n) {
         auto record = std::make_unique<ReplayRecord>(emptyReplay());
         record->score = n;
         // n % kReplayLogBytes keeps the index inside the log, and the checksum is recomputed
         // after the changes so each written replay decodes as ok.
         record->inputLog[n % kReplayLogBytes] = static_cast<uint8_t>(n);
         record->checksum = replayChecksum(*record);
         writeReplay(3, *record);
       },
       [](const std::vector<uint8_t>& f) {
         auto out = std::make_unique<ReplayRecord>();
         return decodeReplay(f, *out) == ReplayStatus::ok;
       }},
      {"save/shot.bmp",
       [](int32_t n) {
         // The screen is filled with a colour from n before each shot, so successive files differ.
         plat::drawBox(0, 0, 640, 480, static_cast<uint32_t>(n & 255) << 16, true);
         plat::saveScreenBmp(0, 0, 640, 480, "save\\shot.bmp");
       },
       [](const std::vector<uint8_t>& f) { return f.size() == kShotBytes && plat::plausibleBmp(f.data(), f.size()); }},
  };
  for (const Target& t : targets) {
    t.writeOnce(0);
    // Each file is written once in this process, so a whole file exists before any kill.
    ASSERT_TRUE(t.whole(read(t.relative))) << t.relative;
  }
  // The fixed seed makes the sleep lengths, and so the moments of the kills, the same on every
  // run.
  std::mt19937 random(20261213);
  constexpr int kKills = 200;
  for (int round = 0; round < kKills; ++round) {
    // Rounds go through the seven targets in turn, giving the first four 29 kills and the rest 28.
    const Target& t = targets[round % std::size(targets)];
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child writes with a rising n and never leaves this loop, so the kill always lands
      // during the writing.
      for (int32_t n = 1;; ++n) t.writeOnce(n);
    }
    // Waits 50 to 5049 microseconds before the kill.
    std::this_thread::sleep_for(std::chrono::microseconds(50 + random() % 5000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Confirms the child died from the signal and did not end in some other way.
    ASSERT_TRUE(WIFSIGNALED(status));
    // Whether the old or the new contents are on disk, the file must pass the target's check.
    EXPECT_TRUE(t.whole(read(t.relative))) << t.relative << " round " << round;
  }

  // The return value is recorded as a test property, not checked; what is checked is that no name
  // in save still contains .tmp.
  RecordProperty("leftoverTemporaryFiles", plat::removeLeftoverTemporaryFiles("save"));
  for (const auto& entry : fs::directory_iterator(root + "/save"))
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  for (const Target& t : targets) EXPECT_TRUE(t.whole(read(t.relative))) << t.relative;
}

}  // namespace
