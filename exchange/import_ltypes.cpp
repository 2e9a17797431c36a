#include <algorithm>
#include <cctype>
#include <string>

#include "base/text_case.h"
#include "base/engine_reset.h"
#include "exchange/dwg_kit_frame.h"
#include "exchange/import_header_state.h"
#include "exchange/import_ltypes.h"
#include "exchange/import_units.h"
#include "graphics/line_type_table.h"

YV_ENGINE_RECORD(Dxf_Ltype_Names_Record, Dxf_Ltype_Names);

namespace {

constexpr int kMostLineTypes = 120;
constexpr std::size_t kDrawingNameChars = 31;
constexpr int kMissingLineType = 7161;
constexpr int kContinuousCode = 0, kByLayer = -1, kByBlock = -2;
constexpr double kLeastScale = 1e-10;
constexpr const char* kOwnPrefix = "$YV$";

void record(const std::string& name, int code, bool complex = false) {
  Dxf_Ltype_Names.names.push_back({name.substr(0, kDrawingNameChars), code, complex});
}

// The names every drawing has, which define nothing.
int fixedCode(const std::string& upperName, bool& fixed) {
  fixed = true;
  if (upperName == "CONTINUOUS") return kContinuousCode;
  if (upperName == "BYLAYER") return kByLayer;
  if (upperName == "BYBLOCK") return kByBlock;
  fixed = false;
  return 0;
}

// The line type of the current entity, by its record or else by its name.
std::string currentEntityLineType() {
  Dwg_Kit_Records* records = dwg_kit_records();
  if (!records) return {};
  const adenhd& h = records->entityHeader;
  if (h.entltypeobjhandle == 0) return h.entltype;
  adLtype ltype;
  if (Dwg_Handle_Table.drawing &&
      adLtypeSeekHandle(Dwg_Handle_Table.drawing, h.entltypeobjhandle, &ltype))
    return ltype.name;
  dwg_kit_error(kMissingLineType);
  return {};
}

// The current entity's line-type record when it names one, else 0.
adHandle currentEntityLineTypeHandle() {
  const Dwg_Kit_Records* records = dwg_kit_records();
  return records ? records->entityHeader.entltypeobjhandle : 0;
}

// The texts and shapes move from their dash to the element the pattern made
// of it; the program centres a text on its element, the drawing puts it at
// the element's end: half the element goes to its offset along the line.
void putComplexElements(const Dxf_Ltype_Definition_Record& def, const Dxf_Ltype_Pattern& pattern,
                        int dashes, Line_Type_Record& r) {
  namespace lt = yv::line_type;
  const double scale = Dwg_Header_State.ltScale;
  bool texts = false;
  for (int i = 0; i < dashes && i < static_cast<int>(pattern.elementOf.size()); ++i) {
    const int at = pattern.elementOf[static_cast<std::size_t>(i)];
    if (at < 0 || at >= static_cast<int>(pattern.elements.size())) continue;
    const Dxf_Ltype_Element& e = def.elements[i];
    const int k = 4 * at;
    double along = e.x;
    texts = texts || e.textLength > 0;
    if (e.textLength > 0)
      along += pattern.elements[static_cast<std::size_t>(at)] * pattern.total * scale * 0.5;
    r.setElementFont(at + 1, e.font);
    r.setWord(lt::kTextPosition + k, e.textPosition);
    r.setWord(lt::kTextLength + k, e.textLength);
    r.setReal4(lt::kTextAlong + k, static_cast<float>(along));
    r.setReal4(lt::kTextAcross + k, static_cast<float>(e.y));
    r.setReal4(lt::kTextHeight + k, static_cast<float>(e.scale));
  }
  r.setChars(lt::kText, def.textArea, lt::kTextChars);
  // Only a line type with texts has its text field read by the display.
  r.setWord(lt::kTextFlag, texts ? 1 : 0);
}

}  // namespace

void rdwg_ltype_reset() { Dxf_Ltype_Names = {}; }

