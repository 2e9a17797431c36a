#pragma once
// A fresh folder per test for store files, the store state forgotten, and
// helpers to write a chain into an entry and to read a file's words.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/units.h"
#include "console/prompt_line.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/store_chain.h"
#include "database/store_directory.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "database/tests/dialog_windows.h"

namespace yv::test {

// Directories of a store as the directory chooser names them: the
// sub-drawings and the composed drawings.
inline constexpr int kSubDrawingsDirectory = 1;
inline constexpr int kDrawingsDirectory = -1;

class StoreFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "yvstoreXXXXXX").string();
    dir_ = ::mkdtemp(pattern.data());
    yv::store::resetStoreState();
    // The questions of the store are dialog windows the test answers.
    ASSERT_TRUE(yv::test::startDialogWindows());
    yv::resetPromptLine();
  }
  void TearDown() override {
    yv::store::resetStoreState();
    yv::test::stopDialogToolkit();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }

  static std::vector<unsigned char> bytesOf(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Word w (1..128) of record r as the file holds it (big-endian).
  static std::int32_t fileWord(const std::vector<unsigned char>& b, int r, int w) {
    const std::size_t at = static_cast<std::size_t>((r - 1) * 512 + (w - 1) * 4);
    if (at + 4 > b.size()) return 0x7fffffff;
    return static_cast<std::int32_t>((std::uint32_t{b[at]} << 24) |
                                     (std::uint32_t{b[at + 1]} << 16) |
                                     (std::uint32_t{b[at + 2]} << 8) | b[at + 3]);
  }

  // Puts value as word w (1..128) of record r of the file (big-endian), as
  // a damaged file would hold it.
  static void putFileWord(const std::string& file, int r, int w, std::int32_t value) {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    ASSERT_TRUE(f.is_open()) << file;
    const auto v = static_cast<std::uint32_t>(value);
    const char b[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 8), static_cast<char>(v)};
    f.seekp(static_cast<std::streamoff>(r - 1) * 512 + (w - 1) * 4);
    f.write(b, 4);
  }

  // A new, empty store.
  void makeStore(const std::string& file) {
    Init_New_Store(0);
    int st = 0;
    Open_Store(yv::fixedField(file, 256), 2, st);
    ASSERT_EQ(st, 0);
    Close_Store(1);
  }
  // Opens an existing store to be written.
  void openForWriting(const std::string& file, int& st) {
    Store_File_State.writeIntent = 1;
    Open_Store(yv::fixedField(file, 256), 1, st);
  }
  // Opens the store for writing at the entry of that name in the directory
  // (new or rewritten), lets the body write the chain and closes the store;
  // gives the chain's first record.
  int writeEntryWith(const std::string& file, const std::string& name,
                     const std::function<void()>& body, int directory = kSubDrawingsDirectory) {
    int st = 0;
    openForWriting(file, st);
    EXPECT_EQ(st, 0);
    int first = 0;
    std::string n = yv::fixedField(name, 32);
    Store_Directory(first, directory, n, 0);
    EXPECT_GT(first, 0);
    Set_Store_Word_Pos(0);
    body();
    Close_Store(1);
    return first;
  }
  // Writes words into the entry of that name (new or rewritten).
  int writeEntry(const std::string& file, const std::string& name, const std::vector<int>& words,
                 int directory = kSubDrawingsDirectory) {
    return writeEntryWith(
        file, name,
        [&] {
          for (int w : words) UFILBF(w);
          UFLBUF();
        },
        directory);
  }
  // Opens the store for reading with the reader at the chain of the named
  // entry; its first record (0 when there is none). The caller closes it.
  int positionAtEntry(const std::string& file, const std::string& name,
                      int directory = kSubDrawingsDirectory) {
    Store_File_State.writeIntent = 0;
    int st = 0;
    Open_Store(yv::fixedField(file, 256), 1, st);
    EXPECT_EQ(st, 0);
    int first = 0;
    std::string n = yv::fixedField(name, 32);
    Store_Directory(first, 2 * directory, n, 0);
    if (first > 0) {
      Set_Store_Record(first);
      Set_Store_Word_Pos(999);
    }
    return first;
  }
  // Reads count words of the named entry.
  std::vector<int> readEntry(const std::string& file, const std::string& name, int count,
                             int directory = kSubDrawingsDirectory) {
    std::vector<int> out;
    if (positionAtEntry(file, name, directory) > 0) {
      for (int i = 0; i < count; ++i) {
        int w = 0;
        Read_Store_Word(w);
        out.push_back(w);
      }
    }
    Close_Store(-1);
    return out;
  }

  std::string dir_;
};

}  // namespace yv::test
