#pragma once
// The ground of the tests that load and write symbol files: the dialogs up
// without a layout, a work folder of the test's own, the symbol-file tables
// fresh with ASCIISYM as the default font, and the image empty.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "console/messages.h"
#include "console/prompt_line.h"
#include "gui/dialog_script.h"
#include "symbols/symbol_file_names.h"
#include "symbols/symbol_file_settings.h"
#include "symbols/symbol_files.h"
#include "symbols/tests/work_folder.h"

namespace yv::test {

class Symbol_File_Test : public ::testing::Test {
 protected:
  explicit Symbol_File_Test(const char* folderPrefix) : prefix_(folderPrefix) {}
  void SetUp() override {
    ASSERT_TRUE(startDialogsWithoutLayout());
    folder_.open(prefix_);
    yv::resetPromptLine();
    yv::clearTextWindowLines();
    Symbol_File_Table = Symbol_File_Table_Record{};
    Symbol_File_Settings = Symbol_File_Settings_Record{};
    Symbol_File_Names = Symbol_File_Names_Record{};
    Symbol_File_Names.defaultName.set("ASCIISYM");
    yv::clearSymbolFileImage();
  }
  void TearDown() override {
    folder_.close();
    yv::resetMessageCatalogue();
    stopDialogToolkit();
  }
  std::string work(const std::string& file) const { return folder_.path(file); }

 private:
  const char* prefix_;
  Work_Folder folder_;
};

using Bytes = std::vector<unsigned char>;

inline Bytes fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
inline void writeBytes(const std::string& path, const Bytes& b) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

}  // namespace yv::test
