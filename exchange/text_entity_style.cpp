#include "exchange/text_entity_style.h"

#include "exchange/dxf_converters.h"
#include "exchange/import_item_state.h"
#include "exchange/import_text_state.h"
#include "exchange/import_text_styles.h"
#include "exchange/ocs_geometry.h"

namespace yv {

void clearTextEntity() {
  rdwg_reset_text_state();
  Rdwg_Text_State_Record& t = Rdwg_Text_State;
  t.text.clear();
  for (int i = 0; i < 3; ++i) t.insertion[i] = t.alignment[i] = 0;
  t.rotation = 0;
  t.attrFlags = 0;
  t.planeAngles[0] = t.planeAngles[1] = 0;
  t.arc = t.arcReversed = 0;
  t.pointNumbers[0] = t.pointNumbers[1] = 0;
  t.piecesGiven = 0;
  t.style = "STANDARD";
  t.font = Rdwg_Text_Styles.defaultFont;
  t.face = Rdwg_Text_Styles.defaultFace;
}

void takeTextStyle(const std::string& text, const std::string& styleName) {
  Rdwg_Text_State_Record& t = Rdwg_Text_State;
  if (rdwg_cyrillic_code(text) != 0) {
    t.style = "CYRILLWW";
    t.font = "CYRILLWW.SHX";
    t.face.clear();
    return;
  }
  adDrawing* dwg = rdwg_drawing();
  const adHandle handle = dwg && !styleName.empty() ? adTstyleFindName(dwg, styleName) : 0;
  if (handle == 0) return;
  std::string name, font, face;
  if (rdwg_style_by_handle(handle, name, font, face) < 0) return;
  t.style = name;
  t.font = font;
  t.face = face;
}

void textToWorld() {
  Rdwg_Entity_Words_Record& w = Rdwg_Entity_Words;
  Rdwg_Text_State_Record& t = Rdwg_Text_State;
  if (!w.extrusion) return;
  double alpha = 0, beta = 0;
  dwg_angles_from_ocs(w.direction, t.rotation, w.angles, alpha, beta, w.extrusion);
  t.rotation = w.angles[0];
  t.planeAngles[0] = w.angles[1];
  t.planeAngles[1] = w.angles[2];
  // The points follow the plane even when its angles came out as 0.
  dwg_ocs_to_wcs(w.direction, t.insertion);
  dwg_ocs_to_wcs(w.direction, t.alignment);
}

}  // namespace yv

namespace yv {

int textProgramPoint(const double (&p)[3]) {
  const int pending = Rdwg_Entity_Words.pendingRecord;
  for (int i = 0; i < 3; ++i) Rdwg_Outputs.point[i] = p[i];
  int number = 0, status = 0;
  Dxf_Point_Number(number, status);
  Rdwg_Entity_Words.pendingRecord = pending;
  return status == 0 ? number : 0;
}

}  // namespace yv
