// The hatches and the image of another program's drawings: the part library
// and the hatch patterns of Debian's librecad-data (read where the package
// puts them), imported one after another as a caller that names the file
// and skips the options dialog imports them. Every drawing with a HATCH
// imports without a restart and without a message box; each hatch becomes
// one plane, and the planes enclose the areas ezdxf finds inside the same
// hatches' boundary paths (tests/data/list_hatch_areas.py, run by Debian's
// python on the installed drawings at each test run). The hatches of
// entity sections are compared with the drawing's planes, those of blocks
// with the planes of the part files the import wrote. The library's one
// IMAGE names a picture on a drive that is not there: the user cancels the
// Locate dialog, and the import names the picture once as not found.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/host_path.h"
#include "base/units.h"
#include "database/clear_drawing.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/plane_record.h"
#include "database/records.h"
#include "database/store_chain.h"
#include "database/unit_files.h"
#include "display/outline_pieces.h"
#include "display/plane_outlines.h"
#include "display/plane_points.h"
#include "exchange/dxf_import.h"
#include "exchange/dxf_import_state.h"
#include "exchange/import_names.h"
#include "exchange/import_untranslated.h"
#include "exchange/tests/exchange_fixture.h"
#include "exchange/tests/ezdxf_listing.h"
#include "files/drawing_load.h"
#include "files/file_group.h"
#include "files/tests/cleared_drawing.h"
#include "graphics/attribute_words.h"
#include "gui/file_dialogs.h"
#include "solids/compound_kind.h"
#include "database/store_file.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kLibreCadData = "/usr/share/librecad";
constexpr int kNameGiven = 1, kNoOptionsDialog = 4;
// The attribute kind the import gives the planes of hatches and wipeouts.
constexpr int kHatchKind = 1;
// Ellipse arcs were cut into pieces by the import: an area within 1 % (and
// a hair for the tiniest) is the same area.
constexpr double kRelativeTolerance = 0.01, kAbsoluteTolerance = 1e-6;
constexpr int kShownFaults = 40;

struct Listed_Hatch {
  std::string where;  // M, P or "B name"
  std::string handle, pattern;
  bool leftOut = false;
  int loops = 0;
  double area = 0;
};

struct Hatch_Drawing {
  std::string path, refusal;
  std::vector<Listed_Hatch> hatches;
  std::vector<std::string> images;
};

std::vector<Hatch_Drawing> parseListing(std::istream& in) {
  std::vector<Hatch_Drawing> drawings;
  for (std::string row; std::getline(in, row);) {
    std::vector<std::string> f;
    std::stringstream fields(row);
    for (std::string field; std::getline(fields, field, '\t');) f.push_back(field);
    if (f.empty()) continue;
    if (f[0] == "FILE" && f.size() >= 2) {
      drawings.push_back({f[1], f.size() >= 4 ? f[3] : "", {}, {}});
    } else if (!drawings.empty() && f[0] == "H" && f.size() == 6) {
      Listed_Hatch h;
      h.where = f[1];
      if (!h.where.empty() && h.where.back() == '*') {
        h.leftOut = true;
        h.where.pop_back();
      }
      h.handle = f[2];
      h.pattern = f[3];
      h.loops = std::stoi(f[4]);
      h.area = std::stod(f[5]);
      drawings.back().hatches.push_back(h);
    } else if (!drawings.empty() && f[0] == "I" && f.size() == 2) {
      drawings.back().images.push_back(f[1]);
    }
  }
  return drawings;
}

const std::vector<Hatch_Drawing>& listing() {
  static const std::vector<Hatch_Drawing> drawings = [] {
    std::vector<Hatch_Drawing> d;
    yv::test::runEzdxfScript(
        "list_hatch_areas.py",
        {std::string(kLibreCadData) + "/library", std::string(kLibreCadData) + "/patterns"},
        [&](std::istream& in) { d = parseListing(in); });
    return d;
  }();
  return drawings;
}

