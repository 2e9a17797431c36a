// Drawings written by ezdxf (Debian's python3-ezdxf), of every release it
// saves, ASCII and binary, read back to what the script put in: the script
// writes a listing beside each drawing, and the kit's listing must equal it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <set>

#include "platform/tests/dwgkit_support.h"
#include "platform/tests/temp_dir.h"

namespace {

using namespace pl;

// The fixtures, written once per run by the script into a temporary folder.
const std::string& fixtureFolder() {
  static pltest::TempDir folder;
  // The static initialiser runs the script on the first call alone; later calls reuse the folder
  // and the remembered outcome, so the tests share one set of fixtures.
  static const bool written = [] {
    const std::string script = std::string(YV_TEST_DATA) + "/dwgkit/write_fixtures.py";
    const pid_t pid = fork();
    if (pid == 0) {
      // Debian's python, which has ezdxf, even when another comes first on PATH.
      execl("/usr/bin/python3", "python3", script.c_str(), folder.path().c_str(),
            static_cast<char*>(nullptr));
      // Reached when execl fails, for instance without that python. _exit ends the child without
      // the parent's exit handlers and static destructors, the one of folder among them, and
      // without flushing copied stdio buffers. 127 is the shell's code for a command not found.
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A script killed by a signal counts as failed, just like one that exits with another code
    // than 0.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }();
  // Outside the initialiser on purpose: each test that asks for the folder reports the failure,
  // not just the first one.
  EXPECT_TRUE(written) << "write_fixtures.py failed: is python3-ezdxf installed (scripts/deps)?";
  return folder.path();
}

std::string num(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6f", v);
  return text;
}
std::string pt(const adPoint& p) { return num(p.x) + " " + num(p.y) + " " + num(p.z); }

// The value column of an ENT line. A kind not handled here gives an empty column, but the entity
// still has its line, so a lost or an extra one shows up.
std::string values(const pltest::Entity& e) {
  const adEntityRecord& r = e.record;
  const std::string& kind = e.header.dxfname;
  if (kind == "POINT") return pt(r.pt[0]);
  if (kind == "LINE") return pt(r.pt[0]) + " " + pt(r.pt[1]);
  if (kind == "CIRCLE") return pt(r.pt[0]) + " " + num(r.real[0]);
  if (kind == "ARC")
    return pt(r.pt[0]) + " " + num(r.real[0]) + " " + num(r.angle[0]) + " " + num(r.angle[1]);
  if (kind == "3DFACE")
    return pt(r.pt[0]) + " " + pt(r.pt[1]) + " " + pt(r.pt[2]) + " " + pt(r.pt[3]) + " " +
           std::to_string(r.flag[0]);
  if (kind == "SOLID" || kind == "TRACE")
    return pt(r.pt[0]) + " " + pt(r.pt[1]) + " " + pt(r.pt[2]) + " " + pt(r.pt[3]);
  if (kind == "TEXT") return pt(r.pt[0]) + " " + num(r.real[0]) + " " + r.text[1];
  return "";
}

// The values of the entity's extended data of YORVANE, checking that its
// application name stands for the registered application's record.
std::string xdataOf(adDrawing* dwg, const pltest::Entity& e) {
  if (!e.header.xdata) return "";
  const adBlob blob = adBlobOpenRead(dwg, &e.header);
  EXPECT_NE(blob, 0);
  std::string out;
  adGroup item;
  // Stays false until the first application name, so items ahead of it are skipped.
  bool ours = false;
  while (adBlobGetXdataItem(blob, &item)) {
    // A 1001 item starts the section of one application, which lasts until the next 1001. Its text
    // is the name and its integer the handle of the application's record.
    if (item.code == 1001) {
      ours = item.text == "YORVANE";
      if (ours) {
        EXPECT_EQ(static_cast<adHandle>(item.integer), adRegappFindName(dwg, "YORVANE"));
      }
      continue;
    }
    if (!ours) continue;
    if (!out.empty()) out += " ";
    // Strings go in as text, other items by their integer: a 1000 "abc" and a 1070 of 7 give "abc
    // 7".
    out += item.code == 1000 ? item.text : std::to_string(item.integer);
  }
  adBlobFree(blob);
  return out;
}

// The result is compared line by line, so the order counts: version, layers, line types, blocks,
// then entities by owner. The script has to list in the same order.
std::vector<std::string> kitListing(adDrawing* dwg) {
  std::vector<std::string> lines{std::string("ACADVER\t") + adDrawingAcadver(dwg)};
  // The position of the walk is kept by the drawing, not by the caller, hence the rewind before
  // the loop.
  adLayerRewind(dwg);
  adLayer layer;
  while (adLayerNext(dwg, &layer))
    lines.push_back("LAYER\t" + layer.name + "\t" + std::to_string(layer.color) + "\t" +
                    layer.linetype);
  adLtypeRewind(dwg);
  adLtype ltype;
  while (adLtypeNext(dwg, &ltype)) {
    std::string u = ltype.name;
    // Upper case makes ByLayer and BYLAYER the same name for the test below. toupper is undefined
    // for negative values, which a plain char of a non-ASCII name may have, hence the cast.
    for (char& c : u) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (u != "BYBLOCK" && u != "BYLAYER" && u != "CONTINUOUS")
      lines.push_back("LTYPE\t" + ltype.name + "\t" + ltype.description);
  }
  // The two spaces go under fixed labels instead of their block names, which differ between
  // releases.
  std::vector<std::pair<std::string, adHandle>> owners{{"*MODEL", adIsSpaceBlock(dwg, 1)},
                                                       {"*PAPER", adIsSpaceBlock(dwg, 0)}};
  for (const adBlkhdr& b : pltest::blockHeaders(dwg)) {
    // Leaves out the space blocks, already among the owners, along with anonymous blocks, whose
    // names start with an asterisk.
    if (b.name.empty() || b.name[0] == '*' || b.name[0] == '$') continue;
    lines.push_back("BLOCK\t" + b.name + "\t" + pt(b.base));
    owners.emplace_back(b.name, b.handle);
  }
  for (const auto& [owner, handle] : owners) {
    for (const pltest::Entity& e : pltest::entitiesOf(dwg, handle)) {
      // The markers that open and close a block are no content, and the listing has no lines for
      // them.
      if (e.header.enttype == AD_ENT_BLOCK || e.header.enttype == AD_ENT_ENDBLK) continue;
      lines.push_back("ENT\t" + owner + "\t" + e.header.dxfname + "\t" + e.header.entlayer + "\t" +
                      std::to_string(e.header.entcolor) + "\t" + values(e) + "\t" +
                      xdataOf(dwg, e));
    }
  }
  return lines;
}

// A file that cannot be opened gives no lines, which the caller has to check. Binary mode keeps a
// carriage return, if there is one, as part of the line.
std::vector<std::string> linesOf(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The parameter is the fixture's name without extension, release first and form last. The tests
// take the paths and also the expected release and form from it.
class EzdxfDrawing : public ::testing::TestWithParam<const char*> {};

TEST_P(EzdxfDrawing, ReadsBackWhatWasWritten) {
  const std::string base = fixtureFolder() + "/" + GetParam();
  pltest::Drawing dwg(adDrawingLoad((base + ".dxf").c_str()));
  ASSERT_TRUE(dwg) << adErrorText(adLastError());
  EXPECT_EQ(adDrawingIsBinary(dwg.get()),
            std::string(GetParam()).find("_bin") != std::string::npos);
  const std::vector<std::string> expected = linesOf(base + ".txt");
  // Without this, a missing listing would show up as a long difference instead of its cause.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(kitListing(dwg.get()), expected);
}

TEST_P(EzdxfDrawing, SpaceBlocksComeLastAndEveryRecordHasAHandle) {
  pltest::Drawing dwg(adDrawingLoad((fixtureFolder() + "/" + GetParam() + ".dxf").c_str()));
  ASSERT_TRUE(dwg) << adErrorText(adLastError());
  const std::vector<adBlkhdr> blocks = pltest::blockHeaders(dwg.get());
  // The two spaces and at least one other block. The index size() - 2 below would wrap around on a
  // shorter list.
  ASSERT_GE(blocks.size(), 3u);
  EXPECT_EQ(blocks[blocks.size() - 2].handle, adIsSpaceBlock(dwg.get(), 0));
  EXPECT_EQ(blocks.back().handle, adIsSpaceBlock(dwg.get(), 1));
  std::set<adHandle> handles;
  for (const adBlkhdr& b : blocks) {
    // insert().second is false for a handle already in the set. Blocks and entities go into the
    // same set, so a block and an entity may not share a handle either.
    EXPECT_TRUE(handles.insert(b.handle).second) << b.name;
    for (const pltest::Entity& e : pltest::entitiesOf(dwg.get(), b.handle)) {
      EXPECT_TRUE(handles.insert(e.header.enthandle).second) << e.header.dxfname;
      EXPECT_NE(e.header.entlayerobjhandle, 0u);
    }
  }
  adHeader header;
  ASSERT_TRUE(adHeaderCopyOut(dwg.get(), &header));
  // The first six characters are the release: "AC1018_bin" gives "AC1018".
  EXPECT_EQ(header.acadver, std::string(GetParam()).substr(0, 6));
  EXPECT_NE(header.clayer, 0u);
}

// A name added here needs a drawing and a listing of that name from the script.
INSTANTIATE_TEST_SUITE_P(DxfReleases, EzdxfDrawing,
                         ::testing::Values("AC1009_asc", "AC1009_bin", "AC1015_asc", "AC1015_bin",
                                           "AC1018_asc", "AC1018_bin", "AC1021_asc", "AC1021_bin",
                                           "AC1024_asc", "AC1024_bin", "AC1027_asc", "AC1027_bin",
                                           "AC1032_asc", "AC1032_bin"));

}  // namespace
