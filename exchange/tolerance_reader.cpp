// TOLERANCE: the frame's placement, text and dimension style, then the
// frame drawn at once: its lines as program lines in the style's line
// colour, its runs and symbols as symbol strings in the text colour.
#include <cmath>
#include <string>

#include "base/engine_reset.h"
#include "exchange/dxf_converters.h"
#include "exchange/dxf_text_converters.h"
#include "exchange/import_item_state.h"
#include "exchange/import_readers.h"
#include "exchange/import_text_state.h"
#include "exchange/import_text_styles.h"
#include "exchange/later_readers.h"
#include "exchange/leader_reader.h"
#include "exchange/reader_frame.h"
#include "exchange/text_code_context.h"
#include "exchange/text_codes.h"
#include "exchange/text_entity_style.h"
#include "exchange/tolerance_frames.h"
#include "symbols/symbol_files.h"

YV_ENGINE_RECORD(Rdwg_Tolerance_Record, Rdwg_Tolerance);

namespace frame = yv::frame;
namespace tol = yv::tolerance;

namespace {

constexpr int kNotTranslated = 2, kRead = 0;
constexpr double kSmallScale = 1e-10, kSmallTextHeight = 1e-6;
constexpr double kDownwards = -0.9999999999, kOffAxis = 1e-10;
constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;
constexpr int kByBlock = 0, kByLayer = 256;
constexpr int kStyleSlotMode = 0, kLoadWhenOther = 0;

void clearTolerance() { Rdwg_Tolerance = Rdwg_Tolerance_Record{}; }

double normalisedDegrees(double a) {
  a = std::fmod(a, 360.0);
  return a < 0 ? a + 360.0 : a;
}

// A colour of the style that is BYBLOCK follows the entity: BYLAYER when
// the entity's own colour is by layer or by block, else that colour.
int styleColour(int colour, int entityColour) {
  if (colour != kByBlock) return colour;
  return entityColour == kByBlock || entityColour == kByLayer ? kByLayer : entityColour;
}

// The text state for a piece in font (empty: the frame's text style).
void takeFont(const std::string& font) {
  const Rdwg_Tolerance_Record& f = Rdwg_Tolerance;
  Rdwg_Text_State_Record& t = Rdwg_Text_State;
  yv::clearTextEntity();
  if (font.empty()) {
    t.style = f.style;
    t.font = f.font;
    t.face = f.face;
  } else {
    t.style = font;
    t.font = font;
    t.face.clear();
  }
  double oblique = 0, width = 1.0;
  rdwg_style_shape(t.style, oblique, width);
  t.widthFactor = width;
  rdwg_map_font(t.style, t.font, 0, t.face);
}

// The width of a run in a font that is not built in, as the engine
// measures it in the font's symbol file.
double measureInFont(const std::string& text, const std::string& font) {
  const double h = Rdwg_Tolerance.height;
  takeFont(font);
  int slot = 0;
  Dxf_Symbol_File(kStyleSlotMode, slot);
  std::string name;
  Symbol_File_Name(slot < 1 ? 1 : slot, name);
  if (name.find_first_not_of(' ') != std::string::npos) {
    int status = 0, number = 0;
    Load_Symbol_File(name, kLoadWhenOther, status, number);
  }
  std::string plain = text;
  std::string& buffer = Dxf_Text_Buffer();
  rdwg_text_codes(plain, buffer, Rdwg_Text_State.style, static_cast<int>(plain.size()));
  double extent = 0;
  int result = 0;
  Dxf_Measure_Text(static_cast<int>(buffer.size()), extent, std::fabs(h),
                   Rdwg_Text_State.widthFactor, result);
  return std::fabs(extent);
}

void drawLine(const tol::Frame_Line& l) {
  for (int i = 0; i < 3; ++i) {
    Rdwg_Outputs.line[i] = l.from[i];
    Rdwg_Outputs.line[3 + i] = l.to[i];
  }
  rdwg_resolve_colour(Rdwg_Tolerance.frameColour, Rdwg_Entity_Words.ltype);
  Rdwg_Entity_Words.pendingRecord = 0;
  int status = 0;
  Dxf_Line(status);
}

void drawText(const tol::Frame_Text& piece) {
  takeFont(piece.font);
  Rdwg_Text_State_Record& t = Rdwg_Text_State;
  std::string raw = piece.text;
  rdwg_text_codes(raw, t.text, t.style, static_cast<int>(raw.size()));
  rdwg_set_text_points(piece.at, piece.at);
  t.height = piece.height;
  t.rotation = Rdwg_Tolerance.rotation;
  rdwg_resolve_colour(Rdwg_Tolerance.textColour, Rdwg_Entity_Words.ltype);
  Rdwg_Entity_Words.pendingRecord = 0;
  int status = 0;
  Dxf_Style_Text(status);
}

// Placement, rotation and mirror of the frame, its style's height and
// colours, its text style and its lines.
void takeFrame(const adenhd& h, const adEntityRecord& r) {
  Rdwg_Tolerance_Record& f = Rdwg_Tolerance;
  Rdwg_Dim_Style style;
  Rdwg_Dim_Override_Names names;
  rdwg_annotation_style(style, names);
  frame::takePoint(r.pt[0], f.insertion);
  const double scale = style.dimscale < kSmallScale ? 1.0 : style.dimscale;
  f.height = style.dimtxt < kSmallTextHeight && r.real[0] > 0 ? r.real[0] : style.dimtxt;
  f.height *= scale;
  const adPoint& d = r.pt[1];
  f.rotation = d.x == 0 && d.y == 0 ? 0.0 : std::atan2(d.y, d.x) * kDegreesPerRadian;
  // Seen from below, the frame is drawn mirrored: upside down, turned round.
  const adPoint& z = h.extrusion;
  if (z.z < kDownwards && std::fabs(z.x) < kOffAxis && std::fabs(z.y) < kOffAxis) {
    f.height = -f.height;
    f.rotation += 180.0;
    f.mirrored = 1;
  }
  f.rotation = normalisedDegrees(f.rotation);
  const int entityColour = Rdwg_Entity_Words.colour;
  f.frameColour = styleColour(style.dimclrd, entityColour);
  f.textColour = styleColour(style.dimclrt, entityColour);
  rdwg_style_by_handle(style.dimtxsty, f.style, f.font, f.face);
  f.lines = tol::splitLines(r.text[1], yv::text_codes::readingDxf());
  f.composite = tol::sharesFirstCell(f.lines) ? 1 : 0;
}

}  // namespace

int rdwg_read_tolerance() {
  int paper = 0;
  const bool translated = frame::start(paper, clearTolerance);
  const adenhd* h = rdwg_entity_header();
  const adEntityRecord* r = rdwg_entity_record();
  if (!translated || !h || !r) return kNotTranslated;
  takeFrame(*h, *r);
  Rdwg_Entity_Words.inPaperSpace = paper;
  takeFont("");
  const tol::Frame_Drawing drawing =
      tol::layOut(Rdwg_Tolerance, Rdwg_Text_State.widthFactor, measureInFont);
  for (const tol::Frame_Line& l : drawing.lines) drawLine(l);
  for (const tol::Frame_Text& t : drawing.texts) drawText(t);
  return kRead;
}
