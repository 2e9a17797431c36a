// The kit's save and its edits: failures that leave the old file, the
// refusal of DWG, decimal places, and the errors of appends and blobs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/tests/dwgkit_support.h"
#include "platform/tests/temp_dir.h"

namespace {

using namespace pl;

// The y of 1/3 has no finite decimal form, so it shows how many places a save writes. The caller
// chooses x, and the drawing holds this one line in model space.
pltest::Drawing lineDrawing(double x) {
  pltest::Drawing dwg(adDrawingCreate(12));
  adEntList* model = nullptr;
  adBlkhdr block;
  if (adSeekBlockheader(dwg.get(), adIsSpaceBlock(dwg.get(), 1), &block))
    model = adBlkhdrEntList(dwg.get(), &block);
  adenhd h;
  adEntityRecord r;
  // The defaults are filled in first; the type and the two points are then set on top of them.
  adEntDefaults(dwg.get(), &h, &r);
  h.enttype = AD_ENT_LINE;
  r.pt[0] = {x, 1.0 / 3.0, 0};
  r.pt[1] = {2, 2, 0};
  // EXPECT and not ASSERT, because a fatal check returns without a value and can't stand in a
  // function that returns a drawing.
  EXPECT_TRUE(adEntListAppend(model, &h, &r)) << adErrorText(adLastError());
  return dwg;
}

TEST(DwgKitSave, AFailedSaveKeepsTheOldFileAndSaysWhy) {
  pltest::TempDir folder;
  folder.write("old.dxf", "the old file");
  pltest::Drawing dwg = lineDrawing(1);
  struct Case {
    std::string path;
    int dxf, release, error;
  };
  // Mode 0500 lets the owner list and enter the folder but not create files in it.
  const std::string locked = folder / "locked";
  ASSERT_EQ(::mkdir(locked.c_str(), 0500), 0);
  // The last four cases aim at the existing file itself: DWG output, a release on either side of
  // the accepted range (3 and 13, while 12 works), and 7 as an unknown kind of file.
  const Case cases[] = {
      {folder / "missing/new.dxf", AD_SAVE_DXF, 12, AD_ERR_WRITE},
      {folder / "old.dxf", AD_SAVE_DWG, 12, AD_ERR_DWG},
      {folder / "old.dxf", AD_SAVE_DXF, 3, AD_ERR_RELEASE},
      {folder / "old.dxf", AD_SAVE_DXF, 13, AD_ERR_RELEASE},
      {folder / "old.dxf", 7, 12, AD_ERR_RELEASE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(adDrawingSave(dwg.get(), c.path.c_str(), c.dxf, c.release, 6), 0) << c.path;
    EXPECT_EQ(adLastError(), c.error) << c.path;
    // The report must name the path, so the user can see which file was not written.
    EXPECT_NE(std::string(adErrorText(c.error)).find(c.path), std::string::npos)
        << adErrorText(c.error);
    // Checked after each case, since a save that emptied the target before finding the error would
    // already have lost the old contents.
    EXPECT_EQ(folder.read("old.dxf"), "the old file");
  }
  // The empty path stands outside the table because searching a report for an empty string
  // succeeds at once and would prove nothing.
  EXPECT_EQ(adDrawingSave(dwg.get(), "", AD_SAVE_DXF, 12, 6), 0);
  EXPECT_EQ(adLastError(), AD_ERR_BAD_ARGUMENT);
  // Root may write in spite of the folder's mode, so under root this save would not fail and the
  // check is left out.
  if (::geteuid() != 0) {
    // A folder this user may not write.
    EXPECT_EQ(adDrawingSave(dwg.get(), (locked + "/new.dxf").c_str(), AD_SAVE_DXF, 12, 6), 0);
    EXPECT_EQ(adLastError(), AD_ERR_WRITE);
    EXPECT_FALSE(std::ifstream(locked + "/new.dxf").good());
  }
  ::chmod(locked.c_str(), 0700);
  EXPECT_EQ(std::string(adErrorText(AD_ERR_DWG)).find("DWG cannot be written") != std::string::npos,
            true);
  // A save that works replaces the old file.
  ASSERT_EQ(adDrawingSave(dwg.get(), (folder / "old.dxf").c_str(), AD_SAVE_DXF, 12, 6), 1);
  EXPECT_NE(folder.read("old.dxf"), "the old file");
}

TEST(DwgKitSave, RealsHaveTheDecimalPlacesAskedForInAsciiOnly) {
  pltest::TempDir folder;
  pltest::Drawing dwg = lineDrawing(1.23456789);
  struct Case {
    int dxf, decimals;
    double x;
  };
  // For 1.23456789, three places give 1.235 and none gives 1. Counts of 16 and 40 both bring the
  // value back whole, so a large count is accepted and not refused. The binary form stores the
  // real itself, so the 3 has no effect there.
  const Case cases[] = {{AD_SAVE_DXF, 3, 1.235},
                        {AD_SAVE_DXF, 0, 1},
                        {AD_SAVE_DXF, 16, 1.23456789},
                        {AD_SAVE_DXF, 40, 1.23456789},
                        {AD_SAVE_DXF_BINARY, 3, 1.23456789}};
  for (const Case& c : cases) {
    const std::string file = folder / "d.dxf";
    ASSERT_EQ(adDrawingSave(dwg.get(), file.c_str(), c.dxf, 12, c.decimals), 1);
    pltest::Drawing back(adDrawingLoad(file.c_str()));
    ASSERT_TRUE(back) << adErrorText(adLastError());
    const auto lines = pltest::entitiesOf(back.get(), adIsSpaceBlock(back.get(), 1));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].record.pt[0].x, c.x) << c.decimals;
  }
  // Three places: 0.333, written without trailing zeros.
  ASSERT_EQ(adDrawingSave(dwg.get(), (folder / "d.dxf").c_str(), AD_SAVE_DXF, 12, 3), 1);
  // Two things are fixed by this search: the group code is padded on the left to three characters,
  // and y = 1/3 is cut to 0.333.
  EXPECT_NE(folder.read("d.dxf").find("\n 20\n0.333\n"), std::string::npos);
}