std::vector<const Hatch_Drawing*> drawingsUnder(const std::string& folder) {
  std::vector<const Hatch_Drawing*> found;
  const std::string prefix = std::string(kLibreCadData) + "/" + folder + "/";
  for (const Hatch_Drawing& d : listing())
    if (d.path.compare(0, prefix.size(), prefix) == 0) found.push_back(&d);
  return found;
}

bool inBlock(const Listed_Hatch& h) { return h.where.rfind("B ", 0) == 0; }

// ---- the area a plane's outline encloses ----

using Loop = std::vector<std::pair<double, double>>;

double signedArea(const Loop& loop) {
  double total = 0;
  for (std::size_t i = 0; i < loop.size(); ++i) {
    const auto& [x0, y0] = loop[i];
    const auto& [x1, y1] = loop[(i + 1) % loop.size()];
    total += x0 * y1 - x1 * y0;
  }
  return total / 2;
}

bool inside(double x, double y, const Loop& polygon) {
  bool in = false;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const auto& [x0, y0] = polygon[i];
    const auto& [x1, y1] = polygon[(i + 1) % polygon.size()];
    if ((y0 > y) != (y1 > y) && x0 + (y - y0) * (x1 - x0) / (y1 - y0) > x) in = !in;
  }
  return in;
}

// What the loops enclose by the even-odd rule: a loop that most of its
// first points place inside an odd number of the others is a hole.
double evenOddArea(const std::vector<Loop>& loops) {
  double total = 0;
  for (std::size_t i = 0; i < loops.size(); ++i) {
    const std::size_t probes = std::min<std::size_t>(loops[i].size(), 7);
    int depth = 0;
    for (std::size_t j = 0; j < loops.size(); ++j) {
      if (j == i) continue;
      std::size_t held = 0;
      for (std::size_t k = 0; k < probes; ++k)
        if (inside(loops[i][k].first, loops[i][k].second, loops[j])) ++held;
      if (2 * held > probes) ++depth;
    }
    total += (depth % 2 != 0 ? -1.0 : 1.0) * std::abs(signedArea(loops[i]));
  }
  return total;
}

// Plane n's outline as the drawing reads it for measuring (loops apart),
// cut into its loops at the separator rows. Arcs are read as a fixed
// count of chords, four a degree, so that the chords' shortfall in area
// stays far below the tolerance.
std::vector<Loop> planeLoops(int n) {
  constexpr double kFixedCountChord =
      (yv::outline_piece::kFixedCountLow + yv::outline_piece::kFixedCountHigh) / 2;
  constexpr int kChordsPerTurn = 4 * 360;
  const int chords = Compound_Kind_Pending.segmentCount;
  Compound_Kind_Pending.segmentCount = kChordsPerTurn;
  int count = 0, status = 0;
  Read_Plane_Points(n, yv::plane_outline::kMeasure, count, kFixedCountChord, status);
  Compound_Kind_Pending.segmentCount = chords;
  std::vector<Loop> loops(1);
  for (int r = 1; r <= count; ++r) {
    const double* xyz = &Plane_Points_Common.xyz[3 * static_cast<std::size_t>(r)];
    if (xyz[0] < -1e18) {
      loops.emplace_back();
      continue;
    }
    Loop& loop = loops.back();
    if (!loop.empty() && loop.back() == std::make_pair(xyz[0], xyz[1])) continue;
    loop.emplace_back(xyz[0], xyz[1]);
  }
  for (Loop& loop : loops)
    if (loop.size() > 1 && loop.front() == loop.back()) loop.pop_back();
  loops.erase(
      std::remove_if(loops.begin(), loops.end(), [](const Loop& l) { return l.size() < 3; }),
      loops.end());
  return loops;
}

