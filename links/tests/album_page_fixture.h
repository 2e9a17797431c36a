#pragma once
// A fresh drawing with an installation that holds the album's fonts, a
// folder of small JPEGs of our own, and the album's symbols as the page
// left them, read back with their attributes.
#include <gtest/gtest.h>
#include <utime.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "attributes/nga.h"
#include "base/directories.h"
#include "console/drawing_counts.h"
#include "database/symbol_text.h"
#include "gui/dialog_script.h"
#include "gui/message_boxes.h"
#include "links/album_page.h"
#include "links/tests/bitmap_fixture.h"
#include "database/file_name_forms.h"
#include "symbols/symbol_file_names.h"
#include "symbols/symbol_files.h"
#include "base/fixed_text.h"
#include "base/host_path.h"
#include "symbols/symbol_file_settings.h"
#include "base/text_window.h"
#include "console/messages.h"
#include "database/records.h"
#include "database/entity_operations.h"
#include "database/symbol_record.h"

namespace albumtest {

namespace fs = std::filesystem;

// A symbol of the page: its text, code, box and the album attributes.
struct Placed {
  int n = 0, code = 0;
  std::string text;
  double x = 0, y = 0, height = 0, widthRatio = 0, scale = 0;
  int shadow = 0;
  std::string attribute[6], option, action, target;
};

class AlbumPage : public bitmaptest::BitmapDrawing {
 protected:
  void SetUp() override {
    BitmapDrawing::SetUp();
    ASSERT_TRUE(yv::test::startDialogLayer());
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    Symbol_File_Table = Symbol_File_Table_Record{};
    Symbol_File_Settings = Symbol_File_Settings_Record{};
    Symbol_File_Names = Symbol_File_Names_Record{};
    Symbol_File_Names.defaultName.set("ASCIISYM");
    for (const char* font : {"ISOBSYM.SYM", "ARROWS.SYM", "ASCIISYM.SYM"})
      fs::copy_file(std::string(YV_INSTALL_DIR) + "/" + font,
                    fs::path(yv::hostFileName(yv::installDir())) / font,
                    fs::copy_options::overwrite_existing);
    ASSERT_TRUE(fs::exists(fs::path(yv::hostFileName(yv::installDir())) / "ISOBSYM.SYM"))
        << yv::installDir();
    yv::clearSymbolFileImage();
    int status = 0, number = 0;
    Load_Symbol_File(yv::fixedField("ASCIISYM", 256), 0, status, number);
    ASSERT_EQ(status, 0);
    folder_ = work() + "/HOLIDAY";
    fs::create_directories(folder_);
  }
  void TearDown() override {
    yv::test::clearDialogScript();
    yv::test::resetToolkitState();
    BitmapDrawing::TearDown();
  }
  // The shipped drawings of frames, title blocks and link symbols, copied
  // into the test's installation.
  static void copyShippedAlbumStores() {
    for (const char* store : {"PH_FRAME.DTA", "LINK_SYM.DTA"})
      fs::copy_file(std::string(YV_INSTALL_DIR) + "/" + store,
                    fs::path(yv::hostFileName(yv::installDir())) / store,
                    fs::copy_options::overwrite_existing);
  }
  const std::string& folder() const { return folder_; }
  // Picture P01.JPG ... of the folder, w by h pixels.
  std::string picture(int i, int w = 40, int h = 40) {
    char name[16];
    std::snprintf(name, sizeof name, "P%02d.JPG", i);
    devicetest::writeJpeg(folder_ + "/" + name, w, h);
    return name;
  }
  void pictures(int count, int w = 40, int h = 40) {
    for (int i = 1; i <= count; ++i) picture(i, w, h);
  }
  void companion(const std::string& name) {
    std::ofstream(folder_ + "/" + name) << "companion of a picture\n";
  }
  static void setModified(const std::string& path, std::int64_t seconds) {
    utimbuf t{static_cast<time_t>(seconds), static_cast<time_t>(seconds)};
    ::utime(path.c_str(), &t);
  }

  static std::string attributeOf(int n, int code) {
    std::string text;
    int length = 0;
    Get_NGA(yv::kSymbolClass, n, code, text, length);
    return length > 0 ? text.substr(0, static_cast<std::size_t>(length)) : std::string();
  }
  // Forgets the symbols placed so far: placed() gives only later ones.
  void mark() { mark_ = lastSymbol(); }
  int mark(int n) { return mark_ = n; }
  static int lastSymbol() {
    int first = 0, last = 0;
    Kind_Number_Range(yv::kSymbolClass, first, last);
    return last;
  }
  // An empty drawing for the next page.
  void clearPage() {
    mark(0);
    for (const Placed& p : placed()) Symbol_Operation(p.n, yv::entity_mode::kDeleteJournalled);
    mark();
  }
  // A fresh folder and an empty drawing for the next page of a table of
  // cases (a symbol just like one the drawing holds would be dropped as
  // its duplicate).
  void nextPage() {
    clearPage();
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  std::vector<Placed> placed() const {
    std::vector<Placed> all;
    for (int n = mark_ + 1; n <= lastSymbol(); ++n) {
      Load_Symbol(n);
      const Symbol_Record& r = Current.symbol.rec;
      if (r.w[yv::symbol::kCode] == 0) continue;
      Placed p;
      p.n = n;
      p.code = std::abs(r.w[yv::symbol::kCode]);
      p.x = r.dbl(yv::symbol::kPosition);
      p.y = r.dbl(yv::symbol::kPosition + 2);
      p.height = r.dbl(yv::symbol::kHeight);
      p.widthRatio = r.dbl(yv::symbol::kWidthRatio);
      p.scale = r.dbl(yv::symbol::kDouble20);
      p.shadow = r.w[40];
      p.text = yv::symbolText(n);
      for (int a = 1; a <= 5; ++a) p.attribute[a] = attributeOf(n, a);
      p.option = attributeOf(n, 117);
      p.action = attributeOf(n, 118);
      p.target = attributeOf(n, 119);
      all.push_back(p);
    }
    return all;
  }
  std::vector<Placed> withKind(const std::string& kind) const {
    std::vector<Placed> some;
    for (const Placed& p : placed())
      if (p.attribute[5] == kind) some.push_back(p);
    return some;
  }
  std::vector<Placed> withText(const std::string& text) const {
    std::vector<Placed> some;
    for (const Placed& p : placed())
      if (p.text == text) some.push_back(p);
    return some;
  }
  std::string placedText() const {
    std::string all;
    for (const Placed& p : placed())
      all += std::to_string(p.n) + ":" + p.text + "@" + std::to_string(p.x) + "," +
             std::to_string(p.y) + " [" + p.attribute[1] + "|" + p.attribute[5] + "]\n";
    return all;
  }
  static std::string shownLines() {
    std::string all;
    for (const auto& line : yv::textWindowLines()) all += line + "\n";
    return all;
  }
  static int cellCode(int row, int column) { return (row + 1000) * 10000 + column + 1000; }

 private:
  std::string folder_;
  int mark_ = 0;
};

}  // namespace albumtest
