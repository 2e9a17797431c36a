#pragma once
// A drawing in a headless window for the exports of symbol definition
// texts: the user's selection box, clicks and dialog answers, the text
// written read back line by line and as the words of a symbol, and the
// strokes those words draw, as the stroke walker hands them to a drawer.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/text_window.h"
#include "console/prompt_line.h"
#include "database/layers.h"
#include "database/selection_state.h"
#include "database/tests/entity_makers.h"
#include "database/tests/fresh_drawing.h"
#include "database/tests/pick_messages.h"
#include "display/stroke_words.h"
#include "geometry/view_projection.h"
#include "graphics/tests/headless_drawing.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "symbols/definition_options.h"
#include "symbols/symbol_definition_text.h"
#include "symbols/symbol_export.h"
#include "symbols/symbol_file_format.h"
#include "symbols/symbol_files.h"
#include "symbols/tests/work_folder.h"

namespace yv::test {

// The strokes of definition words in definition units, one text each.
class Stroke_Log final : public yv::stroke_words::Stroke_Visitor {
 public:
  std::vector<std::string> strokes;
  void line(int a, int b) override {
    strokes.push_back("line " + at(x_, y_) + " " + at(a, b));
    x_ = a, y_ = b;
  }
  void move(int x, int y) override { x_ = x, y_ = y; }
  void groupStart(int style) override { strokes.push_back("polygon " + std::to_string(style)); }
  void groupPoint(int a, int b) override { strokes.push_back("point " + at(a, b)); }
  void groupEnd() override { strokes.push_back("end"); }
  void arc(const yv::stroke_words::Stroke_Arc& a) override {
    strokes.push_back("arc " + at(a.x[0], a.y[0]) + " " + at(a.x[1], a.y[1]) + " " +
                      at(a.x[2], a.y[2]) + " " + at(a.x[3], a.y[3]) + " " +
                      std::to_string(a.ratio));
    x_ = a.x[2], y_ = a.y[2];
  }

 private:
  static std::string at(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
  int x_ = 0, y_ = 0;
};

class DefinitionTextTest : public FreshDrawing {
 protected:
  static constexpr int kWindowItem = 2;
  void SetUp() override {
    FreshDrawing::SetUp();
    resetLayerTable();
    resetView3D();
    resetSelectionState();
    Selection_State.owner = 0;
    usePromptFile();
    ASSERT_TRUE(drawing_.open());
    folder_.open("yvdeftext");
    Symbol_File_Image = Symbol_File_Image_Record{};
    Definition_Options = Definition_Options_Record{};
    yv::resetPromptLine();
    yv::clearTextWindowLines();
  }
  void TearDown() override {
    folder_.close();
    yv::test::resetToolkitState();
    drawing_.close();
    yv::test::clearDialogScript();
    resetSelectionState();
    resetMessageCatalogue();
  }
  // Everything from (-1, -1) to (11, 11) selected with a window.
  static void selectWindow() {
    chooseInDialog(kWindowItem);
    chooseInDialog(0);
  }
  static std::deque<Pick_Step> windowClicks() {
    return {clickStep(-1, -1), clickStep(11, 11), clickStep(5, 5)};
  }
  // The export of the mode; its status.
  static int exportAs(int mode) {
    int m = mode, status = -1;
    YVUnpk(m, status);
    return status;
  }
  std::vector<std::string> lines(const std::string& file) const {
    std::ifstream in(folder_.path(file));
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  }
  // The file read back as the definition of symbol 1: its words.
  static std::vector<int> wordsRead(int fileFlag) {
    int failed = 1, ox = 0, oy = 0, cx = 0, cy = 0, width = 0;
    Read_Symbol_Definition_Text(failed, ox, oy, cx, cy, width, 1, fileFlag);
    EXPECT_EQ(failed, 0);
    return Symbol_Definition_Buffer.words;
  }
  // The strokes the words draw as symbol 1.
  static std::vector<std::string> strokesOf(const std::vector<int>& strokeWords) {
    std::vector<int> words(yv::stroke_words::kCharacters, 0);
    words[0] = yv::packHalves(yv::stroke_words::kCharacters + 1, 0);
    words.insert(words.end(), strokeWords.begin(), strokeWords.end());
    words.push_back(0);
    Stroke_Log log;
    yv::stroke_words::walkStrokes(words.data(), static_cast<int>(words.size()), 1, log);
    return log.strokes;
  }
  static bool shown(const std::string& part) {
    for (const std::string& l : yv::shownMessageLines())
      if (l.find(part) != std::string::npos) return true;
    for (const std::string& l : yv::textWindowLines())
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  Headless_Drawing drawing_;
  Work_Folder folder_;
};

}  // namespace yv::test