// Whether the layer word carries the attribute kind of hatch planes (bits
// 30 and 31, as the engine packs the kind).
bool hatchKind(int layerWord) {
  constexpr unsigned kKindBits = 0xC0000000u;
  int hatch = 0;
  Set_Attribute_Kind(hatch, kHatchKind);
  return (static_cast<unsigned>(layerWord) & kKindBits) ==
         (static_cast<unsigned>(hatch) & kKindBits);
}

// The areas of the drawing's hatch planes, in number order.
std::vector<double> hatchPlaneAreas() {
  std::vector<double> areas;
  for (int n = 1; n <= Drawing_Counts.highest(yv::kPlaneClass); ++n) {
    Load_Plane(n);
    const Plane_Record r = Current.plane.rec;
    if (r.w[yv::plane::kStyle] == yv::plane::kFree) continue;
    if (!hatchKind(r.w[yv::plane::kLayer])) continue;
    areas.push_back(evenOddArea(planeLoops(n)));
  }
  return areas;
}

// The drawing of a part file the import wrote (its name in the work
// folder), loaded into a cleared drawing; false when it cannot be read.
bool loadPartFile(const std::string& name) {
  yv::test::clearDrawingForFiles();
  std::string field = yv::fixedField(yv::workDir() + name, 256);
  int result = 0;
  Open_Named_File(yv::store::kUnit, field, -yv::file_group::kDf3Kind, result);
  if (result != 0) return false;
  Reset_Store_Writer(yv::store::kReadStart);
  int selection = 0, mode = yv::load::kPartDf3, view = 0, opt1 = 0, opt2 = 1, status = 0;
  double s[3] = {1, 1, 1}, o[6] = {};
  Load_Drawing(selection, mode, status, s[0], s[1], s[2], o[0], o[1], o[2], o[3], o[4], o[5], opt1,
               view, opt2);
  Close_Unit(yv::store::kUnit);
  return status == yv::load::kLoaded;
}

