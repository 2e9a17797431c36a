// The import's dimension styles: the DIMSTYLE table, style 0 from the
// header's dimension variables, the styles found by name or handle, and
// the overrides of one entity's extended data.
#include "exchange/dimension_styles.h"

#include <cmath>

#include "base/engine_reset.h"
#include "base/text_case.h"
#include "exchange/import_item_state.h"

YV_ENGINE_RECORD(Rdwg_Dimstyle_Table, rdwg_dimstyle_table);

namespace {

constexpr std::size_t kStyleGrowth = 32, kTextGrowth = 100;
constexpr double kLeastScale = 1e-10, kLeastTextHeight = 1e-6;

// Style fields by the group code that a DIMSTYLE record and the DSTYLE
// overrides give them under.
struct Real_Field {
  int code;
  double Rdwg_Dim_Style::*field;
};
constexpr Real_Field kReals[] = {
    {40, &Rdwg_Dim_Style::dimscale}, {41, &Rdwg_Dim_Style::dimasz},
    {42, &Rdwg_Dim_Style::dimexo},   {47, &Rdwg_Dim_Style::dimtp},
    {48, &Rdwg_Dim_Style::dimtm},    {140, &Rdwg_Dim_Style::dimtxt},
    {142, &Rdwg_Dim_Style::dimtsz},  {144, &Rdwg_Dim_Style::dimlfac},
    {147, &Rdwg_Dim_Style::dimgap},
};
struct Int_Field {
  int code;
  int Rdwg_Dim_Style::*field;
};
constexpr Int_Field kInts[] = {
    {71, &Rdwg_Dim_Style::dimtol},   {72, &Rdwg_Dim_Style::dimlim},
    {75, &Rdwg_Dim_Style::dimse1},   {76, &Rdwg_Dim_Style::dimse2},
    {77, &Rdwg_Dim_Style::dimtad},   {173, &Rdwg_Dim_Style::dimsah},
    {176, &Rdwg_Dim_Style::dimclrd}, {178, &Rdwg_Dim_Style::dimclrt},
    {284, &Rdwg_Dim_Style::dimtzin},
};
struct Name_Field {
  int code;
  std::string Rdwg_Dim_Style::*field;
};
constexpr Name_Field kNames[] = {
    {3, &Rdwg_Dim_Style::dimpost},
    {5, &Rdwg_Dim_Style::dimblk},
    {6, &Rdwg_Dim_Style::dimblk1},
    {7, &Rdwg_Dim_Style::dimblk2},
};
struct Handle_Field {
  int code;
  adHandle Rdwg_Dim_Style::*field;
};
constexpr Handle_Field kHandles[] = {
    {340, &Rdwg_Dim_Style::dimtxsty},      {341, &Rdwg_Dim_Style::dimldrblk},
    {342, &Rdwg_Dim_Style::dimblkHandle},  {343, &Rdwg_Dim_Style::dimblk1Handle},
    {344, &Rdwg_Dim_Style::dimblk2Handle},
};

// Which override flag each code gives.
struct Override_Flag {
  int code;
  int flag;
};
constexpr Override_Flag kOverrideFlags[] = {
    {3, yv::dim_override::kPost},     {5, yv::dim_override::kBlk},
    {6, yv::dim_override::kBlk1},     {7, yv::dim_override::kBlk2},
    {40, yv::dim_override::kScale},   {41, yv::dim_override::kAsz},
    {140, yv::dim_override::kTxt},    {144, yv::dim_override::kLfac},
    {147, yv::dim_override::kGap},    {173, yv::dim_override::kSah},
    {176, yv::dim_override::kClrd},   {178, yv::dim_override::kClrt},
    {284, yv::dim_override::kTzin},   {340, yv::dim_override::kTxsty},
    {341, yv::dim_override::kLdrblk}, {342, yv::dim_override::kBlk},
    {343, yv::dim_override::kBlk1},   {344, yv::dim_override::kBlk2},
};

double realOf(const adGroup& g) {
  return g.real != 0 || g.integer == 0 ? g.real : static_cast<double>(g.integer);
}

// The name of the block header of a handle; empty when none.
std::string blockName(adHandle handle) {
  if (handle == 0) return {};
  for (const auto& [h, name] : rdwg_dimstyle_table.blockNames)
    if (h == handle) return name;
  return {};
}

// The names of the drawing's blocks; the block header table is left
// rewound, as the walk over the blocks expects it before its start.
void takeBlockNames(adDrawing* dwg) {
  auto& names = rdwg_dimstyle_table.blockNames;
  names.clear();
  adBlkhdrRewind(dwg);
  adBlkhdr block;
  while (adBlkhdrNext(dwg, &block)) names.emplace_back(block.handle, block.name);
  adBlkhdrRewind(dwg);
}

// One group of a style record into its field; false for a code no field has.
bool setField(Rdwg_Dim_Style& s, const adGroup& g) {
  for (const Real_Field& f : kReals)
    if (f.code == g.code) return s.*f.field = realOf(g), true;
  for (const Int_Field& f : kInts)
    if (f.code == g.code) return s.*f.field = static_cast<int>(g.integer), true;
  for (const Name_Field& f : kNames)
    if (f.code == g.code) return s.*f.field = g.text, true;
  for (const Handle_Field& f : kHandles)
    if (f.code == g.code) return s.*f.field = adHandleFromHex(g.text), true;
  return false;
}

// The arrow blocks given by handle are named after their blocks.
void nameArrowBlocks(Rdwg_Dim_Style& s) {
  if (s.dimblk.empty()) s.dimblk = blockName(s.dimblkHandle);
  if (s.dimblk1.empty()) s.dimblk1 = blockName(s.dimblk1Handle);
  if (s.dimblk2.empty()) s.dimblk2 = blockName(s.dimblk2Handle);
}

Rdwg_Dim_Style styleOf(const adDimstyle& record) {
  Rdwg_Dim_Style s;
  s.name = record.name;
  for (const adGroup& g : record.groups) setField(s, g);
  nameArrowBlocks(s);
  return s;
}

void addStyle(const Rdwg_Dim_Style& style, unsigned char zeroScale) {
  Rdwg_Dimstyle_Table& t = rdwg_dimstyle_table;
  if (t.styles.size() == t.styles.capacity()) t.styles.reserve(t.styles.size() + kStyleGrowth);
  t.styles.push_back(style);
  t.zeroScale.push_back(zeroScale);
}

int overrideFlag(int code) {
  for (const Override_Flag& f : kOverrideFlags)
    if (f.code == code) return f.flag;
  return 0;
}

// One override value into the style; the flag it gives, 0 when it was not
// taken.
int applyOverride(Rdwg_Dim_Style& s, Rdwg_Dim_Override_Names& names, int code,
                  const adGroup& value) {
  adDrawing* dwg = rdwg_drawing();
  switch (code) {
    case 3: s.dimpost = names.dimpost = value.text; return yv::dim_override::kPost;
    case 5:
    case 6:
    case 7: {
      // An arrow block the drawing lacks is not taken.
      if (!dwg || adBlkhdrFindName(dwg, value.text) == 0) return 0;
      std::string& name = code == 5 ? names.dimblk : code == 6 ? names.dimblk1 : names.dimblk2;
      name = value.text;
      s.*(code == 5   ? &Rdwg_Dim_Style::dimblk
          : code == 6 ? &Rdwg_Dim_Style::dimblk1
                      : &Rdwg_Dim_Style::dimblk2) = name;
      return overrideFlag(code);
    }
    case 40:
      s.dimscale = std::fabs(realOf(value)) < kLeastScale ? 1.0 : realOf(value);
      return yv::dim_override::kScale;
    case 140:
      if (std::fabs(realOf(value)) <= kLeastTextHeight) return 0;
      s.dimtxt = realOf(value);
      return yv::dim_override::kTxt;
    case 342:
    case 343:
    case 344: {
      const adHandle h = adHandleFromHex(value.text);
      const std::string name = blockName(h);
      std::string& given = code == 342 ? names.dimblk : code == 343 ? names.dimblk1 : names.dimblk2;
      given = name;
      setField(s, adGroup{code, value.text, 0, 0});
      s.*(code == 342   ? &Rdwg_Dim_Style::dimblk
          : code == 343 ? &Rdwg_Dim_Style::dimblk1
                        : &Rdwg_Dim_Style::dimblk2) = name;
      return overrideFlag(code);
    }
    default: break;
  }
  const int flag = overrideFlag(code);
  if (flag == 0) return 0;
  adGroup g = value;
  g.code = code;
  setField(s, g);
  return flag;
}

}  // namespace

