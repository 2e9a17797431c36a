// The plot command answered in its windows: the questions and their way
// back, the plot file's header, the set-up of the plotter and its end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/typed_input.h"
#include "files/pen_colour_table.h"
#include "output/tests/plot_command_fixture.h"

namespace {
using plotcmd::Answers;
using plotcmd::PlotCommand;
using plotcmd::sent;
using Lines = std::vector<std::string>;

// What the fixture's records leave at the head of the plot file: the plotter's name without its
// padding, the pen count in two columns followed by the paper's name, then a line for each of the
// three pens.
const Lines kHeader = {"HP7475", " 3A4", "BLACK.25", "RED.35", "BLUE.50"};

// The file's lines after the header, joined by "|", control characters as "~".
std::string body(const Lines& lines, std::size_t header) {
  std::string all;
  for (std::size_t i = header; i < lines.size(); ++i) all += lines[i] + "|";
  // The cast matters where char is signed: a byte above 127 would be negative, count as less than
  // 32 and be masked as well.
  for (char& c : all)
    if (static_cast<unsigned char>(c) < 32) c = '~';
  return all;
}

struct DialectCase {
  int dialect;
  const char* what;
  const char* body;  // the plot file after its header
};
class PlotDialects : public PlotCommand, public ::testing::WithParamInterface<DialectCase> {};

TEST_P(PlotDialects, TheSetUpAndTheEndAreThoseOfTheDialect) {
  const DialectCase& c = GetParam();
  useDialect(c.dialect);
  Answers a;
  if (c.dialect == 4) a.destination = 0;  // the file only, not asked
  // The answers are queued before the command runs and are used up in order, so they must match
  // the dialect's questions one for one; a step left over means that a question did not come.
  answerAll(a);
  ASSERT_EQ(plot(), -1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  Plot_End();
  const Lines lines = fileLines();
  ASSERT_GE(lines.size(), kHeader.size());
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 5), kHeader);
  EXPECT_EQ(body(lines, kHeader.size()), c.body) << c.what;
  EXPECT_EQ(Plotter_State.running, 0);
  EXPECT_FALSE(yv::unitOpen(yv::plot::kPlotUnit)) << "the end closes the plot file";
  // Dialects 4 and 5 plot at 80 steps per mm, so for them this shows that Plot_End puts back the
  // 40 set by useDialect.
  EXPECT_EQ(Plotter_State.steps_per_mm, 40) << "the resolution of the first plot is back";
}
// In the expected text a | ends a file line and ~ stands for a control character. Dialect 3 sends
// the same text as dialect 1; its shifted origin is checked in
// TheCentredDialectStartsFromThePaperCentre.
INSTANTIATE_TEST_SUITE_P(
    Table, PlotDialects,
    ::testing::Values(
        DialectCase{1, "HP-GL", "IN;RO0;IP;IW;VS40;SP0;|PA;PU0,0;SP0;|"},
        DialectCase{2, "letter code", ";: P0  V40 |A U 0 0 P0 ;:@|"},
        DialectCase{3, "HP-GL from the paper centre", "IN;RO0;IP;IW;VS40;SP0;|PA;PU0,0;SP0;|"},
        DialectCase{4, "HP-GL into the file", "IN;RO0;IP;IW;VS40;SP0;|PA;PU0,0;SP0;|"},
        DialectCase{5, "compact, STX lines ending in ETX",
                    "~ !  !'~$!~|~ #~|~ !!*8.'.PLOT COMPLETE  /~|"},
        DialectCase{6, "compact, SYN SYN lines ending in CR, with the HP-GL end",
                    "~~ !  !'~$!~|~~ ;|;PA;PU0,0;SP0; #~|~~ !!*8.'.PLOT COMPLETE  /~|"},
        DialectCase{7, "HP-GL/2",
                    "BP;IN;RO0;IP;IW;VS40;NP8;PC;SP0;LA1,1,2,5;QL;|PA;PU0,0;SP0;PG;|"}));

