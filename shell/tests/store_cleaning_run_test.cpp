// File > Options > Delete > Sub-Drawing and File > Options > Clean in the
// running program, headless. The run saves three sub-drawings (ONE, TWO,
// THREE with 1, 2 and 3 lines) into HOUSE.DTA, rewrites ONE with 4 lines
// (its old chain leaves a tail), removes TWO through the Delete menu, then
// cleans the store into CLEAN.DTA through the Clean menu, every question
// answered in its dialog. The new store's chains follow one another from
// record 37 and every entry opens with its lines; the removed one is gone.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/text_window.h"
#include "console/prompt_line.h"
#include "console/drawing_counts.h"
#include "console/prompt_form.h"
#include "database/clear_drawing.h"
#include "database/parts_files.h"
#include "database/parts_lists.h"
#include "database/parts_records.h"
#include "database/records.h"
#include "database/entity_class.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "database/thumbnail_index.h"
#include "files/drawing_entities.h"
#include "files/drawing_names.h"
#include "files/drawing_save.h"
#include "gui/application_dialogs.h"
#include "gui/dialog_script.h"
#include "gui/dlg_table.h"
#include "gui/drawing_test_input.h"
#include "links/link_drawing_open.h"
#include "shell/tests/program_run.h"
#include "shell/tests/run_when.h"
#include "shell/tests/sub_drawing_save.h"
#include "symbols/symbol_file_compaction.h"
#include "symbols/symbol_files.h"
#include "symbols/symbol_record_store.h"
#include "symbols/tests/symbol_image_makers.h"

