// Arcs, wide arcs, ellipses and texts as the writers put them into the kit
// drawing, and as ezdxf reads the saved file.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "exchange/export_geometry.h"
#include "exchange/export_writers.h"
#include "exchange/ocs_geometry.h"
#include "exchange/tests/export_writer_fixture.h"
#include "exchange/tests/export_writer_referee.h"
#include "shell/text_slots.h"

namespace {

using namespace yv::test;
constexpr double kPi = std::numbers::pi;
constexpr int kModel = yv::dxf_slot::kModel, kBlock = yv::dxf_slot::kBlock;

void setText(int slot, const std::string& text) {
  Set_Text_Slot(slot, text, static_cast<int>(text.size()));
}

// Call this after the drawing is constructed, since opening one resets Export_Settings. A scale of
// 1 makes the widths in the file equal to those passed in.
void wideSettings() {
  Export_Settings.thickLinesOn = 1;
  Export_Settings.thickThreshold = 0.5 - 1e-10;
  Export_Settings.drawingScale = 1;
}

// A bulge is the tangent of a quarter of the angle it spans, which has no finite value for a full
// turn. An arc beyond a half turn is therefore split: first a half turn, then the rest.
TEST(ExportWriterArcs, WideArcsBecomeBulgedPolylines) {
  struct Case {
    const char* name;
    double start, end, width;
    std::vector<std::string> kinds;
    std::vector<double> bulges;
    int closed;
  };
  // 270 degrees gives a half turn with bulge tan(45 degrees) = 1, then 90 degrees with tan(22.5
  // degrees), and 0 on the end vertex. The full circle is two half turns in a closed polyline, so
  // it needs no third vertex. Widths of 0.1 stay below the threshold and leave plain arcs and
  // circles.
  const Case cases[] = {
      {"270 degrees",
       0,
       1.5 * kPi,
       1,
       {"POLYLINE", "VERTEX", "VERTEX", "VERTEX", "SEQEND"},
       {1, std::tan(kPi / 8), 0},
       0},
      {"90 degrees",
       0,
       0.5 * kPi,
       1,
       {"POLYLINE", "VERTEX", "VERTEX", "SEQEND"},
       {std::tan(kPi / 8), 0},
       0},
      {"half a turn", 0, kPi, 1, {"POLYLINE", "VERTEX", "VERTEX", "SEQEND"}, {1, 0}, 0},
      {"full circle", 0, 2 * kPi, 1, {"POLYLINE", "VERTEX", "VERTEX", "SEQEND"}, {1, 1}, 1},
      {"narrow arc", 0, 1.5 * kPi, 0.1, {"ARC"}, {}, 0},
      {"narrow circle", 0, 2 * kPi, 0.1, {"CIRCLE"}, {}, 0},
  };
  for (const int release : {4, 7, 12}) {
    for (const Case& c : cases) {
      Export_Writer_Drawing dwg(release);
      wideSettings();
      const double centre[3] = {10, 10, 0}, angles[3] = {0, 0, 0};
      // The writer receives the end points as well as the angles, so both are derived from the
      // same values to agree.
      const double start[3] = {10 + 5 * std::cos(c.start), 10 + 5 * std::sin(c.start), 0};
      const double end[3] = {10 + 5 * std::cos(c.end), 10 + 5 * std::sin(c.end), 0};
      int full = -1;
      wdwg_wide_arc(angles, 2, -1, 2, c.width, centre, start, end, c.start, c.end, full, kModel, 0);
      // The limit of 6 radians lies between the widest partial arc here, about 4.71, and the full
      // turn of about 6.28.
      EXPECT_EQ(full, c.end - c.start > 6) << c.name;
      const auto list = dwg.model();
      ASSERT_EQ(kindsOf(list), c.kinds) << c.name;
      if (c.kinds[0] == "POLYLINE") {
        EXPECT_EQ(list[0].record.flag[0], c.closed) << c.name;
        EXPECT_DOUBLE_EQ(list[0].record.real[0], c.width) << c.name;
        // The vertices begin at index 1, after the header, hence the offset.
        for (std::size_t i = 0; i < c.bulges.size(); ++i) {
          EXPECT_NEAR(list[i + 1].record.real[2], c.bulges[i], 1e-12) << c.name << " " << i;
          EXPECT_DOUBLE_EQ(list[i + 1].record.real[0], c.width) << c.name << " " << i;
        }
        // The vertex after a half turn is the point opposite the start.
        if (c.bulges.size() == 3 || c.closed) {
          // The start is at x = 15 on a circle of radius 5 around x = 10, so the opposite point is
          // at x = 5.
          EXPECT_NEAR(list[2].record.pt[0].x, 5, 1e-12) << c.name;
        }
      } else if (c.kinds[0] == "ARC") {
        EXPECT_NEAR(list[0].record.angle[1], 270, 1e-9) << "degrees in the file";
        EXPECT_DOUBLE_EQ(list[0].record.real[0], 5);
      }
      refereeBoth(dwg, release == 12);
    }
  }
}

// A circle in a tilted plane is stored with its normal and with a centre in the coordinate system
// of that normal. The test converts the centre back and compares it with the world point it
// started from.
TEST(ExportWriterArcs, TurnedArcsGetTheirExtrusionAndOcsCentre) {
  Export_Writer_Drawing dwg(12);
  const double angles[3] = {20, 30, 40};
  const double centre[3] = {3, -2, 7};
  double n[3], rotation = 0, pair1[2], pair2[2];
  dwg_ocs_from_angles(20, 30, 40, n, rotation, pair1, pair2);
  // The offset (2 n1, -2 n0, 0) is perpendicular to the normal n, so the start point lies in the
  // plane of the circle. Its length is the radius expected below.
  const double start[3] = {centre[0] + 2 * n[1], centre[1] - 2 * n[0], centre[2]};
  int full = 0;
  // A width of 0 keeps this a plain circle. Start and end are the same point, and the angles from
  // 0 to a full turn tell the writer that it is closed.
  wdwg_wide_arc(angles, 1, -1, 2, 0, centre, start, start, 0, 2 * kPi, full, kModel, 0);
  const auto list = dwg.model();
  ASSERT_EQ(kindsOf(list), std::vector<std::string>{"CIRCLE"});
  const auto& h = list[0].header;
  ASSERT_TRUE(h.extrusioninfovalid);
  EXPECT_NEAR(h.extrusion.x, n[0], 1e-12);
  EXPECT_NEAR(h.extrusion.z, n[2], 1e-12);
  // The centre in the file's OCS goes back to the world centre.
  double c[3] = {list[0].record.pt[0].x, list[0].record.pt[0].y, list[0].record.pt[0].z};
  const double e[3] = {h.extrusion.x, h.extrusion.y, h.extrusion.z};
  // The conversion overwrites c, which from here on holds world coordinates.
  dwg_ocs_to_wcs(e, c);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(c[i], centre[i], 1e-9) << i;
  EXPECT_NEAR(list[0].record.real[0], std::hypot(2 * n[1], 2 * n[0]), 1e-12);
  refereeBoth(dwg);
}

// Before release 5 an ellipse becomes a block holding a circle or an arc, inserted with unequal
// scales. From release 5 on it is an ELLIPSE entity, whose limits are ellipse parameters and not
// plain angles.
TEST(ExportWriterEllipses, ReleaseFiveOnWritesEllipsesBeforeABlockOfACircle) {
  struct Case {
    const char* name;
    int release;
    double start, end;
  };
  const Case cases[] = {
      {"R12 full", 4, 0, 2 * kPi},
      {"R12 arc", 4, 0.5, 2.0},
      {"R13 full", 5, 0, 2 * kPi},
      {"R2000 fourth quadrant", 7, 5.5, 6.0},
      {"R2018 fourth quadrant", 12, 5.5, 6.0},
  };
  for (const Case& c : cases) {
    Export_Writer_Drawing dwg(c.release);
    // The counter supplies the number in the block's name, so starting at 0 yields YV_ELLIPSE0,
    // and it stands at 1 afterwards.
    Export_Setup_State.ellipseBlocks = 0;
    // The axis is passed as the world position of its end, x = 14. The entity stores it relative
    // to the centre, so the check below expects 14 - 10 = 4.
    const double centre[3] = {10, 5, 0}, axis[3] = {14, 5, 0}, angles[3] = {0, 0, 0};
    const double s[3] = {10 + 4 * std::cos(c.start), 5 + 2 * std::sin(c.start), 0};
    const double e[3] = {10 + 4 * std::cos(c.end), 5 + 2 * std::sin(c.end), 0};
    int full = -1;
    wdwg_ellipse(angles, 3, -1, 2, 0.5, centre, s, e, axis, c.start, c.end, 0, full, kModel, 0);
    const bool whole = c.end - c.start > 6;
    EXPECT_EQ(full, whole) << c.name;
    const auto list = dwg.model();
    ASSERT_EQ(list.size(), 1u) << c.name;
    const auto& r = list[0].record;
    if (c.release >= 5) {
      ASSERT_EQ(list[0].kind(), "ELLIPSE") << c.name;
      EXPECT_DOUBLE_EQ(r.pt[1].x, 4) << c.name;
      EXPECT_DOUBLE_EQ(r.real[0], 0.5) << c.name;
      if (whole) {
        EXPECT_DOUBLE_EQ(r.real[1], 0) << c.name;
        EXPECT_NEAR(r.real[2], 2 * kPi, 1e-12) << c.name;
      } else {
        // The tangent repeats every half turn, so the check on it further down would also accept a
        // parameter in the second quadrant. These bounds pin the fourth: 5.5 becomes about 5.18.
        for (double p : {r.real[1], r.real[2]}) {
          EXPECT_GT(p, 1.5 * kPi) << c.name;
          EXPECT_LT(p, 2 * kPi) << c.name;
        }
        EXPECT_NEAR(std::tan(r.real[1]), std::tan(5.5) / 0.5, 1e-9) << c.name;
      }
    } else {
      ASSERT_EQ(list[0].kind(), "INSERT") << c.name;
      EXPECT_EQ(r.text[2], "YV_ELLIPSE0") << c.name;
      EXPECT_DOUBLE_EQ(r.real[1], 1) << c.name;
      // The circle in the block has the long radius of 4, and the y scale of 0.5 flattens it to a
      // short radius of 2.
      EXPECT_DOUBLE_EQ(r.real[2], 0.5) << c.name;
      const auto block = blockEntities(dwg.drawing(), "YV_ELLIPSE0");
      ASSERT_EQ(kindsOf(block),
                (std::vector<std::string>{"BLOCK", whole ? "CIRCLE" : "ARC", "ENDBLK"}))
          << c.name;
      EXPECT_DOUBLE_EQ(block[1].record.real[0], 4) << c.name;
      EXPECT_EQ(Export_Setup_State.ellipseBlocks, 1);
    }
    const auto v = refereeBoth(dwg);
    EXPECT_EQ(
        linesStarting(v, c.release >= 5 ? "ENT\t*MODEL\tELLIPSE" : "ENT\t*MODEL\tINSERT").size(),
        1u)
        << c.name;
  }
}

// At release 4 the ellipse needs a block of its own while OUTER is still open. The writer must put
// back both the name in text slot 1 and the entity list of the block slot, or the rest of OUTER
// would go astray.
TEST(ExportWriterEllipses, AnEllipseInsideABlockLeavesTheBlocksListInSlotOne) {
  Export_Writer_Drawing dwg(4);
  setText(1, "OUTER");
  const double origin[3] = {0, 0, 0};
  int status = 1;
  wdwg_block_begin(origin, kBlock, status);
  ASSERT_EQ(status, 0);
  // The pointer is kept to prove that the very same list is back in the slot after the ellipse.
  adEntList* const outer = Layer_Slot_Table.list[kBlock];
  const double centre[3] = {1, 1, 0}, axis[3] = {3, 1, 0}, angles[3] = {0, 0, 0};
  int full = 0;
  // Equal start and end angles count as a whole ellipse: the inner block holds a CIRCLE and not an
  // ARC.
  wdwg_ellipse(angles, 1, -1, 2, 0.25, centre, centre, centre, axis, 0, 0, 0, full, kBlock, 0);
  EXPECT_EQ(Layer_Slot_Table.list[kBlock], outer);
  EXPECT_EQ(yv::textSlot(1), "OUTER");
  const double a[3] = {0, 0, 0}, b[3] = {1, 0, 0};
  // Written after the ellipse on purpose: this line lands in OUTER only if the block's list was
  // restored.
  wdwg_line(a, b, 0, 1, -1, 2, kBlock, 0);
  wdwg_block_end(kBlock);
  EXPECT_EQ(kindsOf(blockEntities(dwg.drawing(), "OUTER")),
            (std::vector<std::string>{"BLOCK", "INSERT", "LINE", "ENDBLK"}));
  EXPECT_EQ(kindsOf(blockEntities(dwg.drawing(), "YV_ELLIPSE0")),
            (std::vector<std::string>{"BLOCK", "CIRCLE", "ENDBLK"}));
  refereeBoth(dwg);
}

// The parameter p of an angle a satisfies tan p = tan a / ratio. The arctangent alone loses the
// quadrant, so half or full turns are added back: for 3/4 pi and 0.5 it gives -1.107, and adding
// pi gives 2.034. Negative angles stay negative and are not moved into 0 to 2 pi.
TEST(ExportWriterEllipses, ParametersKeepTheQuadrantOfTheirAngle) {
  struct Case {
    double angle, ratio, parameter;
  };
  const Case cases[] = {
      {0, 0.5, 0},
      {kPi / 2, 0.5, kPi / 2},
      {-kPi, 0.3, -kPi},
      {kPi / 4, 0.5, std::atan(2.0)},
      {3 * kPi / 4, 0.5, kPi - std::atan(2.0)},
      {5.5, 0.5, 2 * kPi + std::atan(std::tan(5.5) / 0.5)},
      {-0.5, 0.5, std::atan(std::tan(-0.5) / 0.5)},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(wdwg_ellipse_angle(c.angle, c.ratio), c.parameter, 1e-12) << c.angle;
}

TEST(ExportWriterTexts, JustificationSetsInsertionAndAlignmentPoints) {
  struct Case {
    int code, horizontal, vertical;
    double insertionX;
    bool aligned;
  };
  // The text is 10 wide and placed at x = 100, so right-justified codes insert at 90 and centred
  // ones at 95. Code 6 keeps 100 but still needs the alignment point, because its vertical
  // justification is not 0.
  const Case cases[] = {
      {0, 0, 0, 100, false}, {1, 2, 0, 90, true}, {2, 1, 0, 95, true},    {4, 2, 2, 90, true},
      {6, 0, 3, 100, true},  {8, 1, 3, 95, true}, {12, 0, 0, 100, false},
  };
  for (const int release : {4, 12}) {
    for (const Case& c : cases) {
      Export_Writer_Drawing dwg(release);
      setText(1, "ABCDEFGHIJ");
      const double at[3] = {100, 0, 0}, angles[3] = {0, 0, 0};
      wdwg_text(at, angles, 2.5, 1, 0, c.code, 10, 0, 0, 0, 1, -1, 2, kModel, 0);
      const auto list = dwg.model();
      ASSERT_EQ(kindsOf(list), std::vector<std::string>{"TEXT"}) << c.code;
      const auto& r = list[0].record;
      EXPECT_EQ(r.flag[2], c.horizontal) << c.code;
      EXPECT_EQ(r.flag[3], c.vertical) << c.code;
      EXPECT_DOUBLE_EQ(r.pt[0].x, c.insertionX) << c.code;
      EXPECT_DOUBLE_EQ(r.pt[1].x, c.aligned ? 100 : 0) << c.code;
      EXPECT_DOUBLE_EQ(r.real[0], 2.5) << c.code;
      EXPECT_EQ(r.text[7], "Standard") << c.code;
      refereeBoth(dwg);
    }
  }
}

// The signs of height and width factor turn into flags, 2 for a negative width factor and 4 for a
// negative height, which add up to 6. The stored sizes are positive.
TEST(ExportWriterTexts, MirroredTextsGetPositiveSizesAndGenerationFlags) {
  struct Case {
    const char* name;
    double height, widthFactor;
    int flags;
  };
  const Case cases[] = {
      {"plain", 2, 0.8, 0},
      {"backward", 2, -0.8, 2},
      {"upside down", -2, 0.8, 4},
      {"both", -2, -0.8, 6},
  };
  for (const Case& c : cases) {
    Export_Writer_Drawing dwg(7);
    setText(1, "Mirror");
    const double at[3] = {1, 2, 0}, angles[3] = {30, 0, 0};
    wdwg_text(at, angles, c.height, c.widthFactor, 0, 0, 5, 0, 0, 0, 1, -1, 2, kModel, 0);
    // The list is returned by value, so it needs a name here to keep the record behind the
    // reference alive.
    const auto model = dwg.model();
    const auto& r = model.at(0).record;
    EXPECT_DOUBLE_EQ(r.real[0], 2) << c.name;
    EXPECT_DOUBLE_EQ(r.real[1], 0.8) << c.name;
    EXPECT_EQ(r.flag[1], c.flags) << c.name;
    EXPECT_NEAR(r.angle[0], 30, 1e-9) << c.name;
    refereeBoth(dwg);
  }
}

TEST(ExportWriterTexts, TheStyleOfTheSlotWhenTheDrawingHasIt) {
  struct Case {
    const char* name;
    const char* slotStyle;
    bool inDrawing;
    const char* expected;
  };
  // A handle that is set decides over the name, so RENAMED still yields ROMANS. GOTHIC has neither
  // a handle nor a style of that name and falls back to Standard, as the empty slot does.
  const Case cases[] = {
      {"written style", "ROMANS", true, "ROMANS"},
      {"by its handle", "RENAMED", true, "ROMANS"},
      {"empty slot: slot 0", "", false, "Standard"},
      {"style not in the drawing", "GOTHIC", false, "Standard"},
  };
  for (const Case& c : cases) {
    Export_Writer_Drawing dwg(12);
    Text_Style_Slots.slot[5].styleName = c.slotStyle;
    if (c.inDrawing) {
      adTstyle style;
      adTstyleInit(dwg.drawing(), &style);
      style.name = "ROMANS";
      style.primaryfontname = "romans.shx";
      ASSERT_TRUE(adTstyleAppend(dwg.drawing(), &style));
      Text_Style_Slots.slot[5].handle = style.handle;
    }
    setText(1, "styled");
    const double at[3] = {0, 0, 0}, angles[3] = {0, 0, 0};
    wdwg_text(at, angles, 1, 1, 0, 0, 5, 0, 0, 5, 1, -1, 2, kModel, 0);
    EXPECT_EQ(dwg.model().at(0).record.text[7], c.expected) << c.name;
    refereeBoth(dwg);
  }
}

TEST(ExportWriterTexts, MarkupIsTakenOutAndCaretsSpaced) {
  struct Case {
    const char* in;
    const char* out;
  };
  // An opening run of two or three brackets goes together with the character after it, while the
  // closing run goes alone: x[[u2[[ + 1 loses [[u and then [[, and keeps the blank. Single
  // brackets stay. A caret gets a blank because DXF reads a caret and the next character as a
  // control code.
  const Case cases[] = {
      {"plain", "plain"}, {"x[[u2[[ + 1", "x2 + 1"}, {"[[!abc", "abc"},  {"a[b]", "a[b]"},
      {"x^2", "x^ 2"},    {"a[[[dsub[[[b", "asubb"}, {"open[[", "open"},
  };
  for (const Case& c : cases) {
    std::string text = c.in;
    wdwg_text_filter(text);
    EXPECT_EQ(text, c.out) << c.in;
  }
}

TEST(ExportWriterTexts, UnderlinedAndNonAsciiTextsReachTheFile) {
  // Texts of the program are in the Western code page; ezdxf lists them in UTF-8.
  struct Case {
    const char* name;
    int release, underline;
    const char* text;
    const char* expected;
  };
  // The literals are split before the e because a hexadecimal escape would otherwise take that
  // letter as a further digit. Byte 80 is the euro sign in the Western code page and three bytes
  // in UTF-8.
  const Case cases[] = {
      {"R12 code page", 4, 0,
       "Gr\xF6\xDF"
       "e 5\x80",
       "Gr\xC3\xB6\xC3\x9F"
       "e 5\xE2\x82\xAC"},
      {"R2018 UTF-8", 12, 0,
       "Gr\xF6\xDF"
       "e 5\x80",
       "Gr\xC3\xB6\xC3\x9F"
       "e 5\xE2\x82\xAC"},
      {"underlined", 7, 1, "Titel", "%%uTitel%%u"},
  };
  for (const Case& c : cases) {
    for (const bool binary : {false, true}) {
      Export_Writer_Drawing dwg(c.release);
      setText(1, c.text);
      const double at[3] = {0, 0, 0}, angles[3] = {0, 0, 0};
      wdwg_text(at, angles, 1, 1, 0, 0, 5, c.underline, 0, 0, 1, -1, 2, kModel, 0);
      const std::string file = dwg.save(binary);
      const auto v = refereeClean(file);
      const auto lines = linesStarting(v, "ENT\t*MODEL\tTEXT");
      ASSERT_EQ(lines.size(), 1u) << c.name;
      // The blank in front fixes the start of the text, so nothing can stand directly before the
      // expected words.
      EXPECT_NE(lines[0].find(std::string(" ") + c.expected), std::string::npos)
          << c.name << ": " << lines[0];
    }
  }
}

}  // namespace
