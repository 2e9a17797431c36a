// The volume enquiry's form of the hidden-line run: with the no-lines flag
// it only extracts the planes in the collection mode the caller set, and
// the extraction sums the volume and areas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "solids/hidden_line.h"
#include "solids/tests/facet_fixture.h"

namespace {

class HiddenLineVolume : public yv::test::FacetTest {};

TEST_F(HiddenLineVolume, TheNoLinesFlagOnlySumsTheCubesVolumeAndAreas) {
  using yv::test::makePoint;
  int p[8];
  for (int i = 0; i < 8; ++i) p[i] = makePoint((i & 1) ? 2 : 0, (i & 2) ? 2 : 0, (i & 4) ? 2 : 0);
  // Each outline counter-clockwise seen from outside the cube.
  const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                           {1, 3, 7, 5}, {3, 2, 6, 7}, {2, 0, 4, 6}};
  for (const auto& f : faces) plane({p[f[0]], p[f[1]], p[f[2]], p[f[3]], p[f[0]]}, 0);
  Facet_Collection.mode = yv::facets::kVolumeEnquiry;
  Volume_Sums = Volume_Sums_Record{};
  int status = 1;
  Hidden_Line_Removal(0, 1, std::string(256, ' '), status);  // no dialog asked
  EXPECT_EQ(status, 0);
  EXPECT_EQ(Facet_Collection.mode, yv::facets::kVolumeEnquiry) << "the caller's mode is kept";
  EXPECT_NEAR(std::fabs(Volume_Sums.volume), 8.0, 1e-9);
  EXPECT_NEAR(Volume_Sums.area, 24.0, 1e-9);
  EXPECT_NEAR(Volume_Sums.areaXY, 8.0, 1e-9);
}

}  // namespace
