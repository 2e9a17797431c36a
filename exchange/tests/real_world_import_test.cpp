// Drawings of another program: the part library and the hatch patterns of
// Debian's librecad-data (installed by scripts/deps; read where the package
// puts them), imported one after another without a question, as a caller
// that names the file and skips the options dialog imports them. Each
// imports without an error, shows its release (AC1009 for a header without
// $ACADVER), and every model-space LINE and POINT that ezdxf lists of it is
// in the drawing at its place (within the import's coincidence tolerance),
// every LINE on its layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "database/clear_drawing.h"
#include "exchange/dxf_import.h"
#include "exchange/import_names.h"
#include "exchange/tests/drawing_lookup.h"
#include "exchange/tests/exchange_fixture.h"
#include "exchange/tests/ezdxf_listing.h"
#include "shell/text_slots.h"

namespace {

using yv::test::Listed_Drawing;
using yv::test::Listed_Entity;

constexpr const char* kLibreCadData = "/usr/share/librecad";
// The import merges points closer than its tolerance (0.005 in single
// precision) on each axis: an end lies at most that far from its place.
constexpr double kTolerance = 0.005 + 1e-9;
// The caller's option word: bit 0 the name is given, bit 2 the options
// dialog is not shown.
constexpr int kNameGiven = 1, kNoOptionsDialog = 4;
// Drawings shown with their faults at most, per test, and faults shown of
// each; the rest are counted.
constexpr int kShownDrawings = 40, kShownFaults = 3;

// The release message the import shows for each release of these drawings,
// and every release message there is.
const std::map<std::string, int> kReleaseMessage = {
    {"AC1009", 3165}, {"AC1015", 3168}, {"AC1018", 3169}, {"AC1021", 3170}, {"AC1024", 3271}};
constexpr int kAllReleaseMessages[] = {3209, 3210, 3211, 3212, 3165, 3166, 3167,
                                       3168, 3169, 3170, 3271, 3272, 3273};

// Both folders are listed at once, on the first test that needs them.
const std::vector<Listed_Drawing>& listing() {
  static const std::vector<Listed_Drawing> drawings = yv::test::ezdxfListing(
      {std::string(kLibreCadData) + "/library", std::string(kLibreCadData) + "/patterns"});
  return drawings;
}

std::vector<const Listed_Drawing*> drawingsUnder(const std::string& folder) {
  std::vector<const Listed_Drawing*> found;
  const std::string prefix = std::string(kLibreCadData) + "/" + folder + "/";
  for (const Listed_Drawing& d : listing())
    if (d.path.compare(0, prefix.size(), prefix) == 0) found.push_back(&d);
  return found;
}

std::string place(const double* xyz) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.6g, %.6g, %.6g)", xyz[0], xyz[1], xyz[2]);
  return text;
}

class RealWorldDrawings : public yv::test::ExchangeTest {
 protected:
  void SetUp() override {
    if (!std::filesystem::is_directory(std::string(kLibreCadData) + "/library"))
      GTEST_SKIP() << "librecad-data is not installed (scripts/deps installs it): " << kLibreCadData
                   << " is missing";
    ExchangeTest::SetUp();
    connectHooks(true);
  }

  // Imports each drawing and compares; every fault becomes one line.
  void importAll(const std::vector<const Listed_Drawing*>& drawings) {
    const auto start = std::chrono::steady_clock::now();
    for (const Listed_Drawing* d : drawings) importAndCompare(*d);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("[ imported ] %zu drawings, %ld lines and %ld points compared, in %.1f s\n",
                drawings.size(), linesCompared_, pointsCompared_, seconds);
    if (faultyDrawings_ > kShownDrawings)
      ADD_FAILURE() << "... and " << faultyDrawings_ - kShownDrawings
                    << " more drawings with faults";
    for (const auto& [kind, count] : drawingsByKind_)
      std::printf("[ faults   ] %s: %d drawings\n", kind.c_str(), count);
  }

  // A fault of the drawing in hand, of a kind the summary counts.
  void fault(const char* kind, const std::string& what) {
    faults_.push_back(what);
    kinds_.insert(kind);
  }

  // One failure for each drawing with faults: how many, and the first few.
  void reportFaults(const Listed_Drawing& d) {
    if (faults_.empty() || ++faultyDrawings_ > kShownDrawings) return;
    std::string text = d.path + ": " + std::to_string(faults_.size()) + " faults (of " +
                       std::to_string(d.lines.size()) + " LINEs, " +
                       std::to_string(d.points.size()) + " POINTs listed)";
    for (std::size_t i = 0; i < faults_.size() && i < kShownFaults; ++i)
      text += "\n  " + faults_[i];
    ADD_FAILURE() << text;
  }

  void importAndCompare(const Listed_Drawing& d) {
    faults_.clear();
    kinds_.clear();
    importAndCheck(d);
    reportFaults(d);
    for (const std::string& kind : kinds_) ++drawingsByKind_[kind];
  }