void rdwg_dim_tables_init(int& status) {
  Rdwg_Dimstyle_Table& t = rdwg_dimstyle_table;
  t = Rdwg_Dimstyle_Table{};
  t.styles.reserve(kStyleGrowth);
  t.zeroScale.reserve(kStyleGrowth);
  t.dimText.reserve(kTextGrowth);
  status = 0;
}

void rdwg_dim_tables_free() { rdwg_dimstyle_table = Rdwg_Dimstyle_Table{}; }

void rdwg_read_dimstyles(int& status) {
  status = 0;
  Rdwg_Dimstyle_Table& t = rdwg_dimstyle_table;
  t.styles.assign(1, Rdwg_Dim_Style{});
  t.zeroScale.assign(1, 0);
  adDrawing* dwg = rdwg_drawing();
  if (!dwg) return;
  takeBlockNames(dwg);
  adDimstyleRewind(dwg);
  adDimstyle record;
  while (adDimstyleNext(dwg, &record)) {
    if (record.purgedflag) continue;
    Rdwg_Dim_Style style = styleOf(record);
    // A style of DIMSCALE 0 follows the scale of the viewport it is seen in.
    const unsigned char zero = style.dimscale == 0 ? 1 : 0;
    if (zero) style.dimscale = 1.0;
    addStyle(style, zero);
  }
  rdwg_dimstyle_from_header();
}

