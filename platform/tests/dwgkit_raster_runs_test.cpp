// IMAGE and WIPEOUT runs from the records of a drawing ezdxf wrote
// (exchange/tests/data/write_objects_fixture.py), the raster object kinds a
// drawing defines, and hostile clip lists: the run holds the vertices the
// record has, whatever count it declares.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dwgkit/raster_runs.h"
#include "platform/tests/dwgkit_support.h"

namespace {

using namespace pl;

// The text is read in binary mode, so its line ends reach the reader unchanged.
std::string exchangeFixture(const std::string& name) {
  std::ifstream in(std::string(YV_SOURCE_DIR) + "/exchange/tests/data/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

adGroup r(int code, double real) { return adGroup{code, "", real, 0}; }
// Sets the real and the integer alike, so a count such as 91 can be read from either.
adGroup n(int code, std::int64_t v) { return adGroup{code, "", static_cast<double>(v), v}; }

std::vector<pltest::Entity> model(adDrawing* dwg) {
  return pltest::entitiesOf(dwg, adIsSpaceBlock(dwg, 1));
}

TEST(RasterRuns, WipeoutsGiveTheirPlaceAndClipVertices) {
  pltest::Drawing dwg = pltest::loadText(exchangeFixture("wipeouts_ac1015.dxf"));
  ASSERT_TRUE(dwg);
  std::vector<adRasterRun> runs;
  for (const pltest::Entity& e : model(dwg.get())) {
    adRasterRun run;
    // Entities that are neither images nor wipeouts give false and are passed over; the runs come
    // in the order of the model space.
    if (adRasterGet(e.header, e.record, &run)) runs.push_back(run);
  }
  ASSERT_EQ(runs.size(), 2u);
  struct Case {
    int cliptype;
    std::vector<adPoint> clip;
    adPoint insertion, u, v;
  };
  // In that same order. Clip type 1 is a rectangle given by two opposite corners, type 2 a polygon
  // with all its vertices. The clip is in parts of the u and v vectors, from -0.5 to 0.5, not in
  // drawing units.
  const Case cases[] = {
      {1, {{-0.5, 0.5, 0}, {0.5, -0.5, 0}}, {0, 0, 0}, {10, 0, 0}, {0, 6, 0}},
      {2,
       {{-0.5, 0.5, 0}, {0.5, 0.5, 0}, {0.25, -0.5, 0}, {-0.375, -0.357142857142857, 0}},
       {14, 2, 0},
       {8, 0, 0},
       {0, 7, 0}},
  };
  for (std::size_t k = 0; k < runs.size(); ++k) {
    const adRasterRun& got = runs[k];
    const Case& want = cases[k];
    EXPECT_EQ(got.cliptype, want.cliptype) << k;
    // A wipeout has no picture behind it, so the handle of its definition is 0.
    EXPECT_EQ(got.imagedef, 0u) << k;
    EXPECT_DOUBLE_EQ(got.insertion.x, want.insertion.x) << k;
    EXPECT_DOUBLE_EQ(got.insertion.y, want.insertion.y) << k;
    EXPECT_DOUBLE_EQ(got.uvector.x, want.u.x) << k;
    EXPECT_DOUBLE_EQ(got.vvector.y, want.v.y) << k;
    // Fatal, as the loop below reads got.clip by the expected size.
    ASSERT_EQ(got.clip.size(), want.clip.size()) << k;
    for (std::size_t i = 0; i < want.clip.size(); ++i) {
      // Compared with a tolerance because values such as -2.5/7 = -0.357142857... have no exact
      // form in the file or in a double.
      EXPECT_NEAR(got.clip[i].x, want.clip[i].x, 1e-9) << k << " " << i;
      EXPECT_NEAR(got.clip[i].y, want.clip[i].y, 1e-9) << k << " " << i;
    }
  }
}

TEST(RasterRuns, AnImageNamesItsDefinition) {
  pltest::Drawing dwg = pltest::loadText(exchangeFixture("objects_ac1015.dxf"));
  ASSERT_TRUE(dwg);
  adHandle first = 0;
  ASSERT_TRUE(adObjListRewind(dwg.get()));
  adObjHeader h;
  adObjRecord o;
  // Walks to the end of the list but keeps the first definition; the test for 0 stops later ones
  // from replacing it.
  while (adObjListNext(dwg.get(), &h, &o))
    if (h.dxfname == "IMAGEDEF" && first == 0) first = h.objhandle;
  int images = 0;
  for (const pltest::Entity& e : model(dwg.get())) {
    adRasterRun run;
    if (!adRasterGet(e.header, e.record, &run)) continue;
    ++images;
    EXPECT_EQ(run.imagedef, first);
    EXPECT_DOUBLE_EQ(run.width, 100);
    EXPECT_DOUBLE_EQ(run.height, 50);
    // The u vector spans one pixel, not the picture: 100 pixels of 0.1 make a width of 10.
    EXPECT_NEAR(run.uvector.x * run.width, 10, 1e-9);
  }
  // Without this count, a drawing whose image was lost would pass with no check made.
  EXPECT_EQ(images, 1);
}

TEST(RasterRuns, HostileClipListsHoldWhatTheRecordHas) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    std::vector<adGroup> groups;
    std::size_t vertices;
    std::int32_t declared;
  };
  // The vertices come from the 14 and 24 groups, while the 91 is passed on as declared, even when
  // negative. A 14 starts a vertex and a 24 completes it, so a 24 ahead of the first 14 has
  // nothing to complete and adds none: 24 then 14 gives 1 vertex. Without a 91, the declared count
  // is 0.
  const Case cases[] = {
      {"a count far above the vertices", {n(91, 2000000000), r(14, 1), r(24, 2)}, 1, 2000000000},
      {"a negative count", {n(91, -5), r(14, 1), r(24, 2), r(14, 3), r(24, 4)}, 2, -5},
      {"a 24 before any 14", {r(24, 2), r(14, 1)}, 1, 0},
      {"no vertices", {n(91, 4), n(71, 2)}, 0, 4},
      {"a value that is not a number", {r(14, nan), r(24, nan), r(10, nan)}, 1, 0},
  };
  // The name is all that is set in this header: the kind is told by it, and no drawing is needed.
  adenhd header;
  header.dxfname = "WIPEOUT";
  for (const Case& c : cases) {
    adEntityRecord record;
    record.groups = c.groups;
    adRasterRun run;
    ASSERT_TRUE(adRasterGet(header, record, &run)) << c.what;
    EXPECT_EQ(run.clip.size(), c.vertices) << c.what;
    EXPECT_EQ(run.declaredvertices, c.declared) << c.what;
    // A value that is not a number must not get through to the run, but its vertex still counts.
    // Which finite number stands in for it is left open.
    for (const adPoint& p : run.clip)
      EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << c.what;
    EXPECT_TRUE(std::isfinite(run.insertion.x)) << c.what;
  }
}

TEST(RasterRuns, OtherKindsGiveNoRun) {
  adenhd header;
  header.dxfname = "LINE";
  adEntityRecord record;
  // Clip groups in a LINE, which must not be taken for a raster's.
  record.groups = {r(14, 1), r(24, 2)};
  adRasterRun run;
  // Set beforehand so that the check for 0 shows the run is emptied, not just left alone.
  run.cliptype = 9;
  EXPECT_FALSE(adRasterGet(header, record, &run));
  EXPECT_TRUE(run.clip.empty());
  EXPECT_EQ(run.cliptype, 0) << "the run is emptied";
  EXPECT_FALSE(adRasterGet(header, record, nullptr));
}

TEST(RasterObjectKinds, ADrawingNumbersTheKindsItDefines) {
  struct Case {
    const char* file;
    bool raster, wipeout;
  };
  const Case cases[] = {
      {"objects_ac1015.dxf", true, true},
      {"objects_plain_ac1015.dxf", true, false},  // its class is kept, its object cut out
  };
  for (const Case& c : cases) {
    pltest::Drawing dwg = pltest::loadText(exchangeFixture(c.file));
    ASSERT_TRUE(dwg) << c.file;
    // The kinds have no fixed numbers: a drawing gives one above 0 to a kind it defines, and -1
    // stands for a kind it does not know. Code that uses them must ask again for each drawing.
    EXPECT_EQ(adObjTypeRastervariables(dwg.get()) > 0, c.raster) << c.file;
    EXPECT_EQ(adObjTypeWipeoutvariables(dwg.get()) > 0, c.wipeout) << c.file;
    EXPECT_GT(adObjTypeImagedefReactor(dwg.get()), 0) << c.file;
    EXPECT_EQ(adObjTypeSpatialFilter(dwg.get()), -1) << c.file << ": no such class";
    EXPECT_EQ(adObjTypeIdbuffer(dwg.get()), -1) << c.file;
  }
  // No drawing at all gives the same answer as an unknown kind.
  EXPECT_EQ(adObjTypeRastervariables(nullptr), -1);
}

TEST(BlobBlocks, BinaryChunksAreReadInTurn) {
  pltest::Drawing dwg = pltest::loadText(exchangeFixture("objects_plain_ac1015.dxf"));
  ASSERT_TRUE(dwg);
  const adBlob blob = adBlobCreate(dwg.get());
  ASSERT_NE(blob, 0);
  // The order matters: open for writing, put the items, close, then read. Reading starts at the
  // first item put in.
  ASSERT_TRUE(adBlobOpenWrite(blob));
  // The length is given because the bytes hold a zero; taken as a C string, they would end after
  // the first one.
  ASSERT_TRUE(adBlobPutBytes(blob, std::string("\x01\x00\xff", 3)));
  ASSERT_TRUE(adBlobPutShort(blob, 7));
  ASSERT_TRUE(adBlobCloseWrite(blob));
  std::string bytes;
  ASSERT_TRUE(adBlobGetBlock(blob, &bytes));
  EXPECT_EQ(bytes, std::string("\x01\x00\xff", 3));
  // A read of the wrong kind fails without using up the item, so the short is still there for the
  // next call.
  EXPECT_FALSE(adBlobGetBlock(blob, &bytes)) << "the next item is a short";
  short s = 0;
  EXPECT_TRUE(adBlobGetShort(blob, &s));
  EXPECT_EQ(s, 7);
  EXPECT_FALSE(adBlobGetBlock(blob, &bytes)) << "the end";
  adBlobFree(blob);
  EXPECT_FALSE(adBlobGetBlock(blob, &bytes)) << "a freed blob";
}

}  // namespace