int rdwg_ltype_code(std::string& name) {
  adHandle handle = 0;
  if (name.empty()) {
    handle = currentEntityLineTypeHandle();
    if (handle != 0 && Dxf_Ltype_Names.cached && handle == Dxf_Ltype_Names.cachedHandle) {
      name = Dxf_Ltype_Names.cachedName;
      return Dxf_Ltype_Names.cachedCode;
    }
    name = currentEntityLineType();
    if (name.empty()) handle = 0;  // a record not found is reported each time
  }
  if (name.empty()) name = "CONTINUOUS";
  if (Dxf_Ltype_Names.cached && yv::sameIgnoringCase(name, Dxf_Ltype_Names.cachedName)) {
    Dxf_Ltype_Names.cachedHandle = name == Dxf_Ltype_Names.cachedName ? handle : 0;
    return Dxf_Ltype_Names.cachedCode;
  }
  const std::string u = yv::upperCase(name);
  bool fixed = false, complex = false;
  int code = fixedCode(u, fixed);
  if (!fixed) {
    const auto& names = Dxf_Ltype_Names.names;
    const auto it = std::find_if(names.begin(), names.end(), [&](const Dxf_Ltype_Name& n) {
      return yv::sameIgnoringCase(n.name, u);
    });
    code = it != names.end() ? it->code : kByLayer;
    complex = it != names.end() && it->complex;
  }
  Dxf_Ltype_Names.cachedName = name;
  Dxf_Ltype_Names.cachedCode = code;
  Dxf_Ltype_Names.cachedComplex = complex;
  Dxf_Ltype_Names.cached = true;
  Dxf_Ltype_Names.cachedHandle = handle;
  return code;
}

int rdwg_define_ltype(const std::string& name, int n, const double* lengths, double total) {
  namespace lt = yv::line_type;
  // The texts and shapes belong to this line type alone.
  const Dxf_Ltype_Definition_Record def = Dxf_Ltype_Definition;
  Dxf_Ltype_Definition = {};
  const std::string u = yv::upperCase(name);
  bool fixed = false;
  fixedCode(u, fixed);
  if (fixed) return 0;
  if (n == 0) {
    record(name, kContinuousCode);
    return kContinuousCode;
  }
  if (u.rfind(kOwnPrefix, 0) == 0) {
    // A line style of this program, written under its own name: nothing is
    // defined, and where the program has that style the entities of the
    // line type take it (else they would come back by layer).
    const std::string own = u.substr(4);
    rdwg_map_yv_ltype(own);
    const int number = Find_Line_Type_By_Name(own, 1);
    if (number > 0) record(name, number);
    return 0;
  }
  if (n == 2 && (total == lengths[0] || total == lengths[1])) {
    record(name, kContinuousCode);
    return kContinuousCode;
  }
  Dxf_Ltype_Pattern pattern;
  const int count = rdwg_ltype_pattern(n, lengths, pattern);
  if (count < 0) return -1;
  Line_Type_Record r;
  r.setChars(lt::kName, u, lt::kNameChars);
  r.setWord(lt::kElementCount, count);
  for (int i = 1; i <= count; ++i)
    r.setElementLength(i, pattern.elements[static_cast<std::size_t>(i - 1)]);
  r.setReal8(lt::kPatternLength, pattern.total);
  r.setWord(lt::kDefaultPen, -1);
  r.setWord(lt::kDefaultStyle, -1);
  if (def.complex) putComplexElements(def, pattern, std::min(n, lt::kMaxElements), r);
  // Taken over by name: a line type the program has already is used as it is.
  Line_Type_Table.saved = r;
  Line_Type_Table.savedName.set(u);
  int number = 0;
  Allocate_Line_Type(number, lt::kByName);
  record(name, number, def.complex);
  return number;
}

void rdwg_import_ltypes() {
  if (Dwg_Header_State.ltScale < kLeastScale) Dwg_Header_State.ltScale = 1.0;
  adDrawing* dwg = Dwg_Handle_Table.drawing;
  if (!dwg) return;
  const long count = std::min<long>(adLtypeCount(dwg), kMostLineTypes);
  adLtypeRewind(dwg);
  adLtype ltype;
  for (long i = 0; i < count && adLtypeNext(dwg, &ltype); ++i) {
    if (ltype.purgedflag) continue;
    rdwg_ltype_elements(ltype);
    rdwg_define_ltype(ltype.name, static_cast<int>(ltype.dashlength.size()),
                      ltype.dashlength.data(), ltype.patternlength);
  }
}
