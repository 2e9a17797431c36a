// Edit > Copy > Translation (one copy) and Edit > Move > Translation of a
// selection of 200,000 lines, through the move and copy command with its
// dialog, selection method and typed displacement answered; beside the
// database's own work on the same drawing in the same run: adding the same
// 200,000 lines between new points, and moving the same points one by one
// through the journalled point move. Each pair runs twice: journalled, as a
// user has it (every change goes to the undo journal, in a journal file of
// its own restarted before each run), and with the journal off, which leaves
// the command's own work alone beside the stores'. Beside them, one redraw of
// the same 200,000 lines: what the move adds to its reference when it must
// show the moved drawing.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/units.h"
#include "bridge/bridge_hooks.h"
#include "commands/database_hooks.h"
#include "commands/move_copy.h"
#include "commands/move_copy_command.h"
#include "database/entities.h"
#include "database/journal.h"
#include "database/point_operations.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/selection_state.h"
#include "database/utilities.h"
#include "display/entity_drawing.h"
#include "display/window_select.h"
#include "graphics/device_startup.h"
#include "graphics/kernel_device.h"
#include "graphics/tests/kernel_view.h"
#include "gui/command_path.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"

#include "bench/fresh_drawing.h"
#include "bench/prompt_dialogs.h"

namespace {

constexpr int kAreaWidth = 1280, kAreaHeight = 1024;
constexpr int kLines = 200000;
constexpr int kRow = 500;  // lines side by side in a row
constexpr int kMove = 1, kCopy = 2, kTranslation = 1;

void startDevice() {
  benchdrawing::startPromptDialogs();
  yv::installBridgeHooks();
  yv::installCommandHooks();
  yv::useMemoryDrawingWindow(kAreaWidth, kAreaHeight);
  yv::noteScreenSize(kAreaWidth, kAreaHeight);
  inityv(1);
  yv::test::onePixelPerUnitView(kAreaWidth, kAreaHeight);
}

// The ends of line i: short vertical strokes on a grid.
void endsOf(int i, double* a, double* b) {
  const double x = 2.0 * (i % kRow), y = 3.0 * (i / kRow);
  a[0] = x, a[1] = y, a[2] = 0;
  b[0] = x, b[1] = y + 2.0, b[2] = 0;
}

// The 200,000 lines, each between two new points stored as the passes
// store them, shifted by (dx, dy) (the reference of the copy: the
// database's own way of adding them).
void addLines(double dx, double dy) {
  constexpr double kPassTolerance = 0.01;
  for (int i = 0; i < kLines; ++i) {
    double a[3], b[3];
    endsOf(i, a, b);
    a[0] += dx, b[0] += dx, a[1] += dy, b[1] += dy;
    int pair[2] = {0, 0};
    Store_Point(a[0], a[1], a[2], pair[0], kPassTolerance);
    Store_Point(b[0], b[1], b[2], pair[1], kPassTolerance);
    int n = 0, status = 0;
    Add_Line(pair, n, status);
  }
}

// The journal file of the journalled runs, in a folder of this run's own
// (made again for every run of a case: the case's end removes it).
std::filesystem::path journalFolder() {
  return std::filesystem::temp_directory_path() /
         ("yv_bench_journal_" + std::to_string(::getpid()));
}

// The journal for a run: a fresh journal file, or the journal off.
enum class Journalling { kOff, kOn };

void freshLines(Journalling journal = Journalling::kOff) {
  benchdrawing::freshDrawing();
  addLines(0.0, 0.0);
  Selection_State = Selection_State_Record{};
  if (journal == Journalling::kOff) return;
  std::filesystem::create_directories(journalFolder());
  if (yv::journal::openAt((journalFolder() / yv::journal::kFileName).string()) != 0) std::abort();
  Journal.off = 0;
}

void closeJournal() {
  Close_And_Delete_Unit(yv::journal::kUnit);
  std::filesystem::remove_all(journalFolder());
}

// The command as the menu item starts it: the option dialog taken as it
// stands, the whole drawing as the selection, the displacement typed.
void runCommand(int operation) {
  yv::test::clearDialogScript();
  yv::test::clickInDialog(kDlgOkId);  // the option dialog
  yv::test::chooseInDialog(yv::window_select::kEverything);
  yv::test::answerInDialog("10,5");
  yvSetMenuOption(kTranslation, 1);
  int op = operation, mode = kTranslation, source = 0, single = 0;
  Move_Copy_Command(op, mode, source, single);
  benchdrawing::expectAnswersTaken("The move or copy");
}

// Times work on a fresh drawing of the 200,000 lines, journalled or not;
// the counters the case reports are taken after the last run.
template <typename Work, typename Report>
void timeOnFreshLines(benchmark::State& state, Journalling journal, Work work, Report report) {
  startDevice();
  for (auto _ : state) {
    state.PauseTiming();
    freshLines(journal);
    state.ResumeTiming();
    work();
  }
  report();
  state.SetItemsProcessed(state.iterations() * kLines);
  if (journal == Journalling::kOn) closeJournal();
  closeg();
}

// The line count, after a copy or the added lines.
auto countLines(benchmark::State& state) {
  return [&state] { state.counters["lines"] = Drawing_Counts.inUse(yv::kLineClass); };
}
// Where the first point went, after a move.
auto firstPointX(benchmark::State& state) {
  return [&state] {
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(1, x, y, z);
    state.counters["x1"] = x;
  };
}

// Every point of the drawing moved by the command's displacement, one at a
// time through the point move, in one undo step.
void movePointsOneByOne() {
  const int points = Drawing_Counts.highest(yv::kPointClass);
  Journal_Step(0);
  for (int p = 1; p <= points; ++p) {
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(p, x, y, z);
    Move_Point_Record(x + 10.0, y + 5.0, z, p);
  }
}

void BM_CopyTranslationCommand(benchmark::State& state) {
  timeOnFreshLines(
      state, Journalling::kOff, [] { runCommand(kCopy); }, countLines(state));
}
BENCHMARK(BM_CopyTranslationCommand)->Unit(benchmark::kMillisecond);

void BM_AddSameLinesReference(benchmark::State& state) {
  timeOnFreshLines(
      state, Journalling::kOff, [] { addLines(10.0, 5.0); }, countLines(state));
}
BENCHMARK(BM_AddSameLinesReference)->Unit(benchmark::kMillisecond);

void BM_MoveTranslationCommand(benchmark::State& state) {
  timeOnFreshLines(
      state, Journalling::kOff, [] { runCommand(kMove); }, firstPointX(state));
}
BENCHMARK(BM_MoveTranslationCommand)->Unit(benchmark::kMillisecond);

void BM_MovePointsReference(benchmark::State& state) {
  timeOnFreshLines(state, Journalling::kOff, movePointsOneByOne, firstPointX(state));
}
BENCHMARK(BM_MovePointsReference)->Unit(benchmark::kMillisecond);

void BM_CopyTranslationCommandJournalled(benchmark::State& state) {
  timeOnFreshLines(
      state, Journalling::kOn, [] { runCommand(kCopy); }, countLines(state));
}
BENCHMARK(BM_CopyTranslationCommandJournalled)->Unit(benchmark::kMillisecond);

void BM_AddSameLinesJournalledReference(benchmark::State& state) {
  timeOnFreshLines(
      state, Journalling::kOn, [] { addLines(10.0, 5.0); }, countLines(state));
}
BENCHMARK(BM_AddSameLinesJournalledReference)->Unit(benchmark::kMillisecond);

void BM_MoveTranslationCommandJournalled(benchmark::State& state) {
  timeOnFreshLines(
      state, Journalling::kOn, [] { runCommand(kMove); }, firstPointX(state));
}
BENCHMARK(BM_MoveTranslationCommandJournalled)->Unit(benchmark::kMillisecond);

void BM_MovePointsJournalledReference(benchmark::State& state) {
  timeOnFreshLines(state, Journalling::kOn, movePointsOneByOne, firstPointX(state));
}
BENCHMARK(BM_MovePointsJournalledReference)->Unit(benchmark::kMillisecond);

// One redraw of the whole picture holding the same 200,000 lines: the
// drawing a move of them cannot leave out.
void BM_RedrawSameLines(benchmark::State& state) {
  timeOnFreshLines(
      state, Journalling::kOff, [] { Redraw_Picture(); }, countLines(state));
}
BENCHMARK(BM_RedrawSameLines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
