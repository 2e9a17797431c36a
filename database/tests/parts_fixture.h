#pragma once
// A fresh folder per test with an empty working parts file, and helpers
// that write part files and libraries word by word and read them back.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/units.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "database/parts_file.h"
#include "database/parts_files.h"
#include "database/parts_records.h"
#include "database/store_directory.h"
#include "database/store_open.h"

namespace yv::test {

class PartsFolder : public ::testing::Test {
 protected:
  using Record = yv::parts::Record;

  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "yvpartsXXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    yv::resetPromptLine();
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    Parts_Lists = Parts_Lists_Record{};
    newWorkingFile();
  }
  void TearDown() override {
    Close_Unit(yv::parts::kWorkingUnit);
    Close_Unit(yv::parts::kLibraryUnit);
    Close_Unit(yv::parts::kPartFileUnit);
    Parts_Lists = Parts_Lists_Record{};
    Store_Names.current = std::string(256, ' ');
    Store_Directory_State.currentEntry = 0;
    Store_Directory_State.currentEntryKept = 0;
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }

  // An empty working file of the test's own on unit 42.
  void newWorkingFile(const std::string& name = "WORK.TMP") {
    auto& work = Work_Parts_File;
    Close_Unit(yv::parts::kWorkingUnit);
    work = Parts_File_State{};
    work.unit = yv::parts::kWorkingUnit;
    work.header = yv::parts::newHeader();
    Parts_Lists.loadedParts.clear();
    Parts_Lists.loadedFrom.clear();
    Parts_Lists.loadedDrawings.clear();
    Parts_Lists.workingName = path(name);
    std::filesystem::remove(path(name));
    int error = 0;
    Open_Unit_Direct(work.unit, path(name), 512, "UNFORMATTED", "UNKNOWN", "READWRITE", "DENYNONE",
                     error);
    ASSERT_EQ(error, 0);
    int status = 0;
    yv::parts::writeRecord(work.unit, 1, work.header, status);
  }

  // The store being read or saved: its path and entry.
  void useStore(const std::string& store, int entry) {
    Store_Names.current = yv::fixedField(path(store), 256);
    Store_Directory_State.currentEntry = entry;
    Store_Directory_State.currentEntryKept = entry;
  }

  // A data record whose first word tells it apart.
  static Record dataRecord(int tag, int next) {
    Record r{};
    for (int i = 0; i < 127; ++i) r[static_cast<std::size_t>(i)] = tag * 1000 + i;
    yv::parts::setChainLink(r, next);
    return r;
  }
  // A part file of n records tagged tag..tag+n-1 (links 2, 3, ... 0).
  void writePartFile(const std::string& name, int n, int tag) const {
    std::ofstream out(path(name), std::ios::binary);
    for (int k = 1; k <= n; ++k) {
      const Record r = dataRecord(tag + k - 1, k < n ? k + 1 : 0);
      out.write(reinterpret_cast<const char*>(r.data()), 512);
    }
  }
  static std::vector<Record> recordsOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<Record> out(bytes.size() / 512);
    for (std::size_t k = 0; k < out.size(); ++k) std::memcpy(out[k].data(), &bytes[k * 512], 512);
    return out;
  }
  static void putRecord(const std::string& file, int record, const Record& r) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(record - 1) * 512);
    f.write(reinterpret_cast<const char*>(r.data()), 512);
  }
  // The tags of the chain from `first` in a parts file (its own links).
  static std::vector<int> chainTags(const std::vector<Record>& file, int first) {
    std::vector<int> tags;
    for (int r = first; r != 0 && tags.size() <= file.size(); r = yv::parts::chainLink(file[r - 1]))
      tags.push_back(file[static_cast<std::size_t>(r - 1)][0] / 1000);
    return tags;
  }
  static bool shown(const std::string& part) {
    if (part.empty()) return false;
    for (const auto& line : yv::shownMessageLines())
      if (line.find(part) != std::string::npos) return true;
    // Lines still collected in the message window, not yet shown.
    for (int i = 1; i <= 200; ++i)
      if (yv::messageWindowLine(i).find(part) != std::string::npos) return true;
    return false;
  }

 private:
  std::string dir_;
};

}  // namespace yv::test