void rdwg_dimstyle_from_header() {
  adDrawing* dwg = rdwg_drawing();
  adDimstyle record;
  if (!dwg || !adDimstyleFromHeader(dwg, &record)) return;
  // The header names its leader arrow block; the style field is its handle.
  for (adGroup& g : record.groups)
    if (g.code == 341) g.text = adHandleToHex(adBlkhdrFindName(dwg, g.text));
  Rdwg_Dim_Style style = styleOf(record);
  if (std::fabs(style.dimscale) < kLeastScale) style.dimscale = 1.0;
  rdwg_dimstyle_table.styles[0] = style;
  rdwg_dimstyle_table.zeroScale[0] = 0;
}

void rdwg_set_flagged_dimscale(double scale) {
  Rdwg_Dimstyle_Table& t = rdwg_dimstyle_table;
  for (std::size_t i = 0; i < t.styles.size() && i < t.zeroScale.size(); ++i)
    if (t.zeroScale[i] != 0) t.styles[i].dimscale = scale;
}

int rdwg_find_dimstyle(const std::string& name) {
  const auto& styles = rdwg_dimstyle_table.styles;
  for (std::size_t i = 1; i < styles.size(); ++i)
    if (yv::sameIgnoringCase(styles[i].name, name)) return static_cast<int>(i);
  return 0;
}

bool rdwg_dimstyle_by_handle(adHandle handle, Rdwg_Dim_Style& style) {
  adDrawing* dwg = rdwg_drawing();
  adDimstyle record;
  if (!dwg || handle == 0 || !adDimstyleSeekHandle(dwg, handle, &record)) return false;
  const int index = rdwg_find_dimstyle(record.name);
  // The table's entry carries the zero-scale rule; a record read since is
  // taken as it stands.
  style = index > 0 ? rdwg_dimstyle_table.styles[index] : styleOf(record);
  return true;
}

void rdwg_dim_overrides(Rdwg_Dim_Style& style, Rdwg_Dim_Override_Names& names, int& flags) {
  names = {};
  flags = 0;
  adDrawing* dwg = rdwg_drawing();
  const adenhd* h = rdwg_entity_header();
  if (!dwg || !h || !h->xdata) return;
  const adBlob blob = adBlobOpenRead(dwg, h);
  if (blob == 0) return;
  constexpr int kApplication = 1001, kString = 1000;
  bool acad = false, inside = false;
  int pendingCode = -1;  // the code whose value comes next
  adGroup item;
  while (adBlobGetXdataItem(blob, &item)) {
    if (item.code == kApplication) {
      acad = yv::sameIgnoringCase(item.text, "ACAD");
      inside = false;
      pendingCode = -1;
      continue;
    }
    if (!acad) continue;
    if (!inside) {
      inside = item.code == kString && yv::sameIgnoringCase(item.text, "DSTYLE");
      continue;
    }
    if (item.code == 1002) continue;  // the list's braces
    if (pendingCode < 0) {
      if (item.code == 1070 || item.code == 1071) pendingCode = static_cast<int>(item.integer);
      continue;
    }
    flags |= applyOverride(style, names, pendingCode, item);
    pendingCode = -1;
  }
  adBlobFree(blob);
}
