#pragma once
// The state of a macro symbol file run: the file, the placement, the
// current statement's values, the labels of the pass, and the text and
// reference-symbol settings the keywords change.
#include <array>
#include <string>

#include "attributes/expression_evaluator.h"
#include "attributes/variable_table.h"

namespace yv::macro {
inline constexpr int kLabels = 50;
inline constexpr int kLineChars = 256;
inline constexpr int kFileKind = 7;
// The unit the file is read from.
inline constexpr int kFileUnit = 3;
}  // namespace yv::macro

// How the texts of a run look; copied from the current text settings when a
// run starts (the font excepted), then changed only by the keywords.
struct Macro_Text_Settings {
  int boxed = 0, underlined = 0, justification = 0;
  double cosine = 1.0, sine = 0.0;
  double height = 1.0, widthRatio = 1.0, spacing = 0.0, slant = 0.0;
  // Above 0: the next text is stretched to this width, then 0 again.
  double widthToFit = 0.0;
  // The next text is at least this long (blank-filled), then 0 again.
  int minimumChars = 0;
  // 1 until a "%SYMFILE" line loads a font; kept from run to run.
  int font = 1;
};

// Reference symbols placed by "%WRITERSYM"; kept from run to run.
struct Macro_Reference_Settings {
  std::string drawingName;
  std::array<double, 3> scales{};
  std::array<double, 3> angles{};
  int flags = 0;
};

struct Macro_Run_State_Record {
  // The last file run: the default of the next file prompt.
  std::string fileName = "MACSYM.MSY";
  int dimension = 2;
  int noAngle = 0, noLocation = 0, noRepeat = 0;
  std::array<double, 3> location{};
  double angle = 0.0, sine = 0.0, cosine = 1.0;
  int firstLine = 0;
  int lineCount = 0;
  Macro_Value_List Value_List{};
  int valueCount = 0;
  std::string head;
  std::string jumpTarget;
  std::array<std::string, yv::macro::kLabels> Label_Table{};
  int labelCount = 0;
  int printFlag = 0;
  // The caller's variables, put back when the run ends.
  Variable_Table_Record savedVariables{};
  Macro_Text_Settings text{};
  Macro_Reference_Settings reference{};
  // The text being written.
  std::string textBuffer;
  // Above 0: a pass reads at most this many lines, then ends as an
  // interrupted one (the fuzz targets bound files that loop on purpose).
  long long lineBudget = 0;
};
extern Macro_Run_State_Record Macro_Run_State;

namespace yv::macro {
// A point of the macro (relative to the location) turned by the placement
// angle and moved to the location; z gets the location's z only with addZ.
void placePoint(double& x, double& y, double& z, bool addZ = true);
}  // namespace yv::macro
