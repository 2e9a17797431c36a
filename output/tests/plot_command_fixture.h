#pragma once
// A plot command as the user meets it: the questions in the headless
// dialog windows, answered by the test's steps; the workstation's plotter
// (a three-pen plotter on COM2) and two papers, A4 landscape and portrait;
// the plot file in the test's own work folder and every character sent to
// the plotter taken down.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/plotter_port.h"
#include "base/text_window.h"
#include "gui/text_window_state.h"
#include "base/units.h"
#include "console/messages.h"
#include "console/prompt_form.h"
#include "console/prompt_line.h"
#include "database/file_name_forms.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "output/plot_command.h"
#include "output/print_job_state.h"
#include "output/plot_language.h"
#include "output/plotter_state.h"
#include "shell/start_records.h"

namespace plotcmd {

inline std::string& sent() {
  static std::string text;
  return text;
}
inline void takeChar(char c) { sent().push_back(c); }

// The answers of one plot, in the order the questions come.
struct Answers {
  int destination = 2;  // 1 port, 2 plot file, 3 both; 0 none asked (dialect 4)
  int paper = 1;
  std::string pens = "3";  // the pen count typed
  bool pensAsked = true;   // the pen-name table (a file with pens)
  bool widthsAsked = true;
  bool newFile = true;
};

class PlotCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "yvplotXXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    std::filesystem::create_directory(root_ + "/work");
    File_Name_Folders.work = root_ + "/work/";
    File_Name_Folders.install = root_ + "/work/";
    ASSERT_TRUE(yv::test::startDialogsWithoutLayout());
    ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
    setMainIniFile((root_ + "/main.ini").c_str());
    paper(1, "A4", 297, 210);
    paper(2, "A4V", 210, 297);
    Paper_Table.count = 2;
    Plotter_Setup_Record& p = Plotter_Setup;
    p.name = "HP7475  ";
    p.words[0] = 1;
    p.code = "1   ";
    const int numbers[5] = {9600, 3, 0, 1, 8};
    for (int i = 0; i < 5; ++i) p.numbers[i] = numbers[i];
    p.penCount = 3;
    p.penFiles[0] = yv::fixedField("BLACK.25", 12);
    p.penFiles[1] = yv::fixedField("RED.35", 12);
    p.penFiles[2] = yv::fixedField("BLUE.50", 12);
    sent().clear();
    yv::plot::setCharSink(&takeChar);
  }
  void TearDown() override {
    yv::plot::setCharSink(nullptr);
    plotPortClose();
    Close_Unit(yv::plot::kPlotUnit);
    setMainIniFile("");
    yv::test::stopDialogToolkit();
    File_Name_Folders = File_Name_Folders_Record{};
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  static void paper(int i, const char* name, double w, double h) {
    Paper_Entry& e = Paper_Table.entry[i];
    e.name = yv::fixedField(name, 8);
    e.first[0] = e.second[0] = w;
    e.first[1] = e.second[1] = h;
  }
  static void useDialect(int dialect, int monochrome = 0) {
    Plotter_State.dialect = dialect;
    Plotter_State.monochrome = monochrome;
    Plotter_State.steps_per_mm = 40;
  }
  // The destination, the plot file's name, the paper and the pen count.
  // The plot file's name; a new file is created, an old one replaced: yes.
  static void answerPlotFile(bool /*newFile*/) {
    yv::test::answerInDialog("PLOTFL.PLT");
    yv::test::clickInDialog(yv::prompt_form::kOk);
  }
  static void answerFirstQuestions(const Answers& a) {
    if (a.destination != 0) yv::test::chooseInDialog(a.destination);
    if (a.destination != 1) answerPlotFile(a.newFile);
    yv::test::chooseInDialog(a.paper);
    yv::test::answerInDialog(a.pens);
  }
  // Every question of a plot answered, the options as they stand.
  static void answerAll(const Answers& a) {
    answerFirstQuestions(a);
    if (a.pensAsked) yv::test::clickInDialog(yv::prompt_form::kOk);
    if (a.widthsAsked) yv::test::clickInDialog(yv::prompt_form::kOk);
    yv::test::clickInDialog(kDlgOkId);
  }
  // The plot command run once; its result word.
  static int plot(int mode = 0) {
    int result = 0;
    Plot_Command(result, mode);
    return result;
  }
  std::string filePath() const { return root_ + "/work/PLOTFL.PLT"; }
  std::vector<std::string> fileLines() const {
    std::ifstream in(filePath(), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // Shown in the message window or on the prompt line.
  static bool shown(const std::string& text) {
    for (const std::string& line : yv::shownMessageLines())
      if (line.find(text) != std::string::npos) return true;
    for (const std::string& line : yv::textWindowLines())
      if (line.find(text) != std::string::npos) return true;
    for (int i = 1; i <= Message_Window_State.count; ++i)
      if (yv::messageWindowLine(i).find(text) != std::string::npos) return true;
    return false;
  }
  std::string root_;
};

}  // namespace plotcmd
