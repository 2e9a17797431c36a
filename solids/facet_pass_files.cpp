// The files of the facet pass: the model file or the scratch stream on the
// record unit, the text model, and FACETS.XYZ of the hidden-line view.
#include <string>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/units.h"
#include "console/prompt_line.h"
#include "database/unit_files.h"
#include "display/work_file_names.h"
#include "geometry/transforms.h"
#include "solids/facet_file.h"
#include "solids/facet_pass_steps.h"
#include "solids/facet_switches.h"
#include "solids/model_output_3d.h"

namespace {
constexpr int kFacetsFileKind = 6;
constexpr int kWritingFacetsFile = 1588, kWritingFacets1 = 1212, kWritingFacets2 = 1213;
constexpr int kNameChars = 256;
const char* const kFacetsHead = "**** PLAXYZ  9999 COORDS";

// Where FACETS.XYZ was opened in this pass (empty while it is not open).
struct Facet_Pass_Files_Record {
  std::string facetsName;
};
YV_ENGINE_RECORD(Facet_Pass_Files_Record, Facet_Pass_Files);

// POLYZZZZ.TMP in the work folder, unformatted, rewound.
void openScratch() {
  std::string name = yv::fixedField("POLYZZZZ.TMP", kNameChars);
  Work_File_Name_Alternate(name);  // the name the facet cache's reset deletes
  Close_Unit(yv::model::kRecordUnit);
  int error = 0;
  Open_Unit_Checked(yv::model::kRecordUnit, yv::usedText(name), "UNFORMATTED", "UNKNOWN",
                    "READWRITE", " ", error);
  Rewind_Unit(yv::model::kRecordUnit);
}

bool openFacetsFile() {
  Show_Message(kWritingFacetsFile);
  std::string name = yv::fixedField("FACETS.XYZ", kNameChars);
  int result = 0;
  // Asked before an existing file is replaced; no name question.
  Open_Unit_File(yv::facets::kFacetFileUnit, name, -kFacetsFileKind, result);
  if (result != 0) return false;
  Facet_Pass_Files.facetsName = yv::usedText(name);
  int status = 0;
  Unit_Write_Line(yv::facets::kFacetFileUnit, kFacetsHead, status);
  Show_Message(kWritingFacets1);
  Show_Message(kWritingFacets2);
  return true;
}
}  // namespace

bool Facet_Pass_Open_Files() {
  if (Model_File_Mode == yv::kBinaryModelFile) {
    Write_Colour_Table_Binary();
  } else {
    if (Model_File_Mode == yv::kTextModelFile) Write_Colour_Table_Text();
    openScratch();
  }
  Facet_Pass_Files.facetsName.clear();
  if (Facet_Collection.facetsFile != 0 && !openFacetsFile()) return false;
  return true;
}

void Facet_Pass_End_Files(int facets) {
  Write_Texture_Table_Text();
  if (!Facet_Pass_Files.facetsName.empty()) {
    // Ended and closed as the hidden-line run ends its facet file.
    Write_Facet_File_End(facets);
    int result = 0;
    Close_Unit_File(yv::facets::kFacetFileUnit, Facet_Pass_Files.facetsName, result);
    Facet_Pass_Files.facetsName.clear();
  }
  Close_Unit(yv::model::kRecordUnit);
  Close_Unit(yv::model::kTextUnit);
}

void Facet_Pass_Group_Mark(const Model_Group& g) {
  if (g.markSign != 0) return;  // an instance group of the viewer's file only
  if (g.markMode == 1) {
    const double(&t)[3][3] = g.markTriples;
    Set_Instance_Transform(t[0][0], t[0][1], t[0][2], t[1][0], t[1][1], t[1][2], t[2][0], t[2][1],
                           t[2][2]);
  } else {
    Save_Instance_State(2);
  }
}