TEST_F(PlotCommand, TheFineDialectsPlotAt80StepsAndDialect4WritesTheFileOnly) {
  struct Case {
    int dialect, steps, noArcs, destinationAsked;
  } cases[] = {{1, 40, 0, 1}, {4, 80, 1, 0}, {5, 80, 1, 1}, {7, 40, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialect);
    useDialect(c.dialect);
    // Each pass has to start like a first plot at 40 steps per mm, not from the state that the
    // pass before kept.
    Plotter_State.first_run = 1;
    Plotter_State.kept_steps_per_mm = 40;
    Answers a;
    a.destination = c.destinationAsked != 0 ? 2 : 0;
    answerAll(a);
    ASSERT_EQ(plot(), -1);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "every question and no other";
    EXPECT_EQ(Plotter_State.steps_per_mm, c.steps);
    EXPECT_EQ(Plotter_State.no_native_arcs, c.noArcs);
    EXPECT_EQ(Plotter_State.destination, yv::plot::kDestFile);
    EXPECT_EQ(shown(yv::messageUsed(1319)), c.dialect == 4);
    Plot_End();
    EXPECT_EQ(Plotter_State.no_native_arcs, 0) << "put back by the end";
    // shown() searches the lines of earlier passes too, so dialect 4's message 1319 could
    // otherwise be found again in the pass for dialect 5.
    yv::resetPromptLine();
    yv::clearTextWindowLines();
  }
}

TEST_F(PlotCommand, TheNamedPensAndTheirWidthsGoIntoTheHeaderAndThePenTable) {
  useDialect(1);
  answerFirstQuestions({});
  yv::test::clickInDialog(2);  // pen 2's name
  yv::test::answerInDialog("GREEN.70");
  yv::test::clickInDialog(yv::prompt_form::kOk);
  yv::test::clickInDialog(4);  // the width of pen 2 (row 2 + 2)
  yv::test::answerInDialog("0.7");
  yv::test::clickInDialog(yv::prompt_form::kOk);
  yv::test::clickInDialog(kDlgOkId);
  ASSERT_EQ(plot(), -1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  Plot_End();
  const Lines lines = fileLines();
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[3], "GREEN.70");
  const Plotter_State_Record& s = Plotter_State;
  EXPECT_DOUBLE_EQ(s.pen_width[2], 0.7);
  EXPECT_EQ(s.pen_width_set[2], 1);
  EXPECT_EQ(s.pen_count, 3) << "the answer is the stored pen count";
  // Pens beyond the count take the widths of the pens within it.
  EXPECT_DOUBLE_EQ(s.pen_width[12], 0.7) << "pen 12 as pen 2";
  // Not a plain count round the three pens, which would give pen 5 the width of pen 2, now 0.7.
  EXPECT_DOUBLE_EQ(s.pen_width[5], s.pen_width[1]) << "pen 5 as pen 1 (pen 5 is beyond 3)";
}

