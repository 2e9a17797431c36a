// A drawing with an external reference opened on a desktop (written by
// ezdxf: exchange/tests/data/write_xref_fixture.py): File > Open > DXF, the
// host's name typed into the file prompt, Enter in the import options
// dialog. The referenced drawing beside it is translated into a drawing
// store of its own in the work folder, and the drawing area shows the
// host's line and the two inserts of the reference (against its reference
// picture).
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

// Whether the folder holds the file, named in any case.
bool holds(const std::string& folder, const std::string& name) {
  auto upper = [](std::string t) {
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::toupper(c); });
    return t;
  };
  for (const auto& f : std::filesystem::directory_iterator(folder))
    if (upper(f.path().filename().string()) == upper(name)) return true;
  return false;
}

class Dxf_Xref_Road : public Desktop_Test {};

TEST_F(Dxf_Xref_Road, TheReferenceBesideTheDrawingIsTranslatedAndShown) {
  Desktop_Session& s = session();
  copyImportDrawing("xref_part_ac1015.dxf", "xref_part_ac1015.dxf");
  ASSERT_NO_FATAL_FAILURE(
      openDxf(copyImportDrawing("xref_host_ac1015.dxf", "xref_host_ac1015.dxf")));
  EXPECT_TRUE(holds(programWorkFolder(s), "XREF_PART_AC1015.DTA"))
      << "the reference's store is not in the work folder";
  EXPECT_EQ(differenceFromGolden(s, s.drawingArea(), "dxf_xref_open.png"), "");
}

}  // namespace
}  // namespace desktop
