#include "base/pending.h"
#include "exchange/import_item_state.h"
#include "exchange/import_text_state.h"
#include "exchange/import_untranslated.h"

namespace {

// The entity in hand is not translated yet: counted by its kind for the
// import's end report, so that nothing is dropped unsaid.
int notTranslated() {
  const adenhd* header = rdwg_entity_header();
  yv::countUntranslated(header ? header->dxfname : "?");
  return 2;
}

}  // namespace

int rdwg_read_text(int&) {
  YV_PENDING();
  return notTranslated();
}
int rdwg_read_arc_text(int&) {
  YV_PENDING();
  return notTranslated();
}
void rdwg_text_out(double (&point)[3], double& rotation, double& angle2, double& angle3,
                   double& obliqueTangent, double& height, double& widthFactor, int& layer,
                   int& pen, int& style, int& width, int& flags, int& justification,
                   int (&points)[2]) {
  YV_PENDING();
  const Rdwg_Text_State_Record& t = Rdwg_Text_State;
  for (int i = 0; i < 3; ++i) point[i] = t.insertion[i];
  rotation = t.rotation;
  angle2 = angle3 = obliqueTangent = 0;
  height = t.height;
  widthFactor = t.widthFactor;
  layer = pen = style = width = flags = justification = 0;
  points[0] = points[1] = 0;
}
void rdwg_text_piece(std::string& buffer, int& length) {
  YV_PENDING();
  buffer.clear();
  length = 0;
}
void rdwg_text_height_width(double& height, double& widthFactor, double& obliqueTangent) {
  YV_PENDING();
  height = Rdwg_Text_State.height;
  widthFactor = Rdwg_Text_State.widthFactor;
  obliqueTangent = 0;
}
void rdwg_set_text_points(const double (&insertion)[3], const double (&alignment)[3]) {
  YV_PENDING();
  for (int i = 0; i < 3; ++i) {
    Rdwg_Text_State.insertion[i] = insertion[i];
    Rdwg_Text_State.alignment[i] = alignment[i];
  }
}
void rdwg_set_text_height(double height) {
  YV_PENDING();
  Rdwg_Text_State.height = height;
}
void rdwg_set_text_height_width(double height, double widthFactor) {
  YV_PENDING();
  Rdwg_Text_State.height = height;
  Rdwg_Text_State.widthFactor = widthFactor;
}
void rdwg_set_justification(int horizontal, int vertical) {
  YV_PENDING();
  Rdwg_Text_State.hjust = horizontal;
  Rdwg_Text_State.vjust = vertical;
}
int rdwg_get_set_hjust(int flag, int value) {
  YV_PENDING();
  if (flag != 0) Rdwg_Text_State.hjust = value;
  return Rdwg_Text_State.hjust;
}
int rdwg_set_text(const std::string& text) {
  YV_PENDING();
  Rdwg_Text_State.text = text;
  return static_cast<int>(text.size()) + 1;
}
void rdwg_get_text80(std::string& buffer, int& length) {
  YV_PENDING();
  buffer = Rdwg_Text_State.text.substr(0, 80);
  length = static_cast<int>(buffer.size());
}
void rdwg_get_run_point(double (&point)[3]) {
  YV_PENDING();
  for (int i = 0; i < 3; ++i) point[i] = Rdwg_Text_State.runPoint[i];
}
void rdwg_set_run_point(const double (&point)[3]) {
  YV_PENDING();
  for (int i = 0; i < 3; ++i) Rdwg_Text_State.runPoint[i] = point[i];
}
void rdwg_restore_symhigh() {}
void rdwg_swap_points_if_right() { YV_PENDING(); }
void rdwg_clear_own_data() { YV_PENDING(); }