TEST(DwgKitEdit, AppendsReplacesAndDeletes) {
  pltest::Drawing dwg(adDrawingCreate(7));
  ASSERT_TRUE(dwg);
  adDrawing* d = dwg.get();
  adLayer layer;
  adLayerInit(d, &layer);
  layer.name = "walls";
  ASSERT_TRUE(adLayerAppend(d, &layer));
  // The append writes the new handle back into the caller's record, and the replace and seek below
  // depend on it.
  EXPECT_NE(layer.handle, 0u);
  adLayer twin;
  adLayerInit(d, &twin);
  twin.name = "WALLS";
  // "WALLS" and "walls" count as the same name, so the second append is refused as a duplicate.
  EXPECT_FALSE(adLayerAppend(d, &twin));
  EXPECT_EQ(adLastError(), AD_ERR_DUPLICATE);
  layer.color = 4;
  // A replace finds its record by the handle, not by the name. That is why the twin fails further
  // down, once it is given a handle no record has.
  ASSERT_TRUE(adLayerReplace(d, &layer));
  adLayer got;
  ASSERT_TRUE(adLayerSeekHandle(d, layer.handle, &got));
  EXPECT_EQ(got.color, 4);
  twin.handle = 0xFFFFFF;
  EXPECT_FALSE(adLayerReplace(d, &twin));
  EXPECT_EQ(adLastError(), AD_ERR_NO_RECORD);

  // A block appended after the space blocks still leaves them last.
  adBlkhdr block;
  adBlkhdrInit(d, &block);
  block.name = "PART";
  ASSERT_TRUE(adBlkhdrAppend(d, &block));
  const std::vector<adBlkhdr> blocks = pltest::blockHeaders(d);
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[0].name, "PART");
  EXPECT_EQ(blocks[1].handle, adIsSpaceBlock(d, 0));
  EXPECT_EQ(blocks[2].handle, adIsSpaceBlock(d, 1));

  adEntList* model = adBlkhdrEntList(d, &blocks[2]);
  adenhd h;
  adEntityRecord r;
  adEntDefaults(d, &h, &r);
  h.enttype = AD_ENT_CIRCLE;
  h.entlayer = "NEW";  // a layer the drawing lacks is made
  r.real[0] = 2;
  ASSERT_TRUE(adEntListAppend(model, &h, &r));
  // Like the layer, the entity header receives its handle from the append.
  const adHandle circle = h.enthandle;
  EXPECT_NE(adLayerFindName(d, "NEW"), 0u);
  adHandle next = 0;
  ASSERT_TRUE(adNextHandleCopy(d, &next));
  EXPECT_GT(next, circle);
  // With the name cleared too, neither the type number nor the name says what kind of entity this
  // is, so it can't be added. The count below shows that the refused append left nothing behind.
  h.enttype = 9999;
  h.dxfname.clear();
  EXPECT_FALSE(adEntListAppend(model, &h, &r));
  EXPECT_EQ(pltest::entitiesOf(d, blocks[2].handle).size(), 1u);
  EXPECT_FALSE(adEntDeleteHandle(model, circle + 100));
  EXPECT_EQ(adLastError(), AD_ERR_NO_RECORD);
  ASSERT_TRUE(adEntDeleteHandle(model, circle));
  EXPECT_TRUE(pltest::entitiesOf(d, blocks[2].handle).empty());
}

