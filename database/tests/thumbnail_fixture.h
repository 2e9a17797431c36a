#pragma once
// A store folder with a thumbnail file beside the current store: files of
// index words (in the machine's order) and picture blocks, read back word
// by word.
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "console/file_prompts.h"
#include "database/file_name_forms.h"
#include "database/store_directory.h"
#include "database/store_open.h"
#include "database/tests/store_fixture.h"
#include "database/thumbnail_index.h"
#include "output/raster_images.h"
#include "shell/engine_start.h"

namespace yv::test {

// Index words 1..128 (element 0 unused).
using ThumbnailIndex = std::array<std::int32_t, 129>;

class ThumbnailFolder : public StoreFolder {
 protected:
  void SetUp() override {
    StoreFolder::SetUp();
    Thumbnail_File = Thumbnail_File_Record{};
    Drawing_Chooser_Switches = DrawingChooserSwitches{};
    Misc_Options = Misc_Options_Record{};
    File_Name_Folders.storeExtension = ".DTA";
    yv::rasterLog() = yv::RasterLog{};
    useStore("A.DTA");
  }
  void TearDown() override {
    File_Name_Folders.storeExtension = ".DTA";
    StoreFolder::TearDown();
  }
  void useStore(const std::string& name) { Store_Names.current = yv::fixedField(path(name), 256); }

  // A thumbnail file of the index and `blocks` picture blocks after it.
  void writeThumbnails(const std::string& name, const ThumbnailIndex& index, int blocks) {
    std::vector<char> bytes(static_cast<std::size_t>(512 * (blocks + 1)), 0);
    std::memcpy(bytes.data(), index.data() + 1, 512);
    for (int b = 1; b <= blocks; ++b)
      bytes[static_cast<std::size_t>(512 * b)] = static_cast<char>(b);
    std::ofstream(path(name), std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  ThumbnailIndex readThumbnails(const std::string& name) {
    ThumbnailIndex index{};
    const std::vector<unsigned char> b = bytesOf(path(name));
    if (b.size() >= 512) std::memcpy(index.data() + 1, b.data(), 512);
    return index;
  }
  // An index of pictures: entry e's word given, the highest block h.
  static ThumbnailIndex indexOf(std::initializer_list<std::pair<int, int>> entries, int highest) {
    ThumbnailIndex index{};
    for (auto [e, first] : entries) index[static_cast<std::size_t>(e + 1)] = first;
    index[128] = highest;
    return index;
  }
};

}  // namespace yv::test
