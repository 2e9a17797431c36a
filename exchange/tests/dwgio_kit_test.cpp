// The kit reading drawings through the program's file and memory layer:
// an ASCII DXF through the streams, a binary one through the block cache,
// the file buffer from the memory hooks; the drawing the same as the kit
// reads by itself.
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "exchange/dwg_kit_frame.h"
#include "exchange/dwgio.h"
#include "exchange/tests/import_fixture.h"

namespace {

// What a drawing holds, as far as these tests compare it.
struct Drawing_Summary {
  std::string acadver;
  std::vector<std::string> layers;
  std::vector<std::string> modelEntities;  // DXF names and layers, in order
  bool binary = false;
  bool operator==(const Drawing_Summary&) const = default;
};

Drawing_Summary summaryOf(adDrawing* dwg) {
  Drawing_Summary s;
  s.acadver = adDrawingAcadver(dwg);
  s.binary = adDrawingIsBinary(dwg);
  adLayerRewind(dwg);
  adTableRecord layer;
  while (adLayerNext(dwg, &layer))
    s.layers.push_back(layer.name + "/" + std::to_string(layer.color));
  adBlkhdr block;
  if (!adSeekBlockheader(dwg, adIsSpaceBlock(dwg, 1), &block)) return s;
  adEntList* list = adBlkhdrEntList(dwg, &block);
  if (!list || !adEntListRewind(list)) return s;
  adenhd header;
  adEntityRecord record;
  while (adEntListNext(list, &header, &record)) {
    s.modelEntities.push_back(header.dxfname + "@" + header.entlayer);
  }
  return s;
}

// Calls of the hooks that show which road a load took.
struct Hook_Calls {
  int fopen = 0, bopen = 0, malloc = 0, free = 0;
};
Hook_Calls& calls() {
  static Hook_Calls c;
  return c;
}

// The program's table with the opens and the memory counted.
const adFileHooks* countingHooks() {
  static const adFileHooks table = [] {
    adFileHooks t = *dwgio_file_hooks();
    t.fopen = [](const char* name, const char* mode) {
      ++calls().fopen;
      return dwgio_file_hooks()->fopen(name, mode);
    };
    t.bopen = [](const char* name) {
      ++calls().bopen;
      return dwgio_file_hooks()->bopen(name);
    };
    t.malloc = [](std::size_t size) {
      ++calls().malloc;
      return dwgio_file_hooks()->malloc(size);
    };
    t.free = [](void* block) {
      ++calls().free;
      return dwgio_file_hooks()->free(block);
    };
    return t;
  }();
  return &table;
}

class DwgioKit : public yv::test::ImportTest {
 protected:
  void SetUp() override {
    ImportTest::SetUp();
    calls() = {};
  }
  void TearDown() override {
    adSetFileHooks(nullptr);
    dwg_kit_stop();
    ImportTest::TearDown();
  }
  // Debian's ezdxf (by Debian's own python3) writes the drawing of the
  // tests as name_asc.dxf and name_bin.dxf; lines makes it span many blocks.
  bool writeDrawing(const std::string& name, int lines) const {
    const std::string script =
        "import ezdxf, sys\n"
        "doc = ezdxf.new(sys.argv[3])\n"
        "for i, c in ((1, 3), (2, 5), (3, 1)):\n"
        "    doc.layers.add('L%d' % i, color=c)\n"
        "msp = doc.modelspace()\n"
        "for i in range(int(sys.argv[2])):\n"
        "    msp.add_line((i, 0), (i, 1), dxfattribs={'layer': 'L%d' % (i % 3 + 1)})\n"
        "msp.add_circle((0, 0), 2.5, dxfattribs={'layer': 'L2'})\n"
        "msp.add_text('hooks', dxfattribs={'layer': 'L3'})\n"
        "doc.saveas(sys.argv[1] + '_asc.dxf')\n"
        "doc.saveas(sys.argv[1] + '_bin.dxf', fmt='bin')\n";
    const std::string scriptPath = writeFile("drawing.py", script);
    const std::string command = "/usr/bin/python3 " + scriptPath + " " + (folder_ / name).string() +
                                " " + std::to_string(lines) + " R2000 >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
  }
  std::string path(const std::string& name) const { return (folder_ / name).string(); }
  // The drawing's summary as the kit loads it with the table given (null:
  // none); the acadver "none" when no drawing came.
  static Drawing_Summary load(const std::string& file, const adFileHooks* hooks) {
    adSetFileHooks(hooks);
    adDrawing* dwg = adDrawingLoad(file.c_str());
    adSetFileHooks(nullptr);
    if (!dwg) return {"none", {}, {}, false};
    Drawing_Summary s = summaryOf(dwg);
    adCloseFile(dwg);
    return s;
  }
};

TEST_F(DwgioKit, TheTableHoldsEveryHook) {
  const adFileHooks& h = *dwgio_file_hooks();
  const void* hooks[] = {
      reinterpret_cast<const void*>(h.fopen),     reinterpret_cast<const void*>(h.fclose),
      reinterpret_cast<const void*>(h.fputs),     reinterpret_cast<const void*>(h.fread),
      reinterpret_cast<const void*>(h.fwrite),    reinterpret_cast<const void*>(h.fseek),
      reinterpret_cast<const void*>(h.ftell),     reinterpret_cast<const void*>(h.filelength),
      reinterpret_cast<const void*>(h.access),    reinterpret_cast<const void*>(h.atof),
      reinterpret_cast<const void*>(h.bopen),     reinterpret_cast<const void*>(h.bclose),
      reinterpret_cast<const void*>(h.bgetc),     reinterpret_cast<const void*>(h.bungetc),
      reinterpret_cast<const void*>(h.bgets),     reinterpret_cast<const void*>(h.bread),
      reinterpret_cast<const void*>(h.bseek),     reinterpret_cast<const void*>(h.btell),
      reinterpret_cast<const void*>(h.beof),      reinterpret_cast<const void*>(h.malloc),
      reinterpret_cast<const void*>(h.malloc_b),  reinterpret_cast<const void*>(h.free),
      reinterpret_cast<const void*>(h.free_b),    reinterpret_cast<const void*>(h.memmove),
      reinterpret_cast<const void*>(h.memmove_b), reinterpret_cast<const void*>(h.mem_init),
      reinterpret_cast<const void*>(h.mem_term)};
  static_assert(sizeof hooks / sizeof hooks[0] * sizeof(void*) == sizeof(adFileHooks));
  for (std::size_t i = 0; i < std::size(hooks); ++i) EXPECT_NE(hooks[i], nullptr) << i;
}

TEST_F(DwgioKit, StartForTheImportInstallsTheTableAndStopTakesItAway) {
  ASSERT_EQ(dwg_kit_start(0), 0);
  EXPECT_EQ(adFileHooksInstalled(), dwgio_file_hooks());
  dwg_kit_stop();
  EXPECT_EQ(adFileHooksInstalled(), nullptr);
  ASSERT_EQ(dwg_kit_start(1), 0);  // the export's new drawing reads no file
  EXPECT_EQ(adFileHooksInstalled(), nullptr);
}

TEST_F(DwgioKit, DrawingsReadThroughTheHooksAreTheSame) {
  // A small drawing within a block or two, and one of many blocks, more
  // than the cache holds.
  struct Case {
    const char* name;
    int lines;
  } cases[] = {{"small", 4}, {"large", 3000}};
  if (!writeDrawing(cases[0].name, cases[0].lines) || !writeDrawing(cases[1].name, cases[1].lines))
    GTEST_SKIP() << "python3-ezdxf is not installed (scripts/deps)";
  for (const Case& c : cases) {
    for (const char* format : {"_asc.dxf", "_bin.dxf"}) {
      const std::string file = path(std::string(c.name) + format);
      SCOPED_TRACE(file);
      const bool binary = std::string(format) == "_bin.dxf";
      if (c.lines > 1000) {
        EXPECT_GT(std::filesystem::file_size(file), 9u * kBlockSize);  // more than the cache holds
      }
      const Drawing_Summary plain = load(file, nullptr);
      calls() = {};
      const Drawing_Summary hooked = load(file, countingHooks());
      EXPECT_EQ(plain.acadver, "AC1015");
      EXPECT_EQ(plain.binary, binary);
      for (const char* layer : {"0/7", "L1/3", "L2/5", "L3/1"})
        EXPECT_NE(std::find(plain.layers.begin(), plain.layers.end(), layer), plain.layers.end())
            << layer;
      EXPECT_EQ(plain.modelEntities.size(), static_cast<std::size_t>(c.lines + 2));
      EXPECT_TRUE(hooked == plain);
      // The road taken: the stream first (to tell binary from text), the
      // block cache for a binary file, one file buffer given back.
      EXPECT_EQ(calls().fopen, 1);
      EXPECT_EQ(calls().bopen, binary ? 1 : 0);
      EXPECT_EQ(calls().malloc, 1);
      EXPECT_EQ(calls().free, 1);
    }
  }
}

TEST_F(DwgioKit, FilesThatGiveNoDrawingFailAsWithoutTheHooks) {
  const std::string fifo = path("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string sentinel("AutoCAD Binary DXF\r\n\x1a\0", 22);
  struct Case {
    std::string file;
    int error;  // 0: whichever the kit gives
  } cases[] = {
      {path("missing.dxf"), AD_ERR_OPEN},
      {writeFile("empty.dxf", ""), AD_ERR_EMPTY},
      {fifo, AD_ERR_OPEN},  // refused at once
      {folder_.string(), AD_ERR_OPEN},
      {writeFile("cut.dxf", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n"), AD_ERR_CUT},
      {writeFile("sentinel.dxf", sentinel), 0},
      {writeFile("cut_bin.dxf", sentinel + std::string("\0\0SECTION\0\x02", 11)), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(load(c.file, nullptr).acadver, "none");
    const int plainError = adLastError();
    if (c.error != 0) { EXPECT_EQ(plainError, c.error); }
    EXPECT_EQ(load(c.file, dwgio_file_hooks()).acadver, "none");
    EXPECT_EQ(adLastError(), plainError);
  }
}

}  // namespace