TEST(DwgKitEdit, BlobsTakeExtendedDataOfRegisteredApplicationsOnly) {
  pltest::Drawing dwg(adDrawingCreate(12));
  adDrawing* d = dwg.get();
  const adBlob blob = adBlobCreate(d);
  ASSERT_NE(blob, 0);
  // The members of a group are code, text, real and integer, in that order; a group uses the one
  // that suits its code.
  const adGroup item{1000, "x", 0, 0};
  EXPECT_FALSE(adBlobPutXdataItem(blob, &item));  // not open for writing
  ASSERT_TRUE(adBlobOpenWrite(blob));
  const adGroup unknown{1001, "NOBODY", 0, 0};
  // A 1001 group names the application that owns the data after it, and that name must be in the
  // drawing's table of applications.
  EXPECT_FALSE(adBlobPutXdataItem(blob, &unknown));
  EXPECT_EQ(adLastError(), AD_ERR_NO_RECORD);
  const adGroup notXdata{8, "0", 0, 0};
  // Code 8 is an entity's layer and lies outside the extended data codes, which start at 1000.
  EXPECT_FALSE(adBlobPutXdataItem(blob, &notXdata));
  // ACAD by the handle of its record.
  const adGroup acad{1001, "", 0, static_cast<std::int64_t>(adRegappFindName(d, "ACAD"))};
  // With an empty text, the integer is taken as the handle of the application's record.
  EXPECT_TRUE(adBlobPutXdataItem(blob, &acad));
  EXPECT_TRUE(adBlobPutString(blob, "x"));
  EXPECT_TRUE(adBlobCloseWrite(blob));
  adBlobFree(blob);
  // A freed blob can't be opened again under its old number.
  EXPECT_FALSE(adBlobOpenWrite(blob));
}

TEST(DwgKitSave, LongBinaryDataGoesInChunksOf127Bytes) {
  std::string bytes;
  // The bytes run from 0 to 255 and then from 0 to 43, so NUL, CR and LF are among them and must
  // survive in both kinds of file.
  for (int i = 0; i < 300; ++i) bytes += static_cast<char>(i % 256);
  for (const int kind : {AD_SAVE_DXF, AD_SAVE_DXF_BINARY}) {
    pltest::Drawing dwg(adDrawingCreate(12));
    adDrawing* d = dwg.get();
    adBlkhdr model;
    ASSERT_TRUE(adSeekBlockheader(d, adIsSpaceBlock(d, 1), &model));
    const adBlob blob = adBlobCreate(d);
    ASSERT_TRUE(adBlobOpenWrite(blob));
    const adGroup app{1001, "ACAD", 0, 0};
    ASSERT_TRUE(adBlobPutXdataItem(blob, &app));
    ASSERT_TRUE(adBlobPutBytes(blob, bytes));
    ASSERT_TRUE(adBlobCloseWrite(blob));
    adenhd h;
    adEntityRecord r;
    adEntDefaults(d, &h, &r);
    h.enttype = AD_ENT_POINT;
    h.xdatablob = blob;
    ASSERT_TRUE(adEntListAppend(adBlkhdrEntList(d, &model), &h, &r));
    // The blob is freed before the drawing is saved, so the entity must hold the data by itself
    // from the append on.
    adBlobFree(blob);
    pltest::TempDir folder;
    const std::string file = folder / "b.dxf";
    ASSERT_EQ(adDrawingSave(d, file.c_str(), kind, 12, 6), 1);
    pltest::Drawing back(adDrawingLoad(file.c_str()));
    ASSERT_TRUE(back);
    const auto points = pltest::entitiesOf(back.get(), adIsSpaceBlock(back.get(), 1));
    ASSERT_EQ(points.size(), 1u);
    const adBlob read = adBlobOpenRead(back.get(), &points[0].header);
    std::string joined, chunk;
    std::vector<std::size_t> sizes;
    adGroup first;
    // The first item is the 1001 group with the application's name. It has to be taken off before
    // the byte chunks can be read.
    ASSERT_TRUE(adBlobGetXdataItem(read, &first));
    while (adBlobGetBytes(read, &chunk)) {
      sizes.push_back(chunk.size());
      joined += chunk;
    }
    adBlobFree(read);
    // 300 bytes split into 127 + 127 + 46. Readers of long data must join the chunks in order, as
    // the loop above does.
    EXPECT_EQ(sizes, (std::vector<std::size_t>{127, 127, 46}));
    EXPECT_EQ(joined, bytes);
  }
}

