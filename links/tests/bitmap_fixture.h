#pragma once
// A fresh drawing whose work folder holds the pictures of its bitmap
// symbols, a view of one pixel per drawing unit, and the bitmap display
// state at its start.
#include <gtest/gtest.h>

#include <string>

#include "attributes/tests/control_file_fixture.h"
#include "console/point_input_loop_state.h"
#include "database/bitmap_symbol_record.h"
#include "database/entities.h"
#include "database/layers.h"
#include "database/nga_record.h"
#include "database/nga_store.h"
#include "database/pens.h"
#include "database/new_symbol_record.h"
#include "database/records.h"
#include "database/tests/journal_fixture.h"
#include "graphics/data_file_lookup.h"
#include "graphics/tests/install_fixture.h"
#include "graphics/tests/jpeg_writer.h"
#include "graphics/tests/kernel_view.h"
#include "links/bitmap_symbols.h"

namespace bitmaptest {

// The temporary installation and work folder, set up inside the drawing
// fixture.
struct Folders : installtest::TempInstall {
  using TempInstall::SetUp;
  using TempInstall::TearDown;
  using TempInstall::work;
  void TestBody() override {}
};

class BitmapDrawing : public yv::test::FreshJournal {
 protected:
  static constexpr int kViewWidth = 800, kViewHeight = 600;
  void SetUp() override {
    FreshJournal::SetUp();
    folders_.SetUp();
    yv::resetDataFileLookup();
    yv::test::onePixelPerUnitView(kViewWidth, kViewHeight);
    // Layer 1 shown, and the attribute chains ready for the links the
    // pictures become.
    yv::resetPenTables();
    yv::resetLayerTable();
    Set_Layer_State_Word(1, 1);
    for (int cls = 1; cls <= 8; ++cls) NGA_Index.base[cls] = yv::nga::kBases[cls];
    NGA_Index.nextFree = NGA_Index.firstOverflow = yv::nga::kFirstOverflow;
    yv::test::freshTextStore();
    Bitmap_Display_Mode_Word = Bitmap_Display_Mode_Record{};
    Deferred_Redraw_State = Deferred_Redraw_State_Record{};
  }
  void TearDown() override {
    Bitmap_Display_Mode_Word = Bitmap_Display_Mode_Record{};
    Deferred_Redraw_State = Deferred_Redraw_State_Record{};
    yv::resetDataFileLookup();
    folders_.TearDown();
    FreshJournal::TearDown();
  }
  std::string work() const { return folders_.work(); }
  // A JPEG in the work folder; its name as a drawing gives it.
  std::string jpeg(const char* name, int width, int height) {
    devicetest::writeJpeg(work() + "/" + name, width, height);
    return std::string("*") + name;
  }
  // A bitmap symbol of the picture in the box, with the shadow word.
  static int bitmapSymbol(const std::string& picture, double x, double y, double w, double h,
                          int shadow = 0) {
    New_Symbol_With_Attrs(-1, -1, -1, -1);
    int n = 0;
    Create_Bitmap_Symbol(n, picture, x, y, w, h, 0, 0, 0.0, 0, shadow, 0, 0);
    return n;
  }
  static Symbol_Record record(int n) {
    Load_Symbol(n);
    return Current.symbol.rec;
  }

 private:
  Folders folders_;
};

}  // namespace bitmaptest