  void importAndCheck(const Listed_Drawing& d) {
    // Each drawing goes into a new drawing, so no unsaved changes are asked
    // about.
    Clear_Drawing(yv::clear::kFull);
    clearImportFolders();
    yv::clearTextWindowLines();
    boxes().clear();
    Dxf_Import_Names.dxfName = d.path;
    int format = 0, picker = 0, options = kNameGiven | kNoOptionsDialog, status = 0;
    YVRDXF(format, picker, options, status);
    if (status != 0) fault("status", "the import ended with status " + std::to_string(status));
    for (const auto& box : boxes()) fault("message box", "a message box came up: " + box.text);
    checkRelease(d);
    if (!d.refusal.empty()) return;  // ezdxf listed nothing to compare with
    const yv::test::Drawing_Lookup drawing(kTolerance);
    for (const Listed_Entity& p : d.points) {
      ++pointsCompared_;
      if (drawing.pointsNear(p.xyz).empty())
        fault("POINT missing", "no point at the POINT " + place(p.xyz));
    }
    for (const Listed_Entity& l : d.lines) {
      ++linesCompared_;
      checkLine(d, drawing, l);
    }
  }

  void checkRelease(const Listed_Drawing& d) {
    const std::string release = d.release == "-" || d.release == "!" ? "AC1009" : d.release;
    const auto known = kReleaseMessage.find(release);
    if (known == kReleaseMessage.end()) {
      fault("release", "no release message known for " + release);
      return;
    }
    // The release messages shown, in their order.
    std::vector<std::string> said;
    for (const std::string& line : lines())
      for (int m : kAllReleaseMessages)
        if (line == yv::messageUsed(m)) said.push_back("\"" + line + "\"");
    // The release test and the header read may each say it.
    const std::string expected = "\"" + yv::messageUsed(known->second) + "\"";
    const bool onlyExpected =
        std::all_of(said.begin(), said.end(), [&](const std::string& s) { return s == expected; });
    if (!said.empty() && onlyExpected) return;
    std::string text = "the message window says";
    for (const std::string& s : said) text += " " + s;
    if (said.empty()) text += " no release";
    fault("release", text + "; expected " + expected + " only");
  }

  void checkLine(const Listed_Drawing& d, const yv::test::Drawing_Lookup& drawing,
                 const Listed_Entity& l) {
    const double* a = l.xyz;
    const double* b = l.xyz + 3;
    const std::vector<std::string> layers = drawing.lineLayersBetween(a, b);
    const std::string what = "the LINE " + place(a) + " to " + place(b) + " on " + l.layer;
    if (layers.empty()) {
      // A line shorter than the tolerance has one point for both ends.
      if (!drawing.onePointFor(a, b)) fault("LINE missing", "no line for " + what);
      return;
    }
    if (std::find(layers.begin(), layers.end(), l.layer) != layers.end()) return;
    // The same line listed twice, on two layers, is made once.
    for (const Listed_Entity& other : d.lines)
      if (other.layer != l.layer &&
          std::find(layers.begin(), layers.end(), other.layer) != layers.end() &&
          sameEnds(other, l))
        return;
    fault("LINE layer", what + " is on " + layers.front());
  }

  static bool sameEnds(const Listed_Entity& p, const Listed_Entity& q) {
    auto near = [](const double* u, const double* v) {
      for (int i = 0; i < 3; ++i)
        if (std::fabs(u[i] - v[i]) > 2 * kTolerance) return false;
      return true;
    };
    return (near(p.xyz, q.xyz) && near(p.xyz + 3, q.xyz + 3)) ||
           (near(p.xyz, q.xyz + 3) && near(p.xyz + 3, q.xyz));
  }

  long linesCompared_ = 0, pointsCompared_ = 0;
  std::vector<std::string> faults_;
  std::set<std::string> kinds_;
  std::map<std::string, int> drawingsByKind_;
  int faultyDrawings_ = 0;
};

// Disabled while the import's entry is the pending body of
// exchange/dxf_import_pending.cpp, which reads nothing.
TEST_F(RealWorldDrawings, PartLibraryDrawingsImportWithTheirLinesAndPoints) {
  const std::vector<const Listed_Drawing*> drawings = drawingsUnder("library");
  // The part library of librecad-data 2.2: 1,026 AC1021 and 246 AC1015 drawings.
  ASSERT_EQ(drawings.size(), 1272u);
  importAll(drawings);
}

TEST_F(RealWorldDrawings, HatchPatternsImportAsTheirReleaseWithTheirLines) {
  const std::vector<const Listed_Drawing*> drawings = drawingsUnder("patterns");
  ASSERT_EQ(drawings.size(), 63u);
  const auto withoutRelease = std::count_if(
      drawings.begin(), drawings.end(), [](const Listed_Drawing* d) { return d->release == "-"; });
  EXPECT_EQ(withoutRelease, 41);
  importAll(drawings);
}

// The listing itself: ezdxf reads every drawing, and the figures of the
// library's model spaces are those the package holds.
TEST_F(RealWorldDrawings, EzdxfListsEveryDrawingsLinesAndPoints) {
  long lines = 0, points = 0;
  for (const Listed_Drawing* d : drawingsUnder("library")) {
    EXPECT_EQ(d->refusal, "") << d->path;
    lines += static_cast<long>(d->lines.size());
    points += static_cast<long>(d->points.size());
  }
  EXPECT_EQ(lines, 53124);
  EXPECT_EQ(points, 435);
}

}  // namespace