TEST_F(PlotCommand, TheTablesShowThePenLabelsNamesAndWidths) {
  useDialect(1);
  std::vector<std::string> names, widths;
  answerFirstQuestions({});
  // The looks run while the command is inside plot(), so the vectors are filled only during that
  // call and must outlive it. A look leaves the dialog open; the click on OK queued after it
  // closes the table.
  yv::test::lookAtDialog([&names](int row) { names = yv::test::textsShown(row); });
  yv::test::clickInDialog(yv::prompt_form::kOk);
  yv::test::lookAtDialog([&widths](int row) { widths = yv::test::textsShown(row); });
  // Queued after the look at the table, so the texts still show the switch as [-], while auto_pens
  // ends as 1.
  yv::test::clickInDialog(1);  // automatic pens
  yv::test::clickInDialog(yv::prompt_form::kOk);
  yv::test::clickInDialog(kDlgOkId);
  ASSERT_EQ(plot(), -1);
  auto has = [](const std::vector<std::string>& texts, const std::string& t) {
    for (const auto& s : texts)
      if (s.find(t) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has(names, "Pen  2   RED.35")) << "label, pen number in columns 5 and 6, name";
  EXPECT_TRUE(has(widths, "Auto pen [-]"));
  EXPECT_TRUE(has(widths, "Pen  1   No pen"));
  EXPECT_EQ(Plotter_State.auto_pens, 1);
  Plot_End();
}

TEST_F(PlotCommand, ACancelGoesBackToTheDestinationAndItsCancelEnds) {
  // The question answered with Cancel: after it the plot is answered in
  // full from the destination question on.
  struct Case {
    const char* what;
    int answered;  // questions answered before the cancel
  } cases[] = {{"paper", 0}, {"pen count", 1}, {"pen names", 2}, {"pen widths", 3}, {"options", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    useDialect(1);
    yv::test::chooseInDialog(2);
    answerPlotFile(true);
    // The conditions build on one another: answered = 3 queues the paper, the pen count and the
    // pen names, and the cancel then meets the pen-width table.
    if (c.answered > 0) yv::test::chooseInDialog(1);
    if (c.answered > 1) yv::test::answerInDialog("3");
    if (c.answered > 2) yv::test::clickInDialog(yv::prompt_form::kOk);
    if (c.answered > 3) yv::test::clickInDialog(yv::prompt_form::kOk);
    // The way to cancel depends on the window: the paper list and the pen tables have a Cancel
    // button, the typed pen count takes Escape, and the options dialog has a button id of its own.
    if (c.answered == 0)
      yv::test::clickInDialog(yv::prompt_form::kCancel);
    else if (c.answered == 1)
      yv::test::pressKeyInDialog(yv::test::DialogKey::Escape);
    else if (c.answered < 4)
      yv::test::clickInDialog(yv::prompt_form::kCancel);
    else
      yv::test::clickInDialog(kDlgCancelId);
    Answers again;
    again.newFile = false;
    answerAll(again);
    EXPECT_EQ(plot(), -1);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    Plot_End();
    EXPECT_EQ(fileLines().size(), kHeader.size() + 2);
  }
  // A cancel of the destination question ends the command: no output.
  yv::test::clickInDialog(yv::prompt_form::kCancel);
  // The passes above left a plot file and sent text; both are removed first, so that anything
  // found afterwards could only come from the cancelled command.
  std::filesystem::remove(filePath());
  sent().clear();
  EXPECT_EQ(plot(), 0);
  EXPECT_TRUE(sent().empty());
  EXPECT_FALSE(std::filesystem::exists(filePath()));
}

TEST_F(PlotCommand, SixtyFourPensSendThePaletteWithoutPenTables) {
  struct Case {
    int monochrome;
    const char* pen1;  // the palette entry of pen 1 (red 99, green 50, blue 0)
  } cases[] = {{0, ";PC1,255,129,0"}, {1, ";PC1,0,0,0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.monochrome);
    sent().clear();
    useDialect(7, c.monochrome);
    // Two decimal digits for each colour part, 0 to 99, spread over 0 to 255: 99 gives 255, 50
    // gives 50 * 255 / 99 = 128.8, sent as 129, and 0 stays 0. The monochrome pass sends black for
    // the same entry.
    Pen_Colour_Table.colour[1] = 995000;
    Answers a;
    // A count of 0 asks for the palette of 64 pens, 0 to 63, so neither pen table comes and their
    // answers must not be queued.
    a.pens = "0";
    a.pensAsked = a.widthsAsked = false;
    answerAll(a);
    ASSERT_EQ(plot(), -1);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "no pen-name or pen-width table";
    EXPECT_EQ(Plotter_State.palette_mode, 1);
    EXPECT_EQ(Plotter_State.auto_pens, 0);
    EXPECT_EQ(Plotter_State.pen_count, 3) << "the stored pen count stays";
    EXPECT_NE(sent().find("VS40;NP64;PC0,"), std::string::npos);
    EXPECT_NE(sent().find(c.pen1), std::string::npos);
    EXPECT_NE(sent().find(";PC63,"), std::string::npos);
    EXPECT_EQ(sent().find("NP8"), std::string::npos);
    Plot_End();
    EXPECT_EQ(fileLines().front(), "HP7475");
    EXPECT_EQ(fileLines()[1].substr(0, 2), "BP") << "no pen count line, no pen names";
  }
}

TEST_F(PlotCommand, ARepeatPlotKeepsTheAnswersButNotBeforeTheFirstPlot) {
  useDialect(1);
  // Before any plot a repeat asks everything.
  answerFirstQuestions({});
  yv::test::clickInDialog(3);
  yv::test::answerInDialog("CYAN.18");
  yv::test::clickInDialog(yv::prompt_form::kOk);
  yv::test::clickInDialog(yv::prompt_form::kOk);
  yv::test::clickInDialog(kDlgOkId);
  ASSERT_EQ(plot(1), -1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  // Mode 1 asked for a repeat, but the word stays 0, as there were no earlier answers to keep.
  EXPECT_EQ(Plotter_State.repeat_plot, 0);
  Plot_End();
  const Lines first = fileLines();
  // The repeat asks only for the plot file (an old one: replaced).
  answerPlotFile(false);
  sent().clear();
  ASSERT_EQ(plot(1), -1);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_EQ(Plotter_State.repeat_plot, 1);
  Plot_End();
  // Equal files show that the typed name CYAN.18 outlived the first plot; the fixture's own name
  // for pen 3 is BLUE.50.
  EXPECT_EQ(fileLines(), first);
  EXPECT_EQ(first[4], "CYAN.18");
}

TEST_F(PlotCommand, PortraitPaperTurnsThePlotterUnlessTheProgramTurnsIt) {
  // With softRotate 0 the plotter is told to turn, RO90; with 1 it stays at RO0 and rotated is
  // set, as the program turns the drawing itself. Doing both would turn it twice. The portrait
  // word follows from the paper alone.
  struct Case {
    int paper, softRotate;
    const char* start;
    int rotated;
  } cases[] = {{1, 0, "IN;RO0;", 0}, {2, 0, "IN;RO90;", 0}, {2, 1, "IN;RO0;", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.paper * 10 + c.softRotate);
    sent().clear();
    useDialect(1);
    Plotter_State.first_run = 1;
    Plotter_Setup.words[1] = c.softRotate;
    Answers a;
    a.paper = c.paper;
    answerAll(a);
    ASSERT_EQ(plot(), -1);
    EXPECT_EQ(sent().substr(0, std::string(c.start).size()), c.start);
    EXPECT_EQ(Plotter_State.portrait, c.paper == 2 ? 1 : 0);
    EXPECT_EQ(Plotter_State.rotated, c.rotated);
    Plot_End();
  }
}

TEST_F(PlotCommand, TheOptionsGiveSpeedQualityScaleAndOffsets) {
  struct Case {
    const char* speed;
    int quality;  // list line from 0
    const char *speedSent, *qualitySent;
  } cases[] = {{"5", 0, "VS5;", "QL;"},
               {"12", 2, "VS12;", "QL50;"},
               {"150", 3, "VS99;", "QL100;"},
               {"40", 1, "VS40;", "QL0;"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    sent().clear();
    useDialect(7);
    answerFirstQuestions({});
    yv::test::clickInDialog(yv::prompt_form::kOk);
    yv::test::clickInDialog(yv::prompt_form::kOk);
    yv::test::typeInDialog(3, c.speed);
    yv::test::selectInDialog(13, c.quality);
    yv::test::typeInDialog(5, "10");
    yv::test::clickInDialog(kDlgOkId);
    ASSERT_EQ(plot(), -1);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    EXPECT_NE(sent().find(c.speedSent), std::string::npos) << sent();
    EXPECT_NE(sent().find(c.qualitySent), std::string::npos) << sent();
    EXPECT_EQ(Plotter_State.origin_steps[0], 400) << "10 mm at 40 steps per mm";
    Plot_End();
  }
}

TEST_F(PlotCommand, TheStripSwitchRebuildsTheDialogWithTheStripFields) {
  // Dialect 1 cuts the length into strips: 5999 / 970 = 6.18, cut to 6, plus 1 gives 7. Dialect 7
  // plots one frame on a long page, 2000 mm * 40 = 80000 steps in PS.
  struct Case {
    int dialect;
    bool widthShown;
    int frames;
    const char* sent;
  } cases[] = {{1, true, 7, "IP;IW;"}, {7, false, 1, "PS80000;"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialect);
    sent().clear();
    useDialect(c.dialect);
    // The click on item 4 turns the switch over, so it has to start at off; a value left on by the
    // first pass would be switched off in the second.
    Plotter_State.strip_plot = 0;
    std::vector<std::string> before, after;
    answerFirstQuestions({});
    yv::test::clickInDialog(yv::prompt_form::kOk);
    yv::test::clickInDialog(yv::prompt_form::kOk);
    yv::test::lookAtDialog([&before](int row) { before = yv::test::textsShown(row); });
    yv::test::clickInDialog(4);                            // strip plotting on: the dialog closes
    if (c.dialect == 7) yv::test::answerInDialog("2000");  // the total length
    yv::test::lookAtDialog([&after](int row) { after = yv::test::textsShown(row); });
    yv::test::clickInDialog(kDlgOkId);
    ASSERT_EQ(plot(), -1);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    auto has = [](const std::vector<std::string>& texts, int message) {
      const std::string t = yv::messageUsed(message);
      for (const auto& s : texts)
        if (s.find(t) != std::string::npos) return true;
      return false;
    };
    EXPECT_FALSE(has(before, 2117));
    EXPECT_TRUE(has(after, 2117)) << "the total length shown with strips on";
    EXPECT_EQ(has(after, 2118), c.widthShown);
    EXPECT_EQ(Plotter_State.frame_count, c.frames) << "trunc((6000 - 1) / 970) + 1 strips";
    EXPECT_NE(sent().find(c.sent), std::string::npos) << sent();
    Plot_End();
  }
}

TEST_F(PlotCommand, APortThatCannotBeOpenedClosesThePlotFileWithItsHeader) {
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // command reads it. The port leads to a path that does not exist in the test's own folder, so
  // the opening fails whatever ports the machine has.
  std::ofstream(root_ + "/main.ini") << "[ports]\nCOM2=" << root_ << "/no-such-port\n";
  useDialect(1);
  Answers a;
  a.destination = 3;  // port and file
  answerAll(a);
  yv::test::clickInDialog(yv::prompt_form::kOk);  // the port is ready: yes
  EXPECT_EQ(plot(), 0);
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_TRUE(shown(yv::messageUsed(2550) + "  COM2"));
  EXPECT_TRUE(shown(yv::messageUsed(1352)));
  EXPECT_TRUE(shown(yv::messageUsed(2901))) << "the user is told that the file is closed";
  EXPECT_FALSE(yv::unitOpen(yv::plot::kPlotUnit));
  EXPECT_EQ(Plotter_State.file_open, 0);
  // Only the five header lines are there: the header is written before the port is opened, the
  // set-up would follow after it.
  EXPECT_EQ(fileLines(), kHeader) << "the file keeps what it holds";
  EXPECT_TRUE(sent().empty()) << "nothing sent to a plotter that is not there";
  EXPECT_EQ(Plotter_State.running, 0);
}

TEST_F(PlotCommand, ThePortIsNamedFromThePlotterRecordsLetter) {
  // The digits '0' and '3' name COM1 and COM4, and the fixture's '1' is COM2; '7' already stands
  // for a parallel port, LPT4. The unknown letter 'Z' falls back to COM1.
  struct Case {
    char letter;
    const char* name;
    int failed;  // the message of a port that cannot be opened
  } cases[] = {{'0', "COM1", 2550},
               {'3', "COM4", 2550},
               {'F', "LPT2", 2551},
               {'7', "LPT4", 2551},
               {'Z', "COM1", 2550}};
  std::ofstream ini(root_ + "/main.ini");
  ini << "[ports]\n";
  for (const char* port : {"COM1", "COM4", "LPT2", "LPT4"})
    ini << port << "=" << root_ << "/no-" << port << "\n";
  // Closed by hand, as the stream stays in scope during the loop and the command must find the
  // lines in the file.
  ini.close();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    Plotter_Setup.code = std::string(1, c.letter) + "   ";
    Plotter_State.first_run = 1;
    useDialect(1);
    Answers a;
    a.destination = 1;
    answerAll(a);
    yv::test::clickInDialog(yv::prompt_form::kOk);  // the port is ready: yes
    EXPECT_EQ(plot(), 0);
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
    EXPECT_TRUE(shown(yv::messageUsed(c.failed) + "  " + c.name));
    // COM1 fails in the first pass and again in the last; without clearing, the first message
    // could satisfy the check for 'Z'.
    yv::resetPromptLine();
    yv::clearTextWindowLines();
  }
}

TEST_F(PlotCommand, TheCentredDialectStartsFromThePaperCentre) {
  struct Case {
    // Half the paper, taken back from the centre: 297 * 40 / 2 = 5940 and 210 * 40 / 2 = 4200,
    // both negative.
    int dialect, x, y;                         // the origin in steps
  } cases[] = {{1, 0, 0}, {3, -5940, -4200}};  // A4: 297 x 210 mm at 40 steps per mm
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialect);
    useDialect(c.dialect);
    answerAll({});
    ASSERT_EQ(plot(), -1);
    EXPECT_EQ(Plotter_State.origin_steps[0], c.x);
    EXPECT_EQ(Plotter_State.origin_steps[1], c.y);
    Plot_End();
  }
}

// Needs no dialogs or plot file, so it runs without the fixture; the word is left at 1 afterwards.
TEST(SetFullPrintOptions, StoresTheWordThePrintDialogsRead) {
  Set_Full_Print_Options(0);
  EXPECT_EQ(Print_Session.fullOptions, 0);
  Set_Full_Print_Options(1);
  EXPECT_EQ(Print_Session.fullOptions, 1);
}

}  // namespace
