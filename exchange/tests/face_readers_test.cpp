// The face and trace readers: corner counts, the SOLID's corner order,
// edge flags, and the object coordinates of an extruded SOLID.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "exchange/import_accessors.h"
#include "exchange/import_readers.h"
#include "exchange/tests/reader_fixture.h"

namespace yv::test {
namespace {

// Builds small DXF drawings as text, opens them through the reader fixture and compares the
// corners and edge flags that the face readers return. The text for one entity comes from face(),
// and readFace() takes the next entity, reads the face as a whole and then fetches its corners one
// by one. Entities are therefore read in the order they stand in the drawing, and corners are
// fetched only after their face.
struct Corner {
  double x, y, z;
};

// A face entity of kind with four corners and the extra groups.
std::string face(const std::string& kind, const std::array<Corner, 4>& c,
                 const std::string& more = {}) {
  // The extra groups stand before the coordinates, straight after the layer.
  std::string text = groups({{0, kind}, {8, "0"}}) + more;
  // Corner i + 1 uses groups 10 + i, 20 + i and 30 + i, so the fourth has 13, 23 and 33.
  // std::to_string keeps six decimals, which is exact for the whole numbers used here.
  for (int i = 0; i < 4; ++i)
    text += groups({{10 + i, std::to_string(c[i].x)},
                    {20 + i, std::to_string(c[i].y)},
                    {30 + i, std::to_string(c[i].z)}});
  return text;
}

class FaceReaders : public ReaderTest {
 protected:
  // The face read: its corner count and corners with their flags.
  int readFace(int code, std::vector<Corner>& corners, std::vector<int>& flags) {
    // Moves on to the next entity, so a second call reads the second face of the drawing.
    EXPECT_EQ(next(), code);
    // The -1 values make sure that the zeros checked below were stored by the reader.
    int count = 0, layer, pen, style, width, more = -1, error = -1, pending;
    rdwg_face_out(count, layer, pen, style, width, more, error, pending);
    EXPECT_EQ(more, 0);
    EXPECT_EQ(error, 0);
    corners.clear();
    flags.clear();
    // Corners are numbered from 1, not 0.
    for (int i = 1; i <= count; ++i) {
      double xyz[3];
      int flag = 0;
      rdwg_face_corner(i, xyz, flag);
      corners.push_back({xyz[0], xyz[1], xyz[2]});
      flags.push_back(flag);
    }
    return count;
  }
};

void expectCorners(const std::vector<Corner>& got, const std::vector<Corner>& want) {
  // Stops here on unequal sizes, since the loop indexes want by the size of got.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-9) << "corner " << i + 1;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-9) << "corner " << i + 1;
    EXPECT_NEAR(got[i].z, want[i].z, 1e-9) << "corner " << i + 1;
  }
}

// Which repeated corner makes a triangle depends on the kind: the third for a SOLID, the first for
// a 3DFACE. A four-cornered SOLID also has its last two corners exchanged, which turns the
// crosswise file order into a walk round the outline.
TEST_F(FaceReaders, CornerCountsAndOrder) {
  struct Case {
    const char* label;
    std::string kind;
    int code;
    std::array<Corner, 4> given;
    std::vector<Corner> read;
  };
  const Case cases[] = {
      {"SOLID, fourth repeats third: triangle",
       "SOLID",
       ITYPE_SOLID,
       {{{0, 0, 0}, {4, 0, 0}, {0, 3, 0}, {0, 3, 0}}},
       {{0, 0, 0}, {4, 0, 0}, {0, 3, 0}}},
      {"SOLID, four corners: third and fourth exchanged",
       "SOLID",
       ITYPE_SOLID,
       {{{0, 0, 0}, {4, 0, 0}, {0, 3, 0}, {4, 3, 0}}},
       {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}}},
      {"3DFACE, fourth repeats first: triangle",
       "3DFACE",
       ITYPE_3DFACE,
       {{{0, 0, 1}, {4, 0, 1}, {0, 3, 1}, {0, 0, 1}}},
       {{0, 0, 1}, {4, 0, 1}, {0, 3, 1}}},
      {"3DFACE, fourth repeats third: four corners",
       "3DFACE",
       ITYPE_3DFACE,
       {{{0, 0, 1}, {4, 0, 1}, {0, 3, 1}, {0, 3, 1}}},
       {{0, 0, 1}, {4, 0, 1}, {0, 3, 1}, {0, 3, 1}}},
      {"TRACE keeps its order",
       "TRACE",
       ITYPE_TRACE,
       {{{0, 0, 0}, {4, 0, 0}, {0, 3, 0}, {4, 3, 0}}},
       {{0, 0, 0}, {4, 0, 0}, {0, 3, 0}, {4, 3, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    open(drawing(face(c.kind, c.given)));
    std::vector<Corner> corners;
    std::vector<int> flags;
    EXPECT_EQ(readFace(c.code, corners, flags), static_cast<int>(c.read.size()));
    expectCorners(corners, c.read);
  }
}

// Each corner keeps its own bit of group 70 in place, not reduced to 0 or 1: 5 is 1 + 4 and gives
// {1, 0, 4, 0}. Without the group a 3DFACE has no flags, while a TRACE has all four.
TEST_F(FaceReaders, EdgeFlagsAreTheMaskedBits) {
  const std::array<Corner, 4> square{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}};
  struct Case {
    std::string kind;
    int code;
    std::string groups;
    std::vector<int> flags;
  };
  const Case cases[] = {
      {"3DFACE", ITYPE_3DFACE, "70\n5\n", {1, 0, 4, 0}},
      {"3DFACE", ITYPE_3DFACE, "70\n10\n", {0, 2, 0, 8}},
      {"3DFACE", ITYPE_3DFACE, "", {0, 0, 0, 0}},
      {"TRACE", ITYPE_TRACE, "", {1, 2, 4, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind + " " + c.groups);
    open(drawing(face(c.kind, square, c.groups)));
    std::vector<Corner> corners;
    std::vector<int> flags;
    readFace(c.code, corners, flags);
    EXPECT_EQ(flags, c.flags);
  }
}

TEST_F(FaceReaders, AnExtrudedSolidIsTakenIntoTheWorld) {
  const std::array<Corner, 4> given{{{1, 0, 2}, {3, 0, 2}, {1, 1, 2}, {3, 1, 2}}};
  // Both entities carry the same extrusion, so only their kind can explain the different results.
  open(drawing(face("SOLID", given, "210\n0\n220\n0\n230\n-1\n") +
               face("3DFACE", given, "210\n0\n220\n0\n230\n-1\n")));
  std::vector<Corner> corners;
  std::vector<int> flags;
  // The fourth corner given, (3, 1, 2), becomes (-3, 1, -2) and comes back third, because the
  // exchange of the last two applies here as well.
  ASSERT_EQ(readFace(ITYPE_SOLID, corners, flags), 4);
  // Extrusion (0, 0, -1): the plane's X is world -X, its Z world -Z.
  expectCorners(corners, {{-1, 0, -2}, {-3, 0, -2}, {-3, 1, -2}, {-1, 1, -2}});
  EXPECT_EQ(Rdwg_Entity_Words.extrusion, 1);
  // Z turned by the angles is the extrusion.
  EXPECT_NEAR(std::fabs(Rdwg_Entity_Words.angles[1]) + std::fabs(Rdwg_Entity_Words.angles[2]), 180,
              1e-9);
  // A 3DFACE's corners are world coordinates already.
  ASSERT_EQ(readFace(ITYPE_3DFACE, corners, flags), 4);
  expectCorners(corners, {{1, 0, 2}, {3, 0, 2}, {1, 1, 2}, {3, 1, 2}});
}

// An extrusion of (0, 0, 1) is the default direction: the coordinates stay as given, the extrusion
// word stays 0, and the repeated third corner still makes a triangle.
TEST_F(FaceReaders, AnExtrusionAlongZChangesNothing) {
  const std::array<Corner, 4> given{{{1, 0, 2}, {3, 0, 2}, {1, 1, 2}, {1, 1, 2}}};
  open(drawing(face("SOLID", given, "210\n0\n220\n0\n230\n1\n")));
  std::vector<Corner> corners;
  std::vector<int> flags;
  ASSERT_EQ(readFace(ITYPE_SOLID, corners, flags), 3);
  expectCorners(corners, {{1, 0, 2}, {3, 0, 2}, {1, 1, 2}});
  EXPECT_EQ(Rdwg_Entity_Words.extrusion, 0);
}

TEST_F(FaceReaders, ACornerBeyondTheFaceIsZero) {
  // Filled with 7 so that a reader which leaves its outputs alone fails the test.
  double xyz[3]{7, 7, 7};
  int flag = 7;
  rdwg_face_corner(5, xyz, flag);
  EXPECT_EQ(xyz[0], 0);
  EXPECT_EQ(flag, 0);
}

}  // namespace
}  // namespace yv::test
