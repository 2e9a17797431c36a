// The terminal table (TERMIN.YVA) and the predefined layers (LAYERS.YVA).
#include <algorithm>
#include <cctype>
#include <string>

#include "base/fixed_text.h"
#include "base/units.h"
#include "database/layer_record.h"
#include "database/layers.h"
#include "database/paged_store.h"
#include "database/utilities.h"
#include "graphics/terminator_thickness.h"
#include "shell/start_file_units.h"
#include "shell/start_files.h"
#include "shell/start_records.h"
#include "shell/terminator_file.h"

namespace {

using yv::start::kStartUnit;
namespace L = yv::layer;

// Word positions (0-based) of the values LAYERS.YVA gives.
constexpr int kFileWords[4] = {L::kPen, L::kColour, L::kStyle, 12};

void storeLayer(int number, const std::string& name, const int values[4]) {
  int w[L::kWords] = {};
  std::string upper = yv::fixedField(yv::trimmedRight(name), L::kNameChars);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  Chars4_To_Words(L::kNameWords, w, upper);
  for (int k = 0; k < 4; ++k) w[kFileWords[k]] = values[k];
  w[L::kPen] = std::clamp(w[L::kPen], 0, L::kMaxPen);
  w[L::kColour] = std::clamp(w[L::kColour], 1, L::kMaxColour);
  w[L::kStyle] = Unmap_Code_12(std::clamp(w[L::kStyle], 1, L::kMaxStyle));
  w[13] = 0;
  w[14] = 0;
  w[L::kState] = 1;
  Put_Store_Record(Layer_Table.predefined, number, w);
}

}  // namespace

void RDDEFt() {
  Terminator_Thickness = Terminator_Thickness_Record();
  yv::terminator_file::read();
  int status = 0;
  Recreate_Store(Layer_Table.predefined, L::kBytes, L::kPerPage, status);
  std::string basic = yv::fixedField("BASIC", L::kNameChars);
  const int basicValues[4] = {1, 1, 3, 0};  // pen 1, colour code 1, solid (style 1 once mapped)
  int stored = 0;
  if (yv::start::openStartFile("LAYERS.YVA")) {
    for (;;) {
      std::string name(L::kNameChars, ' ');
      int values[4] = {};
      Unit_Read_Line(kStartUnit, name, status);
      if (status != 0) break;
      Unit_Read_List(kStartUnit, {values[0], values[1], values[2], values[3]}, status);
      if (status != 0) break;
      storeLayer(++stored, name, values);
    }
    Close_Unit(kStartUnit);
  }
  if (stored == 0) storeLayer(1, basic, basicValues);
  Set_Layer_State_By_Name(basic, 1);
}
