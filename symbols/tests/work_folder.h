#pragma once
// A fresh work folder for a test that finds files by the program's own
// names: a temporary folder set as the work and current drawing folder, with
// the installed prompt file; everything put back and removed afterwards.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "console/messages.h"
#include "database/file_name_forms.h"
#include "graphics/data_file_lookup.h"
#include "links/current_drawing.h"

namespace yv::test {

class Work_Folder {
 public:
  void open(const char* prefix) {
    saved_ = File_Name_Folders;
    std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "XXXXXX";
    root_ = ::mkdtemp(pattern.data());
    std::string work = "C:" + root_ + "/";
    for (char& c : work)
      if (c == '/') c = '\\';
    File_Name_Folders.work = work;
    yv::setCurrentDrawingFolder(work);
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    yv::resetDataFileLookup();
  }
  void close() {
    yv::setCurrentDrawingFolder("");
    File_Name_Folders = saved_;
    std::filesystem::remove_all(root_);
  }
  // The host path of a file in the folder.
  std::string path(const std::string& file) const { return root_ + "/" + file; }

 private:
  File_Name_Folders_Record saved_;
  std::string root_;
};

}  // namespace yv::test