TEST(DwgKitEdit, TheActiveViewportTakesItsViewAndPurgedRecordsStayOut) {
  pltest::TempDir folder;
  pltest::Drawing dwg(adDrawingCreate(12));
  adDrawing* d = dwg.get();
  adVport active;
  adVportRewind(d);
  ASSERT_TRUE(adVportNext(d, &active));
  ASSERT_EQ(active.name, "*Active");
  active.height = 20;
  active.widthfactor = 1.5;
  // Groups 12 and 22 are the x and y of the view's centre. They travel in the record's group list,
  // while height and width factor have fields of their own.
  active.groups = {adGroup{12, "", 7, 0}, adGroup{22, "", 8, 0}};
  ASSERT_TRUE(adVportReplace(d, &active));
  adLayer gone;
  adLayerInit(d, &gone);
  gone.name = "GONE";
  ASSERT_TRUE(adLayerAppend(d, &gone));
  // Marking a layer as purged takes a replace to reach the drawing. The record is then left out
  // when the file is written, which the search at the end confirms by getting 0.
  gone.purgedflag = true;
  ASSERT_TRUE(adLayerReplace(d, &gone));
  const std::string file = folder / "v.dxf";
  ASSERT_EQ(adDrawingSave(d, file.c_str(), AD_SAVE_DXF_BINARY, 12, 6), 1);
  pltest::Drawing back(adDrawingLoad(file.c_str()));
  ASSERT_TRUE(back);
  adVport got;
  adVportRewind(back.get());
  ASSERT_TRUE(adVportNext(back.get(), &got));
  EXPECT_DOUBLE_EQ(got.height, 20);
  EXPECT_DOUBLE_EQ(got.widthfactor, 1.5);
  double x = 0, y = 0;
  for (const adGroup& g : got.groups) {
    if (g.code == 12) x = g.real;
    if (g.code == 22) y = g.real;
  }
  EXPECT_DOUBLE_EQ(x, 7);
  EXPECT_DOUBLE_EQ(y, 8);
  EXPECT_EQ(adLayerFindName(back.get(), "GONE"), 0u);
}

TEST(DwgKitEdit, HeaderCopiedInGoesIntoTheFile) {
  pltest::TempDir folder;
  // Release 9 is written as AC1021, which the header read back must state.
  pltest::Drawing dwg(adDrawingCreate(9));
  adDrawing* d = dwg.get();
  adHeader header;
  ASSERT_TRUE(adHeaderCopyOut(d, &header));
  header.extmin = {-1, -2, 0};
  header.extmax = {30, 40, 0};
  header.ltscale = 2.5;
  header.clayer = 0xFFFF;  // no such layer: "0" is written
  header.variables.push_back({"$TILEMODE", {adGroup{70, "", 0, 0}}});
  // A seed of 1 is far too low on purpose: had it been written as it is, a program adding to the
  // file could give out handles already in use.
  header.variables.push_back({"$HANDSEED", {adGroup{5, "1", 0, 0}}});
  ASSERT_TRUE(adHeaderCopyIn(d, &header));
  const std::string file = folder / "h.dxf";
  ASSERT_EQ(adDrawingSave(d, file.c_str(), AD_SAVE_DXF, 9, 6), 1);
  pltest::Drawing back(adDrawingLoad(file.c_str()));
  ASSERT_TRUE(back);
  adHeader got;
  ASSERT_TRUE(adHeaderCopyOut(back.get(), &got));
  EXPECT_EQ(got.acadver, "AC1021");
  EXPECT_DOUBLE_EQ(got.extmax.y, 40);
  EXPECT_DOUBLE_EQ(got.ltscale, 2.5);
  EXPECT_EQ(got.clayer, adLayerFindName(back.get(), "0"));
  const adHeaderVariable* tilemode = adHeaderFind(got, "$TILEMODE");
  ASSERT_NE(tilemode, nullptr);
  EXPECT_EQ(tilemode->groups[0].integer, 0);
  // The seed follows the handles written, whatever the header held.
  const adHeaderVariable* seed = adHeaderFind(got, "$HANDSEED");
  ASSERT_NE(seed, nullptr);
  // The seed is hexadecimal text, so it is converted before it is compared with the handle of
  // model space.
  EXPECT_GT(adHandleFromHex(seed->groups[0].text), adIsSpaceBlock(back.get(), 1));
}

}  // namespace
