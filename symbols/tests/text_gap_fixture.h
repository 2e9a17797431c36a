#pragma once
// A fresh drawing with its journal, the shipped ASCIISYM font loaded and the
// text-gap option on: the ground of the text-gap and symbol-string tests.
// The commands ask in dialog windows, which the tests answer as a user does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/dialog_forms.h"
#include "console/pen_settings.h"
#include "console/prompt_line.h"
#include "console/text_buffers.h"
#include "console/prompt_form.h"
#include "gui/dialog_script.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/file_name_forms.h"
#include "database/layers.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/entity_makers.h"
#include "database/tests/journal_fixture.h"
#include "symbols/symbol_file_names.h"
#include "symbols/symbol_file_settings.h"
#include "symbols/symbol_files.h"
#include "symbols/symbol_strings.h"
#include "symbols/tests/work_folder.h"
#include "symbols/text_settings.h"

namespace yv::test {

// The settings for new texts as a new drawing has them, in the font the
// fixture loaded.
inline void freshNewTextSettings() {
  const int font = Text_Settings.wanted.font;
  Text_Settings.wanted = Text_Style{};
  Text_Settings.wanted.font = font;
  const Text_Settings_Record fresh;
  std::copy(std::begin(fresh.furtherReals), std::end(fresh.furtherReals),
            Text_Settings.furtherReals);
  Text_Settings.widthPercent = fresh.widthPercent;
  std::copy(std::begin(fresh.newIntegers), std::end(fresh.newIntegers), Text_Settings.newIntegers);
  Text_Settings.blanking = fresh.blanking;
}

class TextGapTest : public FreshJournal {
 protected:
  void SetUp() override {
    ASSERT_TRUE(startDialogsWithoutLayout());
    FreshJournal::SetUp();
    resetLayerTable();
    folder_.open("yvgap");
    resetPromptLine();
    clearTextWindowLines();
    yv::test::clearDialogScript();
    Symbol_File_Table = Symbol_File_Table_Record{};
    Symbol_File_Settings = Symbol_File_Settings_Record{};
    Symbol_File_Names = Symbol_File_Names_Record{};
    Symbol_File_Names.defaultName.set("ASCIISYM");
    clearSymbolFileImage();
    int status = 0, number = 0;
    Load_Symbol_File(fixedField("ASCIISYM", 256), 0, status, number);
    ASSERT_EQ(status, 0);
    Text_Settings.wanted.font = number;
    Set_Text_Params(number, 0, 0, 0, 1.0, 0.0, 3.5, 1.0, 0.0, 0.0);
    Text_Settings.wanted.justification = 0;
    Text_Gap_Settings.option = 1;
  }
  void TearDown() override {
    folder_.close();
    resetMessageCatalogue();
    FreshJournal::TearDown();
    stopDialogToolkit();
  }
  // A text at (x, y) through the command's own path: a new undo step, then
  // Add_Symbol_String.
  static int addText(const std::string& text, double x, double y) {
    Journal_Step(0);
    Text_Buffers.text.set(text);
    int n = 0;
    Add_Symbol_String(n, static_cast<int>(text.size()), x, y, 0.0);
    return n;
  }
  static std::string hundredths(double v) { return std::to_string(std::lround(v * 100.0)); }
  // "x1,y1>x2,y2;" of the live lines, in line order.
  static std::string liveLines() {
    std::string text;
    for (int n = 1; n <= Drawing_Counts.highest(kLineClass); ++n) {
      int p1 = 0, p2 = 0;
      Get_Line_Points(n, p1, p2);
      if (p1 == 0) continue;
      double x1, y1, z1, x2, y2, z2;
      Get_Point_Xyz(std::abs(p1), x1, y1, z1);
      Get_Point_Xyz(p2, x2, y2, z2);
      text +=
          hundredths(x1) + "," + hundredths(y1) + ">" + hundredths(x2) + "," + hundredths(y2) + ";";
    }
    return text;
  }
  static int liveCount(int cls) {
    int count = 0;
    for (int n = 1; n <= Drawing_Counts.highest(cls); ++n) {
      if (cls == kLineClass) {
        int p1 = 0, p2 = 0;
        Get_Line_Points(n, p1, p2);
        count += p1 != 0 ? 1 : 0;
      } else if (cls == kCircleClass) {
        Load_Circle(n);
        count += Current.circle.rec.w[circle::kCentre] > 0 ? 1 : 0;
      } else if (cls == kSymbolClass) {
        Load_Symbol(n);
        count += Current.symbol.rec.w[symbol::kCode] != 0 ? 1 : 0;
      }
    }
    return count;
  }
  // Message lines the user was shown: in the text window or a message window.
  static bool shownLine(const std::string& part) {
    for (const std::string& line : textWindowLines())
      if (line.find(part) != std::string::npos) return true;
    for (const std::string& line : shownMessageLines())
      if (line.find(part) != std::string::npos) return true;
    for (const std::string& line : lastDialogLines())
      if (line.find(part) != std::string::npos) return true;
    for (int i = 1; i <= Message_Window_State.count; ++i)
      if (messageWindowLine(i).find(part) != std::string::npos) return true;
    return false;
  }
  // The host path of a file in the work folder.
  std::string work(const std::string& file) const { return folder_.path(file); }
  static int lineBetween(double x1, double y1, double x2, double y2) {
    return makeLine(makePoint(x1, y1), makePoint(x2, y2));
  }

 private:
  Work_Folder folder_;
};

}  // namespace yv::test
