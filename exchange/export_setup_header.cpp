// The header variables the export sets: extents, limits, view, modes,
// current layer and line type, dates and sizes.
#include <ctime>

#include "exchange/export_setup.h"
#include "exchange/export_setup_parts.h"
#include "shell/text_slots.h"

namespace {

using yv::export_setup::intGroup;
using yv::export_setup::realGroup;
using yv::export_setup::textGroup;

// Replaces the groups of the first variable with this name or appends a new one, so setting a
// variable again adds no duplicate.
void setVariable(adHeader& header, const std::string& name, std::vector<adGroup> groups) {
  for (adHeaderVariable& v : header.variables) {
    if (v.name == name) {
      v.groups = std::move(groups);
      return;
    }
  }
  header.variables.push_back({name, std::move(groups)});
}

// The current layer: the layer of text slot 1 when this export wrote it,
// else layer "0".
adHandle currentLayer(adDrawing* dwg) {
  // The name is cleaned just as wdwg_layer cleans it, otherwise a layer whose name was changed
  // would not be found.
  const adHandle h = adLayerFindName(dwg, dwg_layer_name(yv::textSlot(1)));
  // An unwritten row holds handle 0, so the test on h keeps a failed lookup from matching it.
  for (const Export_Layer_Row& row : Export_Layer_Table.row)
    if (h != 0 && row.handle == h) return h;
  return adLayerFindName(dwg, "0");
}

double now() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // tm counts months from 0 and years from 1900: March 2024 arrives as 2 and 124 and is packed as
  // 3 and 2024.
  return adDateTimePack(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900, local.tm_hour,
                        local.tm_min, local.tm_sec);
}

}  // namespace

// Edits a copy of the header that takes effect only through adHeaderCopyIn at the end. Layers and
// line types must be written before this call, because the current layer and $CELTYPE are looked
// up among them.
void wdwg_header(const double (&minimum)[3], const double (&maximum)[3], double lineTypeScale,
                 int tileMode) {
  adDrawing* dwg = Dwg_Work_Buffers.drawing;
  adHeader header;
  if (!adHeaderCopyOut(dwg, &header)) return;
  header.extmin = {minimum[0], minimum[1], minimum[2]};
  header.extmax = {maximum[0], maximum[1], maximum[2]};
  header.limmin = {minimum[0], minimum[1], 0};
  header.limmax = {maximum[0], maximum[1], 0};
  // Extents from (0, 20) to (10, 60) give the centre (5, 40) and a view height of 40.
  setVariable(
      header, "$VIEWCTR",
      {realGroup(10, (minimum[0] + maximum[0]) / 2), realGroup(20, (minimum[1] + maximum[1]) / 2)});
  setVariable(header, "$VIEWSIZE", {realGroup(40, maximum[1] - minimum[1])});
  setVariable(header, "$FILLMODE", {intGroup(70, 1)});
  setVariable(header, "$TILEMODE", {intGroup(70, tileMode)});
  setVariable(header, "$COORDS", {intGroup(70, 1)});
  header.ltscale = lineTypeScale;
  setVariable(header, "$PLINEGEN", {intGroup(70, 0)});
  header.dwgcodepage = "ANSI_1252";  // code page 30, the Western one
  header.clayer = currentLayer(dwg);
  // When the handle finds no record, $CELTYPE is left as the header had it.
  adLtype continuous;
  if (adLtypeSeekHandle(dwg, Linetype_Handle_Table.handle[0], &continuous))
    setVariable(header, "$CELTYPE", {textGroup(6, continuous.name)});
  // The clock is read once so that both dates are equal.
  const double date = now();
  setVariable(header, "$TDCREATE", {realGroup(40, date)});
  setVariable(header, "$TDUPDATE", {realGroup(40, date)});
  adHeaderCopyIn(dwg, &header);
}

void wdwg_header_sizes(double textSize, double arrowSize, double dimensionTextHeight) {
  adDrawing* dwg = Dwg_Work_Buffers.drawing;
  adHeader header;
  if (!adHeaderCopyOut(dwg, &header)) return;
  header.textsize = textSize;
  // Set only after the header was copied out, so a failed copy leaves the earlier size in force.
  Export_Setup_State.textSize = textSize;
  setVariable(header, "$DIMASZ", {realGroup(40, arrowSize)});
  setVariable(header, "$DIMTXT", {realGroup(40, dimensionTextHeight)});
  adHeaderCopyIn(dwg, &header);
}