// The part files of the last import, by name.
std::vector<std::string> partFiles() {
  std::vector<std::string> names;
  const fs::path folder = yv::hostFileName(yv::workDir() + "DF3");
  if (!fs::is_directory(folder)) return names;
  for (const auto& f : fs::directory_iterator(folder))
    names.push_back("DF3\\" + f.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

bool sameArea(double a, double b) {
  return std::abs(a - b) <= kAbsoluteTolerance + kRelativeTolerance * std::abs(b);
}

std::string areasText(const std::vector<double>& areas) {
  std::string text;
  for (double a : areas) {
    char one[32];
    std::snprintf(one, sizeof one, " %.6g", a);
    text += one;
  }
  return text;
}

class RealWorldHatches : public yv::test::ExchangeTest {
 protected:
  void SetUp() override {
    if (!fs::is_directory(std::string(kLibreCadData) + "/library"))
      GTEST_SKIP() << "librecad-data is not installed (scripts/deps installs it): " << kLibreCadData
                   << " is missing";
    ExchangeTest::SetUp();
    connectHooks(true);
  }

  // Imports the drawing into a new drawing; faults go to the list.
  void import(const std::string& path) {
    Clear_Drawing(yv::clear::kFull);
    clearImportFolders();
    yv::clearTextWindowLines();
    boxes().clear();
    Dxf_Import_Names.dxfName = path;
    int format = 0, picker = 0, options = kNameGiven | kNoOptionsDialog, status = 0;
    YVRDXF(format, picker, options, status);
    if (status != 0) fault(path, "the import ended with status " + std::to_string(status));
    if (Dxf_Import_State.restarted != 0) fault(path, "the import restarted");
    for (const auto& box : boxes()) fault(path, "a message box came up: " + box.text);
  }

  // The areas listed against the areas found, both sorted.
  void compare(const std::string& path, const char* where, std::vector<double> listed,
               std::vector<double> found) {
    std::sort(listed.begin(), listed.end());
    std::sort(found.begin(), found.end());
    bool same = listed.size() == found.size();
    for (std::size_t i = 0; same && i < listed.size(); ++i) same = sameArea(found[i], listed[i]);
    if (!same)
      fault(path, std::string(where) + ": ezdxf's areas" + areasText(listed) + ", the planes'" +
                      areasText(found));
  }

  void importAndCompare(const Hatch_Drawing& d) {
    import(d.path);
    std::vector<double> entities, blocks;
    for (const Listed_Hatch& h : d.hatches) {
      if (h.leftOut) continue;
      (inBlock(h) ? blocks : entities).push_back(h.area);
    }
    compare(d.path, "entity sections", entities, hatchPlaneAreas());
    std::vector<double> parts;
    for (const std::string& name : partFiles()) {
      if (!loadPartFile(name)) {
        fault(d.path, "the part file " + name + " does not load");
        continue;
      }
      for (double a : hatchPlaneAreas()) parts.push_back(a);
    }
    compare(d.path, "blocks", blocks, parts);
    hatchesCompared_ += static_cast<int>(d.hatches.size());
  }

  void importAll(const std::vector<const Hatch_Drawing*>& drawings) {
    for (const Hatch_Drawing* d : drawings)
      if (!d->hatches.empty()) importAndCompare(*d);
    std::printf("[ compared ] %d hatches\n", hatchesCompared_);
    if (faults_ > kShownFaults)
      ADD_FAILURE() << "... and " << faults_ - kShownFaults << " more faults";
  }

  void fault(const std::string& path, const std::string& what) {
    if (++faults_ <= kShownFaults) ADD_FAILURE() << path << ": " << what;
  }

  // The hatches listed under the folder: in entity sections and in blocks.
  static std::pair<int, int> counted(const std::vector<const Hatch_Drawing*>& drawings) {
    int entities = 0, blocks = 0;
    for (const Hatch_Drawing* d : drawings)
      for (const Listed_Hatch& h : d->hatches) ++(inBlock(h) ? blocks : entities);
    return {entities, blocks};
  }

  int hatchesCompared_ = 0, faults_ = 0;
};

TEST_F(RealWorldHatches, PartLibraryHatchesBecomePlanesOfTheirAreas) {
  const std::vector<const Hatch_Drawing*> drawings = drawingsUnder("library");
  // librecad-data 2.2: 324 HATCH entities, 182 in entity sections, 142 in
  // blocks.
  EXPECT_EQ(counted(drawings), std::make_pair(182, 142));
  importAll(drawings);
}

TEST_F(RealWorldHatches, PatternDrawingsHatchesBecomePlanesOfTheirAreas) {
  const std::vector<const Hatch_Drawing*> drawings = drawingsUnder("patterns");
  // Each pattern's sample hatch lies in a block.
  EXPECT_EQ(counted(drawings), std::make_pair(0, 60));
  importAll(drawings);
}

TEST_F(RealWorldHatches, TheImageOnAMissingDriveIsNamedOnceAsNotFound) {
  std::vector<std::pair<std::string, std::string>> images;
  for (const Hatch_Drawing& d : listing())
    for (const std::string& name : d.images) images.emplace_back(d.path, name);
  ASSERT_EQ(images.size(), 1u);
  const auto& [path, name] = images.front();
  ASSERT_EQ(name, "I:\\SHARED\\COLEG.BMP");
  // Not beside the drawing either: the user is asked and cancels.
  yv::test::cancelFileChooser();
  import(path);
  EXPECT_EQ(yv::lastFileDialog().title, "Locate COLEG.BMP");
  std::vector<std::string> naming;
  for (const std::string& note : yv::importNotes())
    if (note.find("COLEG.BMP") != std::string::npos) naming.push_back(note);
  ASSERT_EQ(naming.size(), 1u) << "the notes name the picture once";
  std::string lower = naming.front();
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  EXPECT_NE(lower.find("not found"), std::string::npos) << naming.front();
}

}  // namespace
