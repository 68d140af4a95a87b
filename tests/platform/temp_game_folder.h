// A throw-away game folder for the platform tests, and a headless start in it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/platform.h"

namespace platform_test {

class TempGameFolder {
 public:
  TempGameFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velkaro-platform-XXXXXX").string();
    root_ = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempGameFolder() {
    std::error_code ec;
    if (!root_.empty()) std::filesystem::remove_all(root_, ec);
  }
  const std::string& root() const { return root_; }
  std::string path(const std::string& relative) const { return root_ + "/" + relative; }
  void write(const std::string& relative, const std::string& bytes) const {
    std::filesystem::create_directories(std::filesystem::path(path(relative)).parent_path());
    std::ofstream(path(relative), std::ios::binary) << bytes;
  }
  std::string read(const std::string& relative) const {
    std::ifstream in(path(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::string root_;
};

// Starts the layer headless in a fresh game folder; shuts it down after.
class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::Options options;
    options.headless = true;
    options.root = folder.root();
    ASSERT_EQ(plat::start(options), 0);
  }
  void TearDown() override { plat::shutdown(); }
  TempGameFolder folder;
};

}  // namespace platform_test