namespace {

using frametest::report;
using ::testing::ExitedWithCode;
namespace pf = yv::prompt_form;

constexpr int kCleanCommand = 118, kDeleteSubDrawing = 119, kExitCommand = 185;

std::string& folder() {
  static std::string f;
  return f;
}
std::string house() { return folder() + "/HOUSE.DTA"; }
std::string cleaned() { return folder() + "/CLEAN.DTA"; }

int liveLines() { return Drawing_Counts.inUse(yv::kLineClass); }

using frametest::drawLines;

// Saves the drawing into the entry of the existing store; 0 when saved.
int saveInto(const std::string& path, const char* entry) {
  constexpr int kExisting = 1, kWholeSave = 1;
  Store_File_State.writeIntent = 1;
  int status = 0;
  Open_Store(yv::fixedField(path, yv::store::kPathChars), kExisting, status);
  if (status != 0) return status;
  Current_Drawing_Names.nameInStore.set(entry);
  int mode = kWholeSave, keep = yv::save::kSameEntry, err = 0;
  Save_Drawing(mode, keep, err);
  if (yv::store::storeOpen()) Close_Store(err == 0 ? 1 : -1);
  return err;
}

// The lines of the entry of the store as it opens; -1 when it does not.
int linesOf(const std::string& store, const char* entry) {
  int status = 0;
  Clear_Drawing(yv::clear::kFull);
  const std::string stem = store.substr(0, store.size() - 4);
  Open_Link_Drawing(stem + "|" + entry, status, Link_Origin::user);
  return status == 0 ? liveLines() : -1;
}

void leave() {
  yv::test::clearDialogScript();
  yv::test::answerDialogBox(yv::app_dialogs::kLeaveId);
  yv::test::postMenuCommand(kExitCommand);
}

bool answered() { return yv::test::dialogStepsLeft() == 0; }

// Header words 1..3 of the store's parts library: the part lists' starts.
std::string partListsOf(const std::string& store) {
  std::string name = yv::fixedField(store, yv::store::kPathChars);
  int failed = 0;
  Open_Parts_Library(name, 0, 0, failed);
  if (failed != 0) return "none";
  const auto& h = Parts_Library_File.header;
  Close_Unit(Parts_Library_File.unit);
  return std::to_string(h[0]) + "," + std::to_string(h[1]) + "," + std::to_string(h[2]);
}

// A library whose entries 1..3 each seem to hold a part list.
void writePartLists(const std::string& store) {
  std::string name = yv::fixedField(store, yv::store::kPathChars);
  int failed = 0;
  Open_Parts_Library(name, 0, 2, failed);
  Open_Parts_Library(name, 0, 2, failed);
  for (int w = 0; w < 3; ++w) Parts_Library_File.header[static_cast<std::size_t>(w)] = 7 + w;
  yv::parts::writeLibraryHeader(failed);
}

void clean() {
  yv::test::runWhenIdle([] {
    report("deleted steps", yv::test::dialogStepsLeft());
    report("two after delete", linesOf(house(), "TWO"));
    report("part lists after delete", partListsOf(house()));
    Clear_Drawing(yv::clear::kFull);
    yv::test::chooseInDialog(1);           // a drawing store
    yv::test::answerInDialog(house());     // the source
    yv::test::answerInDialog(cleaned());   // the target
    yv::test::clickInDialog(kDlgOkId);     // no sorting
    yv::test::clickInDialog(pf::kCancel);  // only the companions follow
    yv::test::clickInDialog(pf::kNo);      // no other file
    yv::test::postMenuCommand(kCleanCommand);
    frametest::runWhen(answered, [] {
      yv::test::runWhenIdle([] {
        report("clean steps", yv::test::dialogStepsLeft());
        std::string said;
        for (const std::string& line : yv::shownMessageLines()) said += line + "/";
        report("said", said);
        report("one", linesOf(cleaned(), "ONE"));
        report("two", linesOf(cleaned(), "TWO"));
        report("three", linesOf(cleaned(), "THREE"));
        leave();
      });
    });
  });
}

// File > Options > Delete > Sub-Drawing on the store: its second entry.
void deleteSecondEntry() {
  yv::test::answerInDialog(house());  // the store
  yv::test::clickInDialog(pf::kOk);   // write into it
  yv::test::chooseInDialog(2);        // the second entry
  yv::test::clickInDialog(pf::kOk);   // write into this file
  yv::test::clickInDialog(pf::kOk);   // sure
  yv::test::chooseInDialog(0);        // no more
  yv::test::postMenuCommand(kDeleteSubDrawing);
}

// File > Options > Clean of the store into the target, unsorted, answered
// no: each sub-drawing is reopened and saved back unasked.
void cleanAndReloadEach() {
  yv::test::chooseInDialog(1);          // a drawing store
  yv::test::answerInDialog(house());    // the source
  yv::test::answerInDialog(cleaned());  // the target
  yv::test::clickInDialog(kDlgOkId);    // no sorting
  yv::test::clickInDialog(pf::kNo);     // no options: reload and save each
  yv::test::clickInDialog(pf::kNo);     // no other file
  yv::test::postMenuCommand(kCleanCommand);
}

void fillRemoveAndClean() {
  yv::test::runWhenIdle([] {
    drawLines(1);
    int failed = frametest::saveIntoNewStore(house(), "ONE");
    drawLines(2);
    failed += saveInto(house(), "TWO");
    drawLines(3);
    failed += saveInto(house(), "THREE");
    drawLines(4);
    failed += saveInto(house(), "ONE");
    report("saved", failed);
    writePartLists(house());
    report("part lists before delete", partListsOf(house()));
    Clear_Drawing(yv::clear::kFull);
    deleteSecondEntry();  // TWO
    frametest::runWhen(answered, clean);
  });
}

// Answered no, the cleaning reopens every sub-drawing of the new store
// and saves it back there.
void cleanAndReload() {
  yv::test::runWhenIdle([] {
    drawLines(2);
    int failed = frametest::saveIntoNewStore(house(), "ONE");
    drawLines(3);
    failed += saveInto(house(), "TWO");
    report("saved", failed);
    Clear_Drawing(yv::clear::kFull);
    cleanAndReloadEach();
    frametest::runWhen(answered, [] {
      yv::test::runWhenIdle([] {
        report("clean steps", yv::test::dialogStepsLeft());
        report("one", linesOf(cleaned(), "ONE"));
        report("two", linesOf(cleaned(), "TWO"));
        leave();
      });
    });
  });
}

std::string font() { return folder() + "/FONT.SYM"; }
std::string packed() { return folder() + "/PACKED.SYM"; }

// Choice 2 of the Clean menu: the symbol file with dead words is compacted
// into PACKED.SYM.
void cleanSymbolFile() {
  yv::test::runWhenIdle([] {
    yv::test::chooseInDialog(2);         // a symbol file
    yv::test::answerInDialog(font());    // the source
    yv::test::answerInDialog(packed());  // the target
    yv::test::clickInDialog(pf::kNo);    // no other file
    yv::test::postMenuCommand(kCleanCommand);
    frametest::runWhen(answered, [] {
      yv::test::runWhenIdle([] {
        report("clean steps", yv::test::dialogStepsLeft());
        std::string said;
        for (const std::string& line : yv::textWindowLines()) said += line + "/";
        report("said", said);
        leave();
      });
    });
  });
}

std::int32_t wordOf(const std::string& file, int record, int word) {
  std::ifstream in(file, std::ios::binary);
  in.seekg((record - 1) * 512 + (word - 1) * 4);
  unsigned char b[4] = {};
  in.read(reinterpret_cast<char*>(b), 4);
  return static_cast<std::int32_t>((std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) |
                                   (std::uint32_t{b[2]} << 8) | b[3]);
}

// A store whose sub-drawings use parts: WALL (entry 1), ROOF (2) and DOOR
// (3), each with a "??" symbol of its own part, saved so that the parts go
// into HOUSE.PTA, and a picture block of each in HOUSE.TTA. ROOF is removed
// through the Delete menu, then the store is cleaned in name order: DOOR
// becomes entry 1 and WALL entry 2, and the library and thumbnails follow.
struct Part_Entry {
  const char* entry;
  const char* part;
  int lines;
};
constexpr Part_Entry kPartEntries[] = {
    {"WALL", "WALLP", 1}, {"ROOF", "ROOFP", 2}, {"DOOR", "DOORP", 3}};
constexpr int kPartRecords = 2;
constexpr int kTextCode = 1 << 16;

// Part file of two records whose words tell the part and the place apart.
std::string writePartFile(int part) {
  const std::string file = folder() + "/" + kPartEntries[part].part + ".DF3";
  std::ofstream out(file, std::ios::binary);
  for (int k = 1; k <= kPartRecords; ++k) {
    yv::parts::Record r{};
    for (int i = 0; i < 127; ++i) r[static_cast<std::size_t>(i)] = (part + 1) * 10000 + k * 100 + i;
    yv::parts::setChainLink(r, k < kPartRecords ? k + 1 : 0);
    out.write(reinterpret_cast<const char*>(r.data()), 512);
  }
  return file;
}

// A drawing of n lines and the symbol showing its part, as the user leaves
// it before the save.
void drawWithPart(int part) {
  drawLines(kPartEntries[part].lines);
  Add_Part_From_DF3(kPartEntries[part].part, writePartFile(part));
  int n = 0;
  Store_Symbol_Record(n, std::string("??") + kPartEntries[part].part, 20.0, 30.0, 0.0, 1.0, 5.0,
                      1.0, 0.0, 0.0, 0.0, -1, kTextCode, 1, 0);
}

// A picture block for every entry (block e for entry e, the index being
// block 0): the index written by the thumbnail writer, the blocks each
// marked with the entry.
int writeThumbnails(const std::string& store) {
  namespace th = yv::thumbnails;
  const std::string file = store.substr(0, store.size() - 4) + ".TTA";
  int error = 0;
  Open_Unit_Direct(th::kUnit, file, th::kBlockBytes, "UNFORMATTED", "UNKNOWN", "READWRITE", " ",
                   error);
  if (error != 0) return error;
  th::resetIndex();
  const int entries = static_cast<int>(std::size(kPartEntries));
  for (int e = 1; e <= entries; ++e) {
    int block[th::kIndexWords] = {};
    block[0] = e;
    int status = 0;
    Unit_Write_Direct(th::kUnit, e + 1, block, sizeof block, status);
    if (status != 0) return status;
    th::word(e + 1) = e;
  }
  th::word(th::kHighestWord) = entries;
  Thumbnail_File.name = yv::fixedField(file, 256);
  int failed = 0;
  th::writeIndex("the fixture", failed);
  return failed;
}

// "name:first-record-word" of each part in entry w's list of the store's
// library, "/" after each; "none" when the library does not open.
std::string partListOf(const std::string& store, int w) {
  std::string name = yv::fixedField(store, yv::store::kPathChars);
  int failed = 0;
  Open_Parts_Library(name, 0, 0, failed);
  if (failed != 0) return "none";
  auto& lib = Parts_Library_File;
  std::string list;
  if (lib.header[static_cast<std::size_t>(w - 1)] > 0) {
    yv::parts::List_Cursor at;
    yv::parts::Walk_Failure failure;
    while (yv::parts::nextLibraryEntry(lib, w, at, "", name, failure)) {
      yv::parts::Record first{};
      int st = 0;
      yv::parts::readRecord(lib.unit, yv::parts::slotFirst(lib.directory, at.slot), first, st);
      list += std::string(yv::trimmedRight(yv::parts::slotName(lib.directory, at.slot))) + ":" +
              std::to_string(st == 0 ? first[0] : -1) + "/";
    }
    if (failure.status != 0) list += "failed";
  }
  Close_Unit(lib.unit);
  return list;
}

// The first word of the working part of that name once the entry opened:
// the part's first record came back; -1 when the part is not there.
int workPartWord(const char* part) {
  const int first = Find_Work_Part(yv::parts::partName(part, true), 0);
  if (first == 0) return -1;
  yv::parts::Record r{};
  int st = 0;
  yv::parts::readRecord(Work_Parts_File.unit, first, r, st);
  return st == 0 ? r[0] : -1;
}

void reportCleanedPartStore() {
  for (int p : {0, 1, 2}) {
    const std::string e = kPartEntries[p].entry;
    report(e, linesOf(cleaned(), kPartEntries[p].entry));
    report(e + " part", workPartWord(kPartEntries[p].part));
  }
  for (int w = 1; w <= 3; ++w) report("list " + std::to_string(w), partListOf(cleaned(), w));
}

void cleanInNameOrder() {
  yv::test::runWhenIdle([] {
    report("after delete", linesOf(house(), "ROOF"));
    report("lists after delete", partListsOf(house()));
    Clear_Drawing(yv::clear::kFull);
    constexpr int kSortSubDrawings = 1;   // the sort form's first check box
    yv::test::chooseInDialog(1);          // a drawing store
    yv::test::answerInDialog(house());    // the source
    yv::test::answerInDialog(cleaned());  // the target
    yv::test::clickInDialog(kSortSubDrawings);
    yv::test::clickInDialog(kDlgOkId);
    yv::test::clickInDialog(pf::kCancel);  // only the companions follow
    yv::test::clickInDialog(pf::kNo);      // no other file
    yv::test::postMenuCommand(kCleanCommand);
    frametest::runWhen(answered, [] {
      yv::test::runWhenIdle([] {
        report("clean steps", yv::test::dialogStepsLeft());
        std::string said;
        for (const std::string& line : yv::shownMessageLines()) said += line + "/";
        report("said", said);
        reportCleanedPartStore();
        leave();
      });
    });
  });
}

void fillWithPartsRemoveAndClean() {
  yv::test::runWhenIdle([] {
    drawWithPart(0);
    int failed = frametest::saveIntoNewStore(house(), kPartEntries[0].entry);
    for (int p : {1, 2}) {
      drawWithPart(p);
      failed += saveInto(house(), kPartEntries[p].entry);
    }
    report("saved", failed);
    report("thumbnails", writeThumbnails(house()));
    for (int w = 1; w <= 3; ++w) report("old list " + std::to_string(w), partListOf(house(), w));
    Clear_Drawing(yv::clear::kFull);
    deleteSecondEntry();  // ROOF
    frametest::runWhen(answered, cleanInNameOrder);
  });
}

// Answered no, the cleaning reopens WALL and DOOR (entries 1 and 2 of a
// store with parts) from the new store and saves them back there: each
// keeps its part through the reopening and the save.
void reloadWithParts() {
  yv::test::runWhenIdle([] {
    drawWithPart(0);
    int failed = frametest::saveIntoNewStore(house(), kPartEntries[0].entry);
    drawWithPart(2);
    failed += saveInto(house(), kPartEntries[2].entry);
    report("saved", failed);
    Clear_Drawing(yv::clear::kFull);
    cleanAndReloadEach();
    frametest::runWhen(answered, [] {
      yv::test::runWhenIdle([] {
        report("clean steps", yv::test::dialogStepsLeft());
        for (int p : {0, 2}) {
          const std::string e = kPartEntries[p].entry;
          report(e, linesOf(cleaned(), kPartEntries[p].entry));
          report(e + " part", workPartWord(kPartEntries[p].part));
        }
        for (int w = 1; w <= 2; ++w) report("list " + std::to_string(w), partListOf(cleaned(), w));
        leave();
      });
    });
  });
}

// The first records of the store's entries, in the order given, follow one
// another from record 37, each chain linked record after record; the
// record after the last chain (the header's next free record) on success.
int compactChainsEnd(const std::string& file, std::initializer_list<int> entries) {
  int expect = yv::store::kNewStoreNextFree;
  for (int e : entries) {
    int r1 = wordOf(file, 1, e);
    if (r1 != expect) return -e;
    while (wordOf(file, r1, yv::store::kLinkWord) > 0) {
      if (wordOf(file, r1, yv::store::kLinkWord) != r1 + 1) return -e;
      ++r1;
    }
    expect = r1 + 1;
  }
  return expect;
}

class StoreCleaningRun : public frametest::ProgramRunBase {};

TEST_F(StoreCleaningRun, CleaningInNameOrderRenumbersThePartListsAndPicturesAlong) {
  std::filesystem::create_directories(work());
  folder() = work();
  EXPECT_EXIT(run({"yorvane"}, fillWithPartsRemoveAndClean), ExitedWithCode(0), "");
  auto r = reported();
  ASSERT_EQ(r["saved"], "0") << "the fixture store was not written";
  ASSERT_EQ(r["thumbnails"], "0") << "the fixture thumbnails were not written";
  // Each save filed its own part, under its own entry.
  EXPECT_EQ(r["old list 1"], "WALLP:10100/");
  EXPECT_EQ(r["old list 2"], "ROOFP:20100/");
  EXPECT_EQ(r["old list 3"], "DOORP:30100/");
  EXPECT_EQ(r["after delete"], "-1");
  EXPECT_EQ(r["clean steps"], "0");
  // DOOR and WALL open from their new entries with their lines and parts.
  EXPECT_EQ(r["DOOR"], "3");
  EXPECT_EQ(r["DOOR part"], "30100");
  EXPECT_EQ(r["WALL"], "1");
  EXPECT_EQ(r["WALL part"], "10100");
  EXPECT_EQ(r["ROOF"], "-1");
  EXPECT_EQ(r["ROOF part"], "-1");
  // The library lists the same entries as the store, renumbered along.
  EXPECT_EQ(r["list 1"], "DOORP:30100/");
  EXPECT_EQ(r["list 2"], "WALLP:10100/");
  EXPECT_EQ(r["list 3"], "");
  const std::string file = cleaned();
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(compactChainsEnd(file, {1, 2}), wordOf(file, 1, yv::store::kHdrNextFree));
  EXPECT_EQ(static_cast<int>(std::filesystem::file_size(file)),
            (wordOf(file, 1, yv::store::kHdrNextFree) - 1) * 512);
  EXPECT_EQ(wordOf(file, 1, 3), 0) << "no third entry";
  // The pictures: DOOR's block (3) under entry 1, WALL's (1) under entry
  // 2; no live picture beyond the store's entries.
  const std::string pictures = work() + "/CLEAN.TTA";
  ASSERT_TRUE(std::filesystem::exists(pictures)) << r["said"];
  std::ifstream in(pictures, std::ios::binary);
  std::array<std::int32_t, yv::thumbnails::kIndexWords> index{};
  in.read(reinterpret_cast<char*>(index.data()), sizeof index);
  EXPECT_EQ(index[1], 3);
  EXPECT_EQ(index[2], 1);
  for (int e = 3; e <= yv::thumbnails::kEntries; ++e)
    EXPECT_LE(index[static_cast<std::size_t>(e)], 0) << e;
}

TEST_F(StoreCleaningRun, DeleteThenCleanLeavesACompactStoreWhoseEntriesOpen) {
  std::filesystem::create_directories(work());
  folder() = work();
  EXPECT_EXIT(run({"yorvane"}, fillRemoveAndClean), ExitedWithCode(0), "");
  auto r = reported();
  ASSERT_EQ(r["saved"], "0") << "the fixture store was not written";
  EXPECT_EQ(r["deleted steps"], "0");
  EXPECT_EQ(r["two after delete"], "-1") << "the removed entry no longer opens";
  EXPECT_EQ(r["part lists before delete"], "7,8,9");
  EXPECT_EQ(r["part lists after delete"], "7,0,9") << "the removed entry's part list is dropped";
  EXPECT_EQ(r["clean steps"], "0");
  // The report names the new store.
  EXPECT_NE(r["said"].find("Cleaned store:"), std::string::npos) << r["said"];
  EXPECT_NE(r["said"].find("CLEAN.DTA"), std::string::npos) << r["said"];
  EXPECT_EQ(r["one"], "4");
  EXPECT_EQ(r["two"], "-1");
  EXPECT_EQ(r["three"], "3");
  // The chains of the new store: from record 37, each one after the other,
  // and the file ends with the last of them.
  const std::string file = work() + "/CLEAN.DTA";
  ASSERT_TRUE(std::filesystem::exists(file));
  const int next = wordOf(file, 1, yv::store::kHdrNextFree);
  EXPECT_EQ(static_cast<int>(std::filesystem::file_size(file)), (next - 1) * 512);
  EXPECT_EQ(wordOf(file, 1, yv::store::kHdrIndexBlock2), yv::store::kNewIndexBlock2);
  int expect = yv::store::kNewStoreNextFree;
  for (int e : {1, 3}) {
    int r1 = wordOf(file, 1, e);
    EXPECT_EQ(r1, expect) << "entry " << e;
    while (wordOf(file, r1, yv::store::kLinkWord) > 0) {
      EXPECT_EQ(wordOf(file, r1, yv::store::kLinkWord), r1 + 1);
      ++r1;
    }
    expect = r1 + 1;
  }
  EXPECT_EQ(wordOf(file, 1, 2), 0) << "the removed entry is a never-used one";
  EXPECT_EQ(expect, next);
  EXPECT_LT(std::filesystem::file_size(file), std::filesystem::file_size(work() + "/HOUSE.DTA"));
}

TEST_F(StoreCleaningRun, AnsweredNoEverySubDrawingIsReopenedAndSavedBack) {
  std::filesystem::create_directories(work());
  folder() = work();
  EXPECT_EXIT(run({"yorvane"}, cleanAndReload), ExitedWithCode(0), "");
  auto r = reported();
  ASSERT_EQ(r["saved"], "0") << "the fixture store was not written";
  EXPECT_EQ(r["clean steps"], "0");
  EXPECT_EQ(r["one"], "2");
  EXPECT_EQ(r["two"], "3");
}

TEST_F(StoreCleaningRun, ASymbolFileIsCompactedAndEverySymbolKeepsItsWords) {
  std::filesystem::create_directories(work());
  folder() = work();
  auto source = std::make_unique<Symbol_File_Image_Record>();
  yv::test::fillImageWithGaps(*source);
  {
    const std::vector<unsigned char> bytes = yv::wordRecordSymbolFile(*source);
    std::ofstream out(font(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }
  EXPECT_EXIT(run({"yorvane"}, cleanSymbolFile), ExitedWithCode(0), "");
  auto r = reported();
  EXPECT_EQ(r["clean steps"], "0");
  EXPECT_NE(r["said"].find("Symbol file copied"), std::string::npos) << r["said"];
  std::ifstream in(packed(), std::ios::binary);
  const std::vector<unsigned char> written{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
  auto back = std::make_unique<Symbol_File_Image_Record>();
  ASSERT_EQ(yv::readSymbolFile(written, *back), yv::SymbolFileFault::None);
  EXPECT_TRUE(yv::isWordRecordSymbolFile(written));
  EXPECT_EQ(back->count, yv::symfile::kEmptyCount + 7) << "the dead words are gone";
  for (int s = 1; s <= yv::symfile::kSymbols; ++s)
    EXPECT_EQ(yv::symbolDefinitionWords(*back, s), yv::symbolDefinitionWords(*source, s)) << s;
}

TEST_F(StoreCleaningRun, ReloadedSubDrawingsKeepTheirPartsInTheNewStore) {
  std::filesystem::create_directories(work());
  folder() = work();
  EXPECT_EXIT(run({"yorvane"}, reloadWithParts), ExitedWithCode(0), "");
  auto r = reported();
  ASSERT_EQ(r["saved"], "0") << "the fixture store was not written";
  EXPECT_EQ(r["clean steps"], "0");
  EXPECT_EQ(r["WALL"], "1");
  EXPECT_EQ(r["WALL part"], "10100");
  EXPECT_EQ(r["DOOR"], "3");
  EXPECT_EQ(r["DOOR part"], "30100");
  EXPECT_EQ(r["list 1"], "WALLP:10100/");
  EXPECT_EQ(r["list 2"], "DOORP:30100/");
}

}  // namespace
