// The symbol drawer and the symbol pass: live fields, shadow words, appear
// steps and fly-in, fitted and arc texts, texts below the size limits, the
// extents kept in the record and the order of the pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "attributes/nga.h"
#include "attributes/session_flags.h"
#include "base/directories.h"
#include "base/settings.h"
#include "database/layers.h"
#include "database/point_store.h"
#include "database/point_operations.h"
#include "display/appear_symbols.h"
#include "display/regeneration.h"
#include "display/symbol_entity_drawing.h"
#include "display/tests/own_main_ini.h"
#include "display/tests/text_symbols_fixture.h"
#include "display/text_fields.h"
#include "files/drawing_names.h"
#include "symbols/symbol_drawing.h"
#include "symbols/symbol_services.h"

namespace {

using namespace texttest;
using yv::test::deviceCalls;
using yv::test::Piece;

class SymbolDrawing : public TextSymbolTest {
 protected:
  // Clears the recorded calls first and flushes the polyline last, so the pieces returned belong
  // to this one drawing and include strokes still waiting in the polyline. The drawer's status is
  // not looked at.
  std::vector<Piece> draw(int n, int mode = 0) {
    deviceCalls().clear();
    int status = 0;
    Draw_Symbol_Entity(n, mode, status);
    flush_polyline();
    return pieces();
  }
  // Loads the symbol again to read what the drawer put back in its record. This replaces the
  // contents of Current.symbol.
  static yv::Extents_Block extents(int n) {
    Load_Symbol(n);
    return Current.symbol.rec.extents(yv::symbol::kExtents);
  }
};

TEST(TextFields, EachFieldItsValueAndTextsThatAreNoField) {
  // From the second value on these are day, month, year, hour, minute and second: 5, 3, 7 shows as
  // 05Mar07 and 9, 4, 30 as 09:04:30.
  Text_Field_Clock = {1, 5, 3, 7, 9, 4, 30};
  ASSERT_TRUE(yv::setPromptFile(std::string(YV_INSTALL_DIR) + "/INIFILES/YVDATA.970"));
  // The file name field is expected without the .DTA ending, followed by a bar and the name in the
  // store.
  Current_Drawing_Names.storePath.set("C:\\PLANS\\HOUSE.DTA");
  Current_Drawing_Names.nameInStore.set("GROUND");
  struct Case {
    int mode;
    std::string text, shown;
  } cases[] = {
      {0, "$$DATE", "05Mar07"},
      {0, "$$DATE_S", "05Mar07"},
      {1, "$$DATE", "$$DATE"},  // evaluated at each display, kept when written
      {1, "$$DATE_S", "05Mar07"},
      {0, "$$TIME", "09:04:30"},
      {0, "$$FILENAME", "C:\\PLANS\\HOUSE|GROUND"},
      {0, "$$DATEX", "$$DATEX"},
      {0, "A $$DATE", "A $$DATE"},
      {0, "$$", "$$"},
  };
  for (const Case& c : cases) {
    std::string text = c.text;
    int length = static_cast<int>(text.size());
    // The length goes in and comes back changed, so only that many characters of the text count as
    // the result.
    Substitute_Text_Field(c.mode, text, length);
    EXPECT_EQ(text.substr(0, static_cast<std::size_t>(length)), c.shown) << c.text;
  }
  // The prompt file loaded above is shared state, so the catalogue is reset for the tests that
  // follow.
  yv::resetMessageCatalogue();
}

// The setting acts as a list of permitted names: a variable is shown when the list names it and
// its value is not blank; otherwise the field keeps its own text.
TEST(TextFields, AnEnvironmentFieldShowsOnlyVariablesTheSettingNames) {
  const auto dir = displaytest::makeOwnMainIni("yvfields");
  const std::string ini = (dir / "MAIN.INI").string();
  setMainIniFile(ini.c_str());
  ::setenv("YV_FIELD_SHOWN", "shown value", 1);
  ::setenv("YV_FIELD_SECRET", "secret", 1);
  ::setenv("YV_FIELD_BLANK", "   ", 1);
  auto shown = [](const std::string& field) {
    std::string text = field;
    int length = static_cast<int>(text.size());
    Substitute_Text_Field(0, text, length);
    return text.substr(0, static_cast<std::size_t>(length));
  };
  // Nothing named by default: every field stays as its text.
  EXPECT_EQ(shown("$$E_YV_FIELD_SHOWN"), "$$E_YV_FIELD_SHOWN");
  iniWriteString("Miscellaneous", yv::text_fields::kEnvironmentKey,
                 "YV_FIELD_SHOWN, YV_FIELD_BLANK", yv::mainIniFile());
  EXPECT_EQ(shown("$$E_YV_FIELD_SHOWN"), "shown value");
  // This variable is set in the environment but missing from the list.
  EXPECT_EQ(shown("$$E_YV_FIELD_SECRET"), "$$E_YV_FIELD_SECRET");
  // This one is on the list, but its value is only spaces, so the field's text stays.
  EXPECT_EQ(shown("$$E_YV_FIELD_BLANK"), "$$E_YV_FIELD_BLANK");
  // The writers never evaluate it.
  std::string text = "$$E_YV_FIELD_SHOWN";
  int length = static_cast<int>(text.size());
  Substitute_Text_Field(1, text, length);
  EXPECT_EQ(text, "$$E_YV_FIELD_SHOWN");
  ::unsetenv("YV_FIELD_SHOWN");
  ::unsetenv("YV_FIELD_SECRET");
  ::unsetenv("YV_FIELD_BLANK");
  // The ini path is dropped before its directory is deleted, so the setting does not go on naming
  // a removed file.
  setMainIniFile("");
  std::filesystem::remove_all(dir);
}

// The cases fit a decimal word of grey in hundredths plus 1, then two three-digit offsets in
// hundredths around 500. 51600450 splits into 51, 600 and 450: (51 - 1) / 100 = 0.5, (600 - 500) /
// 100 = 1.0 and (450 - 500) / 100 = -0.5. 999999 has nothing in the millions and means no shadow.
TEST(TextShadow, TheWordGivesGreyAndOffsets) {
  struct Case {
    int word;
    int on;
    double shade, x, y;
  } cases[] = {{0, 0, 0, 0, 0},
               {999999, 0, 0, 0, 0},
               {2500500, 1, 0.01, 0.0, 0.0},
               {51600450, 1, 0.5, 1.0, -0.5}};
  for (const Case& c : cases) {
    Decode_Text_Shadow(c.word);
    EXPECT_EQ(Text_Drawing_State.shadowOn, c.on) << c.word;
    // Without a shadow the grey and offsets are not compared, so the zeros in those rows are mere
    // fillers.
    if (c.on == 0) continue;
    EXPECT_NEAR(Text_Drawing_State.shade, c.shade, 1e-6) << c.word;
    EXPECT_NEAR(Text_Drawing_State.shadowX, c.x, 1e-9) << c.word;
    EXPECT_NEAR(Text_Drawing_State.shadowY, c.y, 1e-9) << c.word;
  }
}

// A W is four strokes, hence 8 pieces for two. The extents hold the maximum before the minimum on
// each axis; the width is 2 characters of 10 units, from 100 to 120.
TEST_F(SymbolDrawing, ATextIsDrawnAndItsExtentsKept) {
  const int n = textSymbol("WW", 100, 150);
  const std::vector<Piece> ps = draw(n);
  EXPECT_EQ(ps.size(), 8U);
  const yv::Extents_Block e = extents(n);
  EXPECT_NEAR(e.v[0], 120.0, 1e-6);  // x max
  EXPECT_NEAR(e.v[1], 100.0, 1e-6);  // x min
  // From the first character's bearing (one unit up here) over the height.
  EXPECT_NEAR(e.v[2], 191.0, 1e-6);
  EXPECT_NEAR(e.v[3], 151.0, 1e-6);
}

TEST_F(SymbolDrawing, TextsBelowTheSizeLimits) {
  // "II" 20 by 40: hidden below 0.2 display units, a frame below 0.5 with
  // two or more characters; a single character stays a text.
  struct Case {
    double displaySize;
    std::string text;
    std::size_t pieces;
  } cases[] = {
      {250.0, "II", 0}, {100.0, "II", 4}, {100.0, "WI", 4}, {50.0, "I", 1}, {10.0, "II", 2}};
  for (const Case& c : cases) {
    Drawing_Scale_Common.displaySize = c.displaySize;
    const int n = textSymbol(c.text, 100, 150);
    EXPECT_EQ(draw(n).size(), c.pieces) << c.displaySize << " " << c.text;
  }
  // The display size is global and would otherwise shrink the texts of later tests.
  Drawing_Scale_Common.displaySize = 1.0;
}

TEST_F(SymbolDrawing, AFittedTextStretchesBetweenItsPoints) {
  int a = 0, b = 0;
  double ax = 100, ay = 100, bx = 160, by = 100;
  Store_Point(ax, ay, 0.0, a, 0.001);
  Store_Point(bx, by, 0.0, b, 0.001);
  const int n = textSymbol("II", 0, 0);
  Load_Symbol(n);
  // A tie word holds the point's number with the flag added to it. The change is made in the
  // loaded copy and reaches the stored symbol through Put_Symbol.
  Current.symbol.rec.w[yv::symbol::kTie1] = a + yv::symbol::kTieNoLengthen;
  Current.symbol.rec.w[yv::symbol::kTie2] = b + yv::symbol::kTieNoLengthen;
  Put_Symbol(n);
  const std::vector<Piece> ps = draw(n);
  // 60 between the points: the width ratio becomes 3, the text starts at 100.
  ASSERT_EQ(ps.size(), 2U);
  // The natural width of "II" is 20, so the ratio is 60 / 20 = 3 and the second character starts
  // 10 * 3 = 30 units after the first.
  EXPECT_EQ(ps[0].x1, 100);
  EXPECT_EQ(ps[1].x1, 130);
  // Drawing also writes the fitted ratio and start back: the symbol was made at x = 0 and is now
  // stored at 100.
  Load_Symbol(n);
  EXPECT_NEAR(Current.symbol.rec.dbl(yv::symbol::kWidthRatio), 3.0, 1e-9);
  EXPECT_NEAR(Current.symbol.rec.dbl(yv::symbol::kPosition), 100.0, 1e-9);
}

// A fitted text placed away from the drawing's origin (so its own plane
// transform is on), in each justification: its strokes run along the line
// from the first point to the second, the first at the one and the last at
// the other, and drawing it again draws the same.
TEST_F(SymbolDrawing, AFittedTextIsDrawnAlongItsLine) {
  enum { kLeft = 0, kRight = 1, kCentre = 2 };
  const struct {
    const char* name;
    double x1, y1, x2, y2;
    int justification;
  } cases[] = {
      {"horizontal", 100, 100, 160, 100, kLeft}, {"horizontal right", 100, 100, 160, 100, kRight},
      {"sloped", 100, 100, 220, 190, kRight},    {"falling", 300, 250, 60, 130, kCentre},
      {"short", 200, 200, 212, 209, kLeft},      {"long", 20, 40, 380, 40, kCentre},
      {"long sloped", 20, 20, 380, 250, kRight}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int a = 0, b = 0;
    double ax = c.x1, ay = c.y1, bx = c.x2, by = c.y2;
    Store_Point(ax, ay, 0.0, a, 0.001);
    Store_Point(bx, by, 0.0, b, 0.001);
    const int n = textSymbol("WW", 40, 60, kHeight, c.justification);
    Load_Symbol(n);
    Current.symbol.rec.w[yv::symbol::kTie1] = a + yv::symbol::kTieNoLengthen;
    Current.symbol.rec.w[yv::symbol::kTie2] = b + yv::symbol::kTieNoLengthen;
    Put_Symbol(n);
    const double L = std::hypot(c.x2 - c.x1, c.y2 - c.y1);
    // The unit vector along the line. For the sloped case the length is 150 and the vector (0.8,
    // 0.6).
    const double ux = (c.x2 - c.x1) / L, uy = (c.y2 - c.y1) / L;
    // The first drawing stores its fitted values in the record, so a second one shows that they
    // are not applied twice.
    for (int pass = 0; pass < 2; ++pass) {
      const std::vector<Piece> ps = draw(n);
      ASSERT_EQ(ps.size(), 8U) << "pass " << pass;
      double first = 1e9, last = -1e9;
      for (const Piece& p : ps) {
        for (const auto& [x, y] : {std::pair{p.x1, p.y1}, std::pair{p.x2, p.y2}}) {
          // Each stroke end is split into its distance along the line and its distance to the left
          // of it. In the sloped case the end point (220, 190) gives 120 * 0.8 + 90 * 0.6 = 150
          // along and -120 * 0.6 + 90 * 0.8 = 0 across.
          const double along = (x - c.x1) * ux + (y - c.y1) * uy;
          const double across = -(x - c.x1) * uy + (y - c.y1) * ux;
          first = std::min(first, along);
          last = std::max(last, along);
          // The text must stand on the left of its direction, between the line and one text
          // height. The margin of 1.5 allows for strokes recorded in whole pixels.
          EXPECT_GE(across, -1.5) << x << "," << y << " pass " << pass;
          EXPECT_LE(across, kHeight + 1.5) << x << "," << y << " pass " << pass;
        }
      }
      EXPECT_NEAR(first, 0.0, 1.5) << "pass " << pass;
      EXPECT_NEAR(last, L, 1.5) << "pass " << pass;
    }
  }
}

TEST_F(SymbolDrawing, ArcTextsAndTinyArcs) {
  int centre = 0, near = 0;
  double cx = 200, cy = 100, nx = 100.0002, ny = 150;
  Store_Point(cx, cy, 0.0, centre, 0.00001);
  Store_Point(nx, ny, 0.0, near, 0.00001);
  const int arc = textSymbol("II", 200, 150);
  Load_Symbol(arc);
  // A negative first tie names the centre of an arc text, where a positive one names an end point
  // of a fitted text. The radius is the distance from the centre to the text's position, here 150
  // - 100 = 50.
  Current.symbol.rec.w[yv::symbol::kTie1] = -centre;
  Put_Symbol(arc);
  const std::vector<Piece> ps = draw(arc);
  ASSERT_EQ(ps.size(), 2U);
  EXPECT_LT(ps[1].y1, ps[0].y1) << "the text runs clockwise about its centre";
  const yv::Extents_Block e = extents(arc);
  // The outer radius is 50 plus the height of 40, which puts the top at 100 + 90 = 190.
  EXPECT_GT(e.v[2], 189.0) << "the extents reach the outer radius";
  // A radius below 0.001: an ordinary text.
  const int plain = textSymbol("II", 100, 150);
  const std::vector<Piece> straight = draw(plain);
  const int tiny = textSymbol("II", 100, 150);
  Load_Symbol(tiny);
  // This centre lies 0.0002 from the text's position, below the limit, so the strokes must equal
  // those of the untied text at the same place.
  Current.symbol.rec.w[yv::symbol::kTie1] = -near;
  Put_Symbol(tiny);
  EXPECT_EQ(draw(tiny), straight);
}

TEST_F(SymbolDrawing, AShadowWordDrawsTheShadowFirst) {
  const int n = textSymbol("I", 100, 150);
  Load_Symbol(n);
  Current.symbol.rec.w[yv::symbol_draw::kShadowWord] =
      51525475;  // grey 0.5, offsets 0.25 and -0.25
  Put_Symbol(n);
  // The offsets are multiples of the text height: 0.25 * 40 moves the shadow 10 to the right and
  // -0.25 * 40 moves it 10 down, so the piece at (110, 140) comes before the text's own at (100,
  // 150).
  EXPECT_EQ(draw(n), (std::vector<Piece>{{110, 140, 110, 150}, {100, 150, 100, 160}}));
  EXPECT_EQ(Text_Drawing_State.shadowOn, 0) << "cleared once the symbol is done";
}

TEST_F(SymbolDrawing, AppearStepsFollowTheCurrentLayer) {
  // Step 3, pen 5, transition none.
  const int n = textSymbol("I", 100, 150);
  Put_NGA(yv::kSymbolClass, n, yv::appear::kAttribute, "APPEAR:-   503000 1.0 0", 23);
  // The digits of the layer name give the current step, here 3. A symbol of that step shows in its
  // appear style, one of a later step is hidden, and one of an earlier step shows in its ordinary
  // style in pass 0 but is hidden in pass 2. On a layer without a step the symbol is hidden.
  struct Case {
    const char* layer;
    int step, pass;
    bool hidden, appearStyle;
  } cases[] = {{"BASIC", 3, 0, true, false},
               {"APPEAR03", 3, 0, false, true},
               {"APPEAR03", 4, 0, true, false},
               {"APPEAR03", 2, 0, false, false},
               {"APPEAR03", 2, 2, true, false}};
  for (const Case& c : cases) {
    // The step takes two digits after the pen, so step 3 with pen 5 is written 503000.
    const std::string appear =
        "APPEAR:-   5" + std::string(c.step < 10 ? "0" : "") + std::to_string(c.step) + "000 1.0 0";
    Put_NGA(yv::kSymbolClass, n, yv::appear::kAttribute, appear, static_cast<int>(appear.size()));
    Layer_Table.currentName.set(c.layer);
    Appear_State.pass = c.pass;
    Reset_Appear_Symbol();
    // Starting from -1, a call that left the value alone would count as hidden and fail the cases
    // that expect the symbol to show.
    int hide = -1;
    Appear_Symbol_State(n, hide);
    EXPECT_EQ(hide != 0, c.hidden) << c.layer << " step " << c.step << " pass " << c.pass;
    EXPECT_EQ(Appear_State.styleWord != yv::appear::kNoStyle, c.appearStyle) << c.layer;
  }
  Appear_State.pass = 0;
}

TEST_F(SymbolDrawing, FlyInMovesAlongItsDirectionAndRandomNeverRepeats) {
  // Transition 1 comes in from the far side of the view in x.
  int width = 0, height = 0;
  Get_View_Rect(width, height);
  double farX = 0, farY = 0;
  // The far corner of the view in world units gives the edge from which the symbol enters.
  Device_To_World(width, height, farX, farY);
  Appear_State.transition = 1;
  Start_Appear_Transition_Pass(5);
  double x = 100, y = 150, z = 0;
  Appear_Fly_In_Offset(x, y, z, yv::symbol_kind::kString);
  // With 5 given to the pass, the point has covered a fifth of its way from the edge: were farX
  // 300, x would be 300 + (100 - 300) / 5 = 260. y is untouched.
  EXPECT_NEAR(x, farX + (100 - farX) / 5.0, 1e-6);
  EXPECT_NEAR(y, 150, 1e-9);
  Appear_State.transition = yv::appear::kRandomTransition;
  int last = 0;
  for (int pass = 0; pass < 20; ++pass) {
    Start_Appear_Transition_Pass(5);
    double px = 100, py = 150, pz = 0;
    Appear_Fly_In_Offset(px, py, pz, yv::symbol_kind::kString);
    // Only neighbouring passes must differ; a direction may come back later. As last starts at 0,
    // the first direction may not be 0 either.
    EXPECT_NE(Appear_State.randomDirection, last);
    last = Appear_State.randomDirection;
  }
  // The transition and direction are shared state, so the whole record goes back to its defaults.
  Appear_State = Appear_State_Record{};
}

TEST_F(SymbolDrawing, TheSymbolPassRunsInTheDrawingOrder) {
  std::vector<int> numbers;
  // The symbols stand 20 units apart, so that the place of a stroke tells which symbol was drawn.
  for (int k = 0; k < 10; ++k) numbers.push_back(textSymbol("I", 20.0 + 20 * k, 150));
  auto order = [&](int first, int last) {
    deviceCalls().clear();
    int interrupt = 0;
    Draw_Symbol_Range(first, last, interrupt);
    flush_polyline();
    std::vector<int> drawn;
    // Turns a stroke's x back into a symbol number: 180 gives (180 - 20) / 20 + 1 = 9. This relies
    // on the symbols being numbered from 1 in the order they were made.
    for (const Piece& p : pieces()) drawn.push_back((p.x1 - 20) / 20 + 1);
    return drawn;
  };
  Session_Flags.drawingOrder = 0;
  // Order 0 with a last number of -9 runs down from 9 to 5, while order 1 with 9 runs up. A first
  // number above the last draws nothing in order 1.
  EXPECT_EQ(order(5, -9), (std::vector<int>{9, 8, 7, 6, 5}));
  Session_Flags.drawingOrder = 1;
  EXPECT_EQ(order(5, 9), (std::vector<int>{5, 6, 7, 8, 9}));
  EXPECT_TRUE(order(9, 5).empty());
  Session_Flags.drawingOrder = 0;
  // Off the screen by its stored extents: culled.
  Load_Symbol(numbers[0]);
  // Only the stored box moves off the view; the symbol itself stays at x = 20. An empty result
  // therefore shows that the pass decides by the box in the record, before the drawer could
  // compute a new one.
  Current.symbol.rec.setExtents(yv::symbol::kExtents,
                                yv::Extents_Block{{-500, -600, -500, -600, 0, 0}});
  Put_Symbol(numbers[0]);
  Draw_Switches.entityVisible = 0;
  Draw_Switches.entityVisibleDefault = 0;
  EXPECT_EQ(order(1, 1), std::vector<int>{});
}

}  // namespace
