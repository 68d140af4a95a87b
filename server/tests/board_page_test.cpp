// The boards page as a browser shows it: headless Chromium loads it from the
// server, its DOM is checked and screenshots (desktop and phone width) go to
// build/shots/server/; a replay uploaded through the page's form is verified
// and listed (puppeteer-core drives Chromium for that). Without Chromium or
// puppeteer-core the tests are skipped, except in CI.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "server/tests/server_fixture.h"

namespace {

namespace fs = std::filesystem;

// Searches each PATH directory in order for an executable named chromium or chromium-browser and
// returns the first one found. When PATH is unset it searches /usr/bin:/bin. When nothing is found
// it returns an empty string, which the tests turn into a skip, or into a failure under CI.
std::string findChromium() {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  // The loop runs while start <= size, so the segment after the last colon is also tried. An empty
  // segment yields a bare name, checked relative to the working directory.
  for (size_t start = 0; start <= dirs.size();) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    for (const char* name : {"chromium", "chromium-browser"}) {
      const fs::path candidate = fs::path(dirs.substr(start, end - start)) / name;
      if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    start = end + 1;
  }
  return {};
}

// Runs headless Chromium with these arguments, its output into `outFile`;
// kills it after 90 s. The exit status, or -1.
int runChromium(const std::string& chromium, const fs::path& profile, std::vector<std::string> args,
                const fs::path& outFile) {
  // The fixed flags come first and the caller's arguments follow; in both tests the caller's list
  // ends with the page URL.
  std::vector<std::string> all = {chromium,
                                  "--headless",
                                  "--no-sandbox",
                                  "--disable-gpu",
                                  "--no-first-run",
                                  "--disable-dev-shm-usage",
                                  "--hide-scrollbars",
                                  "--user-data-dir=" + profile.string()};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // execv takes mutable char pointers ending in a null entry; these point into `all`, which must
  // stay alive until the exec.
  for (std::string& arg : all) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return -1;
  // In the child, standard output goes to outFile, which is where --dump-dom leaves the page, and
  // errors go to /dev/null. If execv fails, the child exits with 127.
  if (pid == 0) {
    const int out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int null = open("/dev/null", O_WRONLY);
    if (out >= 0) dup2(out, STDOUT_FILENO);
    if (null >= 0) dup2(null, STDERR_FILENO);
    setpgid(0, 0);  // its helper processes go with it on a kill
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = -1;
  // 9000 polls of 10 ms make the 90-second limit. The value returned is the raw wait status, so
  // comparing it with 0 means a normal exit with code 0.
  for (int waited = 0; waited < 9000; ++waited) {
    if (waitpid(pid, &status, WNOHANG) == pid) return status;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // The negative pid signals the whole process group made by setpgid. The child is then reaped and
  // -1 returned, the same as for a failed fork.
  kill(-pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

// Reads a whole file as bytes. A missing file gives an empty string, so the PNG checks below fail
// as expectations instead of throwing.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

using BoardPage = scored_test::ServerTest;

// The uploads are sent out of score order (1000, then 987654, then 55000), so the order on the
// page must come from sorting. The checks read the DOM after Chromium loaded the page, not the raw
// server reply.
TEST_F(BoardPage, ChromiumShowsTheBoardsInOrderAndNamesAsText) {
  const std::string chromium = findChromium();
  if (chromium.empty()) {
    if (std::getenv("CI")) FAIL() << "chromium is not installed (scripts/setup.sh installs it)";
    GTEST_SKIP() << "chromium is not installed";
  }
  // Easy: three names in score order, two of them markup. Normal: Shift-JIS.
  // Hard: empty.
  ASSERT_EQ(status(scored_test::uploadTarget(1000, "<i>x</i>", 0, 2, 59, "2024/01/03")), 200);
  ASSERT_EQ(status(scored_test::uploadTarget(987654, "ACE", 0, 0, 61, "2024/01/01")), 200);
  ASSERT_EQ(status(scored_test::uploadTarget(55000, "<script>", 0, 5, 60, "2024/01/02")), 200);
  ASSERT_EQ(status(scored_test::uploadTarget(4200, "\x83\x65\x83\x58\x83\x67", 1, 1, 60, "2024/02/29")), 200);

  const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/";
  const fs::path profile = dir / "profile";
  const fs::path dom = dir / "dom.html";
  // --dump-dom prints the loaded DOM, and runChromium's redirect puts it in dom.html.
  ASSERT_EQ(runChromium(chromium, profile, {"--dump-dom", url}, dom), 0);
  const std::string page = readFile(dom);

  // The rows of Easy, best first, each name shown as the text it is.
  const size_t easy = page.find("id=\"easy\"");
  const size_t normal = page.find("id=\"normal\"");
  const size_t hard = page.find("id=\"hard\"");
  ASSERT_NE(easy, std::string::npos) << page;
  ASSERT_LT(easy, normal);
  ASSERT_LT(normal, hard);
  const std::string rows[] = {"<td class=\"name\">ACE</td><td class=\"score\">987,654</td>",
                              "<td class=\"name\">&lt;script&gt;</td><td class=\"score\">55,000</td>",
                              "<td class=\"name\">&lt;i&gt;x&lt;/i&gt;</td><td class=\"score\">1,000</td>"};
  // Each row is searched from where the previous one was found, so the three must appear in this
  // order. Each must also come before the Normal section, which places it in Easy. Scores are
  // shown with thousands commas.
  size_t at = easy;
  for (const std::string& row : rows) {
    const size_t found = page.find(row, at);
    ASSERT_NE(found, std::string::npos) << row << "\n" << page;
    EXPECT_LT(found, normal) << row;
    at = found;
  }
  // The Normal row is searched from the Normal section on, and the empty message from the Hard
  // section on.
  EXPECT_NE(page.find("<td class=\"name\">テスト</td><td class=\"score\">4,200</td>", normal), std::string::npos);
  EXPECT_NE(page.find("No scores yet.", hard), std::string::npos);
  // No element came out of a name.
  EXPECT_EQ(page.find("<script"), std::string::npos);
  // This check and the one above search the whole page, so any script or i tag fails them, not
  // only one that came out of a name.
  EXPECT_EQ(page.find("<i>"), std::string::npos);

  // Pictures to look at: desktop and phone widths.
  std::error_code ec;
  // Errors land in ec and are not checked; a failed write shows up in the signature check below.
  fs::create_directories(VELKARO_SHOTS_DIR, ec);
  const std::pair<const char*, const char*> shots[] = {{"boards-desktop.png", "1280,1100"},
                                                       {"boards-phone.png", "390,1100"}};
  for (const auto& [file, size] : shots) {
    const fs::path shot = fs::path(VELKARO_SHOTS_DIR) / file;
    // The old picture is removed first, so one left from an earlier run cannot pass the check.
    fs::remove(shot, ec);
    EXPECT_EQ(
        runChromium(chromium, profile, {"--screenshot=" + shot.string(), std::string("--window-size=") + size, url},
                    dir / "shot.log"),
        0);
    // The first eight bytes must be the PNG file signature.
    EXPECT_EQ(readFile(shot).substr(0, 8), "\x89PNG\r\n\x1A\n") << shot;
  }
}

// A server that verifies with the game.
class VerifiedPage : public scored_test::ServerTest {
 protected:
  // The fixture builds its server from these settings; this one verifies uploaded replays with the
  // game.
  scored::ServerSettings settings() override {
    scored::ServerSettings s;
    s.verifier = scored_test::gameVerifier(1);
    return s;
  }
};

// A node script drives the page's upload form with puppeteer-core, and the test checks what the
// script reports. Node is looked for only at /usr/bin/node.
TEST_F(VerifiedPage, UploadingAReplayThroughTheFormListsTheRun) {
  const std::string chromium = findChromium();
  const fs::path modules = VELKARO_NODE_MODULES;
  if (chromium.empty() || !fs::exists(modules / "puppeteer-core") || access("/usr/bin/node", X_OK) != 0) {
    if (std::getenv("CI")) FAIL() << "chromium, node or puppeteer-core is missing (scripts/setup.sh installs them)";
    GTEST_SKIP() << "chromium, node or puppeteer-core is missing";
  }
  // The page before: the section, empty.
  const std::string before = body("/");
  EXPECT_NE(before.find("<h2>Verified runs</h2>"), std::string::npos);
  EXPECT_NE(before.find("No verified runs yet."), std::string::npos);

  const fs::path replay = dir / "replay_01.dat";
  const std::string demo = scored_test::attractDemo();
  // The demo replay is written to a file so the script can choose it in the form's file input.
  std::ofstream(replay, std::ios::binary).write(demo.data(), static_cast<std::streamsize>(demo.size())).flush();
  std::string score = std::to_string(scored_test::replayInt(demo, 24));  // as the page writes it: 275,494
  // Commas go in from the right, one every three digits. "275494" gets one at index 3 and becomes
  // "275,494". "1234567" gets one at 4, then at 1, and becomes "1,234,567".
  for (size_t at = score.size(); at > 3; at -= 3) score.insert(at - 3, ",");
  std::error_code ec;
  fs::create_directories(VELKARO_SHOTS_DIR, ec);
  const fs::path shot = fs::path(VELKARO_SHOTS_DIR) / "verified-runs.png";
  fs::remove(shot, ec);
  const fs::path script = fs::path(VELKARO_SERVER_TESTS_DIR) / "board_upload.cjs";
  const fs::path out = dir / "upload.json";
  // The script's arguments are the modules folder, the Chromium path, the page URL, the replay
  // file and the path where the screenshot is saved.
  std::vector<std::string> all = {
      "/usr/bin/node", script.string(), modules.string(), chromium, "http://127.0.0.1:" + std::to_string(port) + "/",
      replay.string(), shot.string()};
  std::vector<char*> argv;
  for (std::string& arg : all) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // Both stdout and stderr go to upload.json, so the report and any error text reach the failure
    // message.
    const int file = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file >= 0) {
      dup2(file, STDOUT_FILENO);
      dup2(file, STDERR_FILENO);
    }
    setpgid(0, 0);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = -1;
  bool ended = false;
  // The test polls up to 12000 times at 10 ms each, two minutes in all, and then kills the
  // script's process group.
  for (int waited = 0; waited < 12000 && !ended; ++waited) {
    ended = waitpid(pid, &status, WNOHANG) == pid;
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!ended) {
    kill(-pid, SIGKILL);
    waitpid(pid, &status, 0);
  }
  const std::string report = readFile(out);
  // The report is read before this check, so a failed or killed run still prints what the script
  // wrote.
  ASSERT_TRUE(ended && WIFEXITED(status) && WEXITSTATUS(status) == 0) << report;
  const std::string row = "\"row\":\"1|DEMO|" + score + "|";
  // The report must show that the section and the how-to-watch text are present. It must show the
  // upload answer as id 1, pending, held as an escaped string inside the JSON. The first row must
  // be rank 1, name DEMO and the comma score, and the run must link to its file.
  const std::string pieces[] = {"\"section\":true", "\"howToWatch\":true",
                                "\"upload\":\"{\\\"id\\\":1,\\\"status\\\":\\\"pending\\\"}\"", row,
                                "\"link\":\"/replays/1.dat\""};
  for (const std::string& piece : pieces) EXPECT_NE(report.find(piece), std::string::npos) << piece << "\n" << report;
  EXPECT_EQ(readFile(shot).substr(0, 8), "\x89PNG\r\n\x1A\n") << shot;
}

}  // namespace
