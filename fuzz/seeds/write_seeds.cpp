// Writes the first inputs of every fuzz target's corpus with the program's
// own writers: a drawing saved in both layouts, a composed drawing, pictures,
// profiles, prompt files, word-record and BSF files, toolbox files. Each test
// writes one target's seeds into $YV_FUZZ_SEEDS/<target>/ (default: the kept
// corpus of the source tree).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/bsf_records.h"
#include "base/fixed_text.h"
#include "base/word_records.h"
#include "console/message_codec.h"
#include "editor_exchange/exchange_record.h"
#include "editor_exchange/startup_record.h"
#include "console/prompt_form.h"
#include "files/colour_table_lines.h"
#include "files/composed_drawing.h"
#include "files/tests/backup_fixture.h"
#include "files/tests/chain_words.h"
#include "files/tests/composition_fixture.h"
#include "files/tests/drawing_fixture.h"
#include "files/tests/file_group_call.h"
#include "gui/dialog_script.h"
#include "geometry/tests/tx3_text.h"
#include "graphics/tests/jpeg_writer.h"
#include "gui/tiff_pictures.h"
#include "output/image_settings.h"
#include "output/image_writing.h"
#include "platform/gdi/dib.h"
#include "symbols/editor_block_records.h"
#include "platform/profile.h"
#include "platform/tests/truetype_builder.h"
#include "links/association_file.h"
#include "platform/ipc/dde_frames.h"
#include "tools/kirnasm/kirn_assembler.h"
#include "viewer/tests/image_files.h"
#include "viewer/tests/threeds_chunks.h"
#include "viewer/tests/viewer_test_support.h"

namespace {

namespace fs = std::filesystem;

// An unset YV_FUZZ_SEEDS and an empty one both fall back to the compiled-in corpus folder. The
// folder is made on each call, so a caller can append a file name at once. create_directories
// accepts a folder that exists and throws when it cannot make one, which ends the calling test as
// failed.
std::string seedFolder(const std::string& target) {
  const char* root = std::getenv("YV_FUZZ_SEEDS");
  const fs::path folder = fs::path(root && *root ? root : YV_FUZZ_CORPUS) / target;
  fs::create_directories(folder);
  return folder.string();
}

// The stream opens in binary mode and truncates, so a second run replaces a seed instead of adding
// to it, and carriage returns, control characters and zero bytes arrive in the file exactly as
// they stand in the string.
void writeSeed(const std::string& target, const std::string& name, const std::string& bytes) {
  std::ofstream(seedFolder(target) + "/" + name, std::ios::binary) << bytes;
}

// Reads the raw bytes, zero bytes and line ends included. A file that cannot be opened gives an
// empty string, not an error.
std::string bytesOf(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void copySeed(const std::string& target, const std::string& name, const std::string& file) {
  writeSeed(target, name, bytesOf(file));
}

// ---- drawing stores, saved by the drawing writers into entry FUZZ

class DrawingSeeds : public yv::test::drawing_fixture::DrawingChain {
 protected:
  // Saves the drawing into a new store and keeps the store as a seed.
  void keep(const std::string& target, const std::string& name, bool full) {
    // A new store for each call means the seed holds the one entry FUZZ and nothing of an earlier
    // layout.
    makeStore(path("D.DTA"));
    save("FUZZ", full);
    // The copy below reads the file by its path, so a store that save left open has to be closed
    // first.
    if (Store_File_State.openFlag != 0) Close_Store(1);
    copySeed(target, name, path("D.DTA"));
  }
};

// The order matters: the drawing is empty until buildDrawing fills it, so the three empty seeds
// must be kept before that call. The full layout serves two targets, the compact one a single
// target.
TEST_F(DrawingSeeds, BothLayoutsOfAnEmptyDrawingAndOfOneWithEveryEntityKind) {
  keep("store_full", "empty.dta", true);
  keep("merge_drawing", "empty.dta", true);
  keep("store_compact", "empty.dta", false);
  yv::test::drawing_fixture::buildDrawing();
  keep("store_full", "every_kind.dta", true);
  keep("merge_drawing", "every_kind.dta", true);
  keep("store_compact", "every_kind.dta", false);
}

// A drawing whose chain holds counts that do not fit: a symbol-file count
// beyond the table and a layer count beyond the layers.
TEST_F(DrawingSeeds, MergedDrawingsWithCountsThatDoNotFit) {
  yv::test::drawing_fixture::buildDrawing();
  makeStore(path("D.DTA"));
  save("FUZZ", true);
  if (Store_File_State.openFlag != 0) Close_Store(1);
  // The number returned here is the record where the entry's chain begins; the patching below
  // counts its records from it.
  const int first = positionAtEntry(path("D.DTA"), "FUZZ");
  std::vector<int> words;
  // The chain's length is not asked for: words are taken until a read fails, and the word of that
  // failed read is dropped.
  for (int w = 0;;) {
    Read_Store_Word(w);
    if (yv::store::chainReadFailed()) break;
    words.push_back(w);
  }
  // The store is closed before putFileWord changes words in the file by path.
  Close_Store(-1);
  // Zero stands for "not found". The search looks for the first word of one layer name with the
  // first word of the next name 16 words later, and takes the word just before the first name as
  // the layer count. It starts at 1 so that j - 1 exists, and the bound keeps j + 16 inside the
  // words read.
  std::size_t layers = 0;
  for (std::size_t j = 1; j + 16 < words.size() && layers == 0; ++j)
    if (words[j] == yv::store::textWord("BASI") && words[j + 16] == yv::store::textWord("WALL"))
      layers = j - 1;
  // Without this check a failed search would patch word 0 of the chain instead of the layer count.
  ASSERT_GT(layers, 0u);
  // Turns an index into the chain into a place in the file: the quotient picks the record, the
  // remainder plus one the word in it, as words of a record count from 1. Index kDataWords, for
  // example, is word 1 of record first + 1. This holds only while the entry's records lie one
  // after the other.
  const auto put = [&](std::size_t k, std::int32_t v) {
    putFileWord(path("D.DTA"), first + static_cast<int>(k / yv::store::kDataWords),
                static_cast<int>(k % yv::store::kDataWords) + 1, v);
  };
  constexpr std::size_t kSymbolFileCount = 8;
  put(kSymbolFileCount, 121);
  copySeed("merge_drawing", "symbol_file_count.dta", path("D.DTA"));
  // The true count goes back first, so that the second seed differs from a sound drawing in the
  // layer count alone.
  put(kSymbolFileCount, words[kSymbolFileCount]);
  put(layers, 9999);
  copySeed("merge_drawing", "layer_count.dta", path("D.DTA"));
}

// ---- the attribute list of a symbol, as records of an entry's chain

TEST_F(DrawingSeeds, AttributeListsNamingAControlFileAndAskingAValue) {
  makeStore(path("L.DTA"));
  yv::test::Words list;
  // Each attribute starts with one word of two halves, its code and the length of its text. The
  // length is that of the text without its filling: 9 for PLANT.YVA, although the field written
  // after it is 12 characters wide.
  list.halves(0, 9);  // code 0: the control file
  list.text(yv::fixedField("PLANT.YVA", 12));
  list.halves(1, 6);
  list.text("STEEL1");
  list.halves(2, 2);
  list.text("##");
  list.halves(3, 10);
  // Ten characters, as the half word before it says: the two signs and the eight letters of the
  // name.
  list.text("#?Diameter");
  // A zero word closes the list.
  list.word(0);
  writeEntry(path("L.DTA"), "FUZZ", list.v);
  copySeed("symbol_attribute_list", "three_attributes.dta", path("L.DTA"));
}

// ---- part files, saved by the File menu (ZK4F offers them in the list)

class PartFileSeeds : public yv::test::backups::BackupFolder {};

TEST_F(PartFileSeeds, EveryEntityKindInBothPartFilesAndTheFullLayout) {
  constexpr int kDf2ListItem = 6, kDf3ListItem = 7, kDwgPreset = 8, kFullLayoutItem = 5;
  // The list choices below exist only with this setting on, so it has to be made before the menu
  // is called.
  setMisc("ZK4F", "1");
  setMisc("AutoBackup", "0");
  // Drops whatever an earlier test left preset; otherwise the first dialog would take a stale
  // answer.
  yv::test::dropMenuPreset();
  yv::test::drawing_fixture::buildDrawing();
  for (const auto& [item, file] :
       {std::pair{kDf2ListItem, "EVERY.DF2"}, std::pair{kDf3ListItem, "EVERY.DF3"}}) {
    // The three answers are laid ready before the menu runs, in the order the dialogs ask for
    // them: the kind in the list, the file name, then the consent to create the file.
    // callFileGroup then uses them up without a user.
    yv::test::chooseInDialog(item);
    yv::test::answerInDialog(file);
    yv::test::clickInDialog(yv::prompt_form::kOk);  // create it: yes
    EXPECT_EQ(yv::test::callFileGroup(1, 2, 1, kDwgPreset), 0) << file;
  }
  // The full layout has its own menu item and no kind to choose, so a name and one click are
  // enough.
  yv::test::answerInDialog("FULL.DF3");
  yv::test::clickInDialog(yv::prompt_form::kOk);
  yv::test::callFileGroup(1, kFullLayoutItem, 1, yv::test::kNoPreset);
  // Nothing preset may stay behind for the next test in this process.
  yv::test::dropMenuPreset();
  copySeed("part_file", "every_kind.df2", work_ + "/EVERY.DF2");
  copySeed("part_file", "every_kind.df3", work_ + "/EVERY.DF3");
  copySeed("part_file", "full_layout.df3", work_ + "/FULL.DF3");
}

class ComposedSeeds : public yv::test::CompositionStore {
 protected:
  void SetUp() override { startWithStore("C.DTA"); }
};

TEST_F(ComposedSeeds, AComposedDrawingOfTwoPlacements) {
  // The code is a field of four characters, so A3 is filled with two blanks. The sheet of 420 by
  // 297 is A3 lying on its long side, in millimetres.
  Sub_Drawing_Table.paperCode = "A3  ";
  Sub_Drawing_Table.sheetWidth = 420.0;
  Sub_Drawing_Table.sheetHeight = 297.0;
  // The count is set by hand and must match the placements that follow. They are numbered from 1,
  // as are the pen labels.
  Sub_Drawing_Table.count = 2;
  yv::test::placeSubDrawing(1, "PLANS.DTA", "GROUND FLOOR", 3, 50.0, 120.0, -80.0, 2, "FRONT");
  yv::test::placeSubDrawing(2, "PLANS.DTA", "ROOF", 1, 100.0, 10.0, 20.0);
  Sub_Drawing_Table.penLabelCount = 1;
  Sub_Drawing_Table.penLabels[1] = yv::fixedField("NORTH", 12);
  writeEntryWith(
      path("C.DTA"), "FUZZ", [] { yv::composition::writeChain(); }, yv::test::kDrawingsDirectory);
  // A store that failed while being written is not kept as a seed.
  ASSERT_EQ(Store_Io_Error, 0);
  copySeed("composed_drawing", "two_placements.dta", path("C.DTA"));
}

// ---- TX3 models (all fifteen sections in their order)

TEST(Tx3Seeds, ModelsOfEveryEntityKind) {
  writeSeed("tx3_model", "every_kind.tx3", yv::test::tx3Text(yv::test::tx3EveryKind()));
  // Seven points: a square of side 9 and a triangle inside it. Read across its lines, the PLANES
  // section names points 1 to 4, then 32000, then 5 to 7, so 32000 stands between the outline and
  // the hole, and two zeros follow the last corner. The arc ends at 6.2831854, a full turn in
  // radians.
  writeSeed("tx3_model", "plane_with_hole.tx3",
            yv::test::tx3Text({{"POINTS",
                                {"0 0 0 0 0", "9 0 0 0 0", "9 9 0 0 0", "0 9 0 0 0", "3 3 0 0 0",
                                 "6 3 0 0 0", "6 6 0 0 0"}},
                               {"PLANES", {"1 2", "3 4", "32000 5", "6 7", "0 0"}},
                               {"ARC RV", {"43 1 2 3", "0 0 1 6.2831854", "attributes"}}}));
  writeSeed("tx3_model", "empty.tx3", yv::test::tx3Text({}));
}

// ---- pictures

TEST(PictureSeeds, BitmapsOfEightAndTwentyFourBitsAndAJpeg) {
  // The pixel value grows with x + y, at most 3 + 2 = 5. Five times 0x102030 is 0x50A0F0, so no
  // colour part carries into the next.
  pl::Surface picture(4, 3, 0);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) picture.setPixel(x, y, static_cast<unsigned>(0x102030 * (x + y)));
  // A BMP row is filled up to a multiple of four bytes. Four pixels take 4 bytes at 8 bits and 12
  // at 24 bits, so neither seed has filling at the end of its rows.
  for (int bits : {8, 24}) {
    const auto bytes = pl::bmpFileBytes(picture, bits);
    writeSeed("picture", "four_by_three_" + std::to_string(bits) + ".bmp",
              std::string(bytes.begin(), bytes.end()));
  }
  devicetest::writeJpeg(seedFolder("picture") + "/sixteen_by_eight.jpg", 16, 8);
}

// A picture of our TIFF writer, and libtiff's LZW and PackBits copies of it
// in strips of three rows.
TEST(PictureSeeds, TiffPicturesRawLzwAndPackBits) {
  std::vector<std::uint32_t> pixels;
  // Every fifth pixel is white and the others change with their index. The largest index is 83,
  // and 3 * 83 = 249 still fits the lowest colour part, so the parts do not run into each other.
  for (int i = 0; i < 12 * 7; ++i) pixels.push_back(i % 5 == 0 ? 0xFFFFFFu : 0x010203u * i);
  const auto bytes = yv::tiff::rgbFileBytes(pixels, 12, 7);
  writeSeed("tiff_picture", "twelve_by_seven.tif", std::string(bytes.begin(), bytes.end()));
  // tiffcp reads the seed just written, so that file must be complete before the loop starts.
  const std::string own = seedFolder("tiff_picture") + "/twelve_by_seven.tif";
  for (const char* c : {"lzw", "packbits"}) {
    // With -r 3 the seven rows fall into strips of three, three and one, so each copy also has a
    // short last strip.
    const std::string command = std::string("tiffcp -c ") + c + " -r 3 " + own + " " +
                                seedFolder("tiff_picture") + "/twelve_by_seven_" + c + ".tif";
    // Zero comes back only when the shell ran and tiffcp ended well, so the test fails on a
    // machine that has no tiffcp on its path.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
}

// A picture container of the picture writer: TIFF pictures in slots 0, 1
// and 126, slot 1 written twice (its chain used again and grown).
TEST(PictureSeeds, AContainerOfThreeTiffPictures) {
  const std::string name = seedFolder("picture_container") + "/three_slots.tta";
  // The four writes below all go into one file, each adding to or changing what is there. A
  // container left by an earlier run would keep its old slots, so it is removed first; removing a
  // file that does not exist is no error.
  fs::remove(name);
  // A setting shared by the whole process; the last line of the test puts the defaults back.
  Image_Settings.outputFormat = kImageFormatTiff;
  // Slot 1 first gets 8 by 6 pixels of one byte, 48 bytes, and at the end 40 by 6 of three bytes,
  // 720 bytes. The second picture cannot fit in the room of the first, which is what makes its
  // chain grow.
  for (const auto& [slot, width, depth] :
       std::vector<std::tuple<int, int, int>>{{0, 12, 24}, {1, 8, 8}, {126, 16, 8}, {1, 40, 24}}) {
    Raster_Bitmap b;
    ASSERT_TRUE(imgCreateDIB(b, width, 6, depth));
    // The cast keeps the low eight bits, so the pattern wraps: byte 51 is 255 and byte 52 is 4.
    for (std::size_t i = 0; i < b.bits.size(); ++i) b.bits[i] = static_cast<std::uint8_t>(i * 5);
    // Pixels of eight bits are indexes into a colour table, so all 256 entries are given, whatever
    // values the pixels take.
    if (depth == 8) b.colours.assign(256, 0x405060u);
    ASSERT_TRUE(imgWriteImageFile(b, name.c_str(), imgDescribeBitmap(b, slot)));
  }
  Image_Settings = Image_Layer_Settings{};
}

// ---- profiles, printers

TEST(ProfileSeeds, TheShippedProfilesAndOneWrittenByTheProfileWriter) {
  const std::string install = YV_INSTALL_DIR;
  copySeed("ini_profile", "yorvane.ini", install + "/YORVANE.INI");
  copySeed("ini_profile", "startup.ini", install + "/STARTUP.INI");
  const std::string written = seedFolder("ini_profile") + "/written.ini";
  // profileWrite puts one key at a time into the file, so the file has to be gone first, or keys
  // of an earlier run could stay in the seed.
  fs::remove(written);
  pl::profileWrite(written, "Display Options", "toolbar", "1");
  // The quotes are part of the value handed to the writer. The last write of the test gives a key
  // whose value is empty.
  pl::profileWrite(written, "Display Options", "title", "\"a quoted value\"");
  pl::profileWrite(written, "Miscellaneous", "SplashScreen", "C:\\YV\\START.BMP");
  pl::profileWrite(written, "empty", "key", "");
}

TEST(PrinterSeeds, AQueueListAndAPrinterDescription) {
  // One block is opened as the default printer and one as a plain printer, and the second has no
  // State line.
  writeSeed("printers_conf", "two_queues.conf",
            "# Printer configuration file\n<DefaultPrinter Office>\nInfo Office\nState Idle\n"
            "</DefaultPrinter>\n<Printer Plotter_A0>\nInfo Big one\n</Printer>\n");
  // The size A4 comes twice, the second time with an empty value, and Letter has no text after a
  // slash. <28> and <29> are the hexadecimal PPD spelling of round brackets.
  writeSeed("printer_description", "paper.ppd",
            "*PPD-Adobe: \"4.3\"\n*OpenUI *PageSize/Media Size: PickOne\n"
            "*DefaultPageSize: A4\n*PageSize A4/A4 <28>210 x 297 mm<29>: \"<</PageSize[595 842]>>"
            "setpagedevice\"\n*PageSize Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
            "*PageSize A4/again: \"\"\n*CloseUI: *PageSize\n");
  // Here the page sizes stand outside a group, and some option texts contain blanks. The imageable
  // area of A5, 10 10 410 585, leaves a border of 10 points on each side of the 420 by 595 page.
  writeSeed("printer_description", "duplex.ppd",
            "*PPD-Adobe: \"4.3\"\n*DefaultResolution: 72dpi\n*DefaultPageSize: A4\n"
            "*PageSize A4/A4: \"\"\n*PageSize A5/A5 148 x 210 mm: \"\"\n"
            "*PaperDimension A4/A4: \"595 842\"\n*PaperDimension A5/A5 148 x 210 mm: \"420 595\"\n"
            "*ImageableArea A5/A5 148 x 210 mm: \"10 10 410 585\"\n"
            "*OpenUI *Duplex/2-Sided: PickOne\n*DefaultDuplex: None\n*Duplex None/Off: \"\"\n"
            "*Duplex DuplexNoTumble/Long Edge: \"\"\n*Duplex DuplexTumble/Short Edge: \"\"\n"
            "*CloseUI: *Duplex\n");
}

// ---- the prompt file and its catalogue source

TEST(PromptSeeds, APromptFileOfTenMessagesAndItsCatalogueSource) {
  std::string prompt, source = "# messages\n\n";
  for (int n = 1; n <= 10; ++n) {
    // Message 4 is empty on purpose. The prompt file still gets a record for it, so that message n
    // stays the n-th record, while the catalogue source leaves the number out and goes from 3 to
    // 5.
    const std::string text = n == 4 ? std::string() : "Message number " + std::to_string(n);
    const auto record = yv::encodeMessageRecord(text);
    // The record is appended by its size, so zero bytes inside it are kept.
    prompt.append(record.data(), record.size());
    if (!text.empty()) source += std::to_string(n) + "|" + text + "\r\n";
  }
  writeSeed("prompt_file", "ten_messages.970", prompt);
  writeSeed("catalogue_source", "ten_messages.txt", source);
  // One line for each way to be wrong: a number that is not one, none at all, one too high, and 12
  // given a second time after a good line. These lines end in a line feed, those of the other seed
  // in carriage return and line feed.
  writeSeed("catalogue_source", "bad_lines.txt",
            "12|ok\nx|not a number\n|no number\n5001|too high\n12|twice\n");
}

// ---- word-record and BSF files

TEST(RecordSeeds, WordRecordsAndBsfRecordsOfEveryKind) {
  const std::string words = seedFolder("word_records") + "/records.sq";
  int handle = 0, status = 0;
  sqOpen(words, static_cast<int>(words.size()), kWordRecordWrite, handle, status);
  ASSERT_EQ(status, 0);
  const int one = 42, three[3] = {1, -2, 3};
  const double real = 2.5;
  // After the leading number come pairs of an address and a length in bytes, joined into one
  // record. The three records hold 4, 8 + 4 = 12 and 12 + 8 + 12 = 32 bytes, so integers and reals
  // also stand mixed within a record.
  sqWriteRecord(handle, status, 1, &one, 4);
  sqWriteRecord(handle, status, 2, &real, 8, &one, 4);
  sqWriteRecord(handle, status, 3, three, 12, &real, 8, three, 12);
  sqClose(handle, 0);

  const std::string bsf = seedFolder("bsf_records") + "/records.bsf";
  // O_TRUNC clears a longer file of an earlier run, whose tail would otherwise follow the new
  // records.
  const int stream = ::open(bsf.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(stream, 0);
  bsfWrShort(stream, 7);
  // The value lies outside the range of a 16-bit integer, so it needs the long form.
  bsfWrLong(stream, -100000);
  bsfWrDouble(stream, 3.25);
  bsfWrChar(stream, 'A');
  // The head announces five bytes and the text follows raw, so this count and the write below have
  // to agree.
  bsfWrHead(stream, BSF_TEXT, 5);
  ASSERT_EQ(::write(stream, "HELLO", 5), 5);
  ::close(stream);
}

// ---- toolbox files

TEST(ToolboxSeeds, TheShippedToolboxFileAndOlderByteFiles) {
  copySeed("toolbox_file", "shipped.620", std::string(YV_INSTALL_DIR) + "/toolbox.620");
  // The count in each section has to match its b1, b2 and so on. The buttons come as a command
  // alone, as a macro file with its arguments and, in the section of unused ones, as a KIRN
  // program with a picture and an option.
  writeSeed("toolbox_file", "user_buttons.620",
            "[ToolBox.main]\r\nversion=620\r\nlistactive=1\r\ntoolboxes=1\r\n"
            "\r\n[tb1]\r\ntitle=Lines\r\nposition=30,40\r\nactive=1\r\nbuttons=3\r\n"
            "b1=0,0,LINE ADD\r\nb2=2,0,CIRCLE ADD\r\nb3=1,1,EXEC MEX,DOORS.MEX,0,MEX003,Macro "
            "DOORS\r\n\r\n[UnusedUserButtons]\r\nbuttons=1\r\nb1=EXEC KIRN,STAIR.Y2X,1,stair.bmp,"
            "Kirn STAIR,-fast\r\n");
  // The byte file: numbers of two bytes, low first; texts with their length.
  struct Bytes {
    std::string b;
    Bytes& byte(int v) {
      b.push_back(static_cast<char>(v));
      return *this;
    }
    // Low byte first: 200 becomes C8 00. Numbers above 65535 lose their upper part.
    Bytes& word(int v) { return byte(v & 0xFF).byte((v >> 8) & 0xFF); }
    // The length goes before the text as a word and no zero byte ends it: "Toolbox" is 07 00 and
    // its seven letters. Like the others it returns the object, so that a record can be written as
    // one chain.
    Bytes& text(const std::string& s) {
      word(static_cast<int>(s.size()));
      b += s;
      return *this;
    }
  };
  Bytes one;
  // The format number is one byte, then a word gives the number of toolboxes, here two.
  one.byte(1).word(2);
  // After the title come two words, the number of buttons and three words for each button: here 2
  // and six more words, in the next toolbox 1 and three.
  one.text("Toolbox").word(100).word(200).word(2).word(20).word(0).word(0).word(80).word(1).word(0);
  one.text("Toolbox").word(5).word(6).word(1).word(0).word(0).word(0);
  writeSeed("toolbox_old_file", "version1.tbx", one.b);
  Bytes three;
  // In this format a second byte follows the number, a further word stands before the button
  // count, and each button starts with its command as text and has two words after it. The second
  // toolbox counts no buttons and ends there.
  three.byte(3).byte(0).word(2);
  three.text("Named").word(7).word(8).word(0).word(2).text("ZOOM IN").word(0).word(0);
  three.text("EXECUTE MEX005").word(1).word(0);
  three.text("No buttons").word(0).word(0).word(1).word(0);
  writeSeed("toolbox_old_file", "version3.tbx", three.b);
}

// ---- colour tables

TEST(ColourTableSeeds, AWrittenTableAndTheShippedWorkFile) {
  std::string table;
  for (int p = 1; p <= yv::clf::kLines; ++p)
    table += yv::clf::colourLine((p * 137911) % 1000000, p) + "\n";
  writeSeed("colour_table_file", "written.clf", table);
  copySeed("colour_table_file", "shipped_y2colr.yva", std::string(YV_INSTALL_DIR) + "/Y2COLR.YVA");
}

// ---- the start files: the shipped ones and a few of each kind's cases

TEST(StartFileSeeds, TheShippedStartFilesAndSmallOnesOfEachKind) {
  const std::string install = YV_INSTALL_DIR;
  // Each pair is a target's folder and the shipped file that seeds it; the seed's name is made
  // from the file's name below.
  const std::pair<const char*, const char*> shipped[] = {
      {"control_def", "CONTROL.DEF"},     {"defaults_file", "DEFAULTS.YVA"},
      {"terminal_file", "TERMIN.YVA"},    {"layers_file", "LAYERS.YVA"},
      {"paper_file", "PAPER.YVA"},        {"line_type_file", "DEFLINE.YVA"},
      {"colour_work_file", "Y2COLR.YVA"}, {"version_file", "VERSION.YV7"}};
  for (const auto& [target, file] : shipped) {
    std::string seed = std::string("shipped_") + file;
    // CONTROL.DEF becomes shipped_control.def. The cast to unsigned char is needed because tolower
    // is undefined for negative values, which a plain char can hold.
    for (char& c : seed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    copySeed(target, seed, install + "/" + file);
  }
  // A paper is three lines: its name, then the size upright and lying.
  writeSeed("paper_file", "two_papers.yva", "A4\n210 297\n297 210\nA3\n297 420\n420 297\n");
  // The numbers are separated by blanks in one layer and by commas in the next, so both spellings
  // are read.
  writeSeed("layers_file", "three_layers.yva",
            "WALLS\n1 2 3 0\nDOORS\n2,3,1,1\nA LAYER NAME LONGER THAN ITS FIELD\n99 99 99 9\n");
  writeSeed("terminal_file", "sixteen_words.yva",
            "12\n 3\n 4\n 5\n 6\n 7\n 8\n 9\n10\n11\n12\n13\n14\n15\n16\n17\n");
  writeSeed("version_file", "beta.yv7",
            "[PROF]\nBASIS=9.70A09\nVERSION=9.71\nREVISION=C\nTYPE=Beta\n");
}

// ---- coordinate files and attribute control files

TEST(WorkFileSeeds, CoordinateFilesOfEveryBlock) {
  // The second number of a plane's first line is how many point numbers follow, 4 and then 3.
  // Points count from 1, so 4 names the last of the four points.
  writeSeed("hidden_line_file", "planes.xyz",
            "**** POINTS\n0 0 0\n10 0 0\n10 10 0\n0 10 0\n"
            "**** PLAXYZ  9999 POINTS\n5 4 0\n1 2 3 4\n5 3 0\n2,3,4\n**** END\n");
  // The lines come in both ways: the first block refers to the points above it, the second carries
  // its coordinates itself.
  writeSeed("hidden_line_file", "lines.xyz",
            "**** POINTS\n0 0 0\n1 0 0\n1 1 0\n"
            "**** LINXYZ  9999 POINTS\n3 0 2 1 2\n4 1 0 2 3\n"
            "**** LINXYZ  9999 COORDS\n6 0 0\n5 5 5\n6 6 6\n**** END\n");
}

TEST(WorkFileSeeds, ModelExchangeFilesOfEveryRecord) {
  // In most heads the third number tells how many entries follow: 1004 has 6 and six values, 1001
  // has 4 and four points. The 1008 record announces two outlines, and the two 1007 records list 4
  // and 3 points, here counted from 0.
  writeSeed("model_exchange_file", "square.zk4",
            " 1004 4 6\n200\n200\n0.0\n0.0\n0.0\n0.0\n"
            " 1001 12 4\n0.0 0.0 0.0     0\n200 0.0 0.0     1\n200 200 0.0     2\n"
            "0.0 200 0.0     3\n 1002 12 4\n0.0 0.0 1 \n0.0 0.0 1 \n0.0 0.0 1 \n0.0 0.0 1 \n"
            " 1003 8 4\n0.0 0.0 \n0.0 0.0 \n0.0 0.0 \n0.0 0.0 \n"
            " 1005 48 1\n1 1 1 \n2 1 1 \n1 2 1 \n1 1 2 \n"
            " 1006 48 1\n5 5 0 \n6 5 0 \n5 6 0 \n5 5 0 \n"
            " 1016 12 1\n7 7 0 \n8 7 0 \n7 8 0 \n"
            " 1008 0 2\n 1007 4 4 12\n0\n1\n2\n3\n 1007 4 3 0\n3\n2\n0\n");
  // Record 2001 holds two lines that are not numbers. A reader can only step over them by the
  // count in the head and then find the closing 1008.
  writeSeed("model_exchange_file", "unknown_record.zk4",
            " 1001 12 2\n1 2 3\n4 5 6\n 2001 4 2\nanything\nat all\n 1008 0 0\n");
}

TEST(WorkFileSeeds, AttributeControlFiles) {
  // Lines go in pairs, a name and its field. The second pair has an empty name, so its field line
  // must still be used up, or all later pairs would be out of step.
  writeSeed("attribute_control_file", "plant.yva",
            "PUMP NUMBER\nPump id            1\n\nignored field\n"
            "A NAME THAT IS LONGER THAN THIRTY-TWO CHARACTERS\nFmaterial          0\n"
            "VALVE\nshort\n");
  std::string many;
  for (int n = 1; n <= 12; ++n)
    many += "ATTRIBUTE " + std::to_string(n) + "\nField " + std::to_string(n) + "\r\n";
  writeSeed("attribute_control_file", "twelve.yva", many);
}

// ---- line-style files

TEST(LineStyleSeeds, DashCompoundAndBlockStyles) {
  writeSeed("line_style_file", "dashes.lns",
            "; dash styles\r\n*DASHED,dash and gap\r\n0\r\n0.5,-0.25\r\n"
            "*DOTS,dots\r\n1.0,3,4,0,1\r\n0,-0.1\r\n");
  // The semicolon inside the quotes belongs to the text, the one after the last number starts a
  // remark, so a reader has to know which of them it has met.
  writeSeed("line_style_file", "texts.lns",
            "*GAS,gas line\n0\n0.5,[\"GAS;1\",romans,S=0.2,R=90,X=-0.1,Y=.05],-0.5 ; text\n"
            "*STARS,symbols\n0\n[STAR,SYMBOLS],1,-1\n"
            "#\n7\nfirst text\nsecond text\n! a remark\n#\n");
  // Two simple styles follow the compound one, so its second part has to end at the next line with
  // a star.
  writeSeed("line_style_file", "compound.lns",
            "*RAIL,two lines\nM,2,1.5,3,7,4,12\nA\n0.5\n1\n2\nB\n-0.5\n3\n4\n"
            "*A,x\n0\n1,-1\n*B,y\n0\n2,-1\n");
}

// ---- the viewer's model files and the editor's text files

TEST(ViewerSeeds, ModelsWithAColourTableTrianglesAndATexturedFacet) {
  // The two writers get the same calls, so the binary and the text seed describe the same model.
  vz::test::Y3bWriter b;
  b.colourTable(3);
  b.triangle(2, 25, 1);
  b.triangle(3);
  writeSeed("viewer_y3b", "triangles.y3b", b.bytes);
  vz::test::Y3dWriter d;
  d.colourTable(3);
  d.triangle(2, 25, 1);
  d.triangle(3);
  writeSeed("viewer_y3d", "triangles.y3d", d.text());
}

TEST(ViewerSeeds, ThreeDsFilesWithObjectsMaterialsAndMappings) {
  using namespace vz::test;
  // The same two objects with the materials before and after them, so that a material's name can
  // be met before the material itself.
  writeSeed("viewer_3ds", "materials_first.3ds", twoObjects(true).bytes());
  writeSeed("viewer_3ds", "materials_last.3ds", twoObjects(false).bytes());
  // The chunks are built from the inside out, since the length in a 3DS chunk's head covers the
  // chunks inside it. The face names its corners from 0.
  writeSeed("viewer_3ds", "one_triangle.3ds",
            mainChunk({meshData({object("tri", {vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}),
                                                faces({{0, 1, 2}})})})})
                .bytes());
}

TEST(ViewerSeeds, JpegPicturesInColourAndGrey) {
  auto sample = [](int x, int y) { return std::array<int, 3>{16 * x, 40 * y, 200}; };
  vz::test::writeJpeg(seedFolder("viewer_jpeg") + "/colour.jpg", 16, 8, false, sample);
  // A picture of 3 by 5 does not fill the 8 by 8 block of a JPEG, so a reader has to leave out the
  // filled-up part.
  vz::test::writeJpeg(seedFolder("viewer_jpeg") + "/grey.jpg", 3, 5, true, sample);
}

// The animation list as the main program writes it: formatted records, the
// frame names blank-filled to 256 characters.
std::string animationList(int frames) {
  char line[16];
  // The fixed width leaves leading blanks, as a formatted record has them: the line reads "TIME=
  // 10".
  std::snprintf(line, sizeof line, "%4d", 10);
  std::string text = "[MODELS]\nNUM=1\n0=MODEL0\n[MODEL0]\nanimation=ANI_MODEL1\n[ANI_MODEL1]\n";
  text += std::string("TIME=") + line + "\n";
  std::snprintf(line, sizeof line, "%3d", frames);
  text += std::string("NUM=") + line + "\n";
  for (int i = 1; i <= frames; ++i) {
    std::string name =
        "= FRAME" + std::string(3 - std::to_string(i).size(), '0') + std::to_string(i) + ".Y3B";
    // The 256 characters include the "= " in front of the name. With the three characters of the
    // number each line is 259 long, and frame 1 starts "  0= FRAME001.Y3B", since the keys count
    // from 0.
    name.resize(256, ' ');
    std::snprintf(line, sizeof line, "%3d", i - 1);
    text += line + name + "\n";
  }
  return text;
}

TEST(ViewerSeeds, ModelListsOfAnAnimationAndOfTwoModels) {
  writeSeed("viewer_model_list", "one_frame.kym", animationList(1));
  writeSeed("viewer_model_list", "three_frames.kym", animationList(3));
  // The keys are in small letters here and in capitals in the animation list, and both models use
  // the same file, one scaled and one moved.
  writeSeed("viewer_model_list", "two_models.kym",
            "[MODELS]\nnum=2\n0=MODEL0\n1=MODEL1\n[MODEL0]\nmodel=FRAME001.Y3B\n"
            "scale=2, 2, 2\n[MODEL1]\nmodel=FRAME001.Y3B\nposition=1, 0, 0\n");
}

TEST(EditorSeeds, TextFilesWithLfAndCrlfLineEndsAndTabs) {
  writeSeed("editor_text_file", "lf.txt", "First line\nsecond\tline\n\nlast");
  writeSeed("editor_text_file", "crlf.txt", "One\r\nTwo\r\n\r\n");
}

TEST(EditorSeeds, TestScriptsOfIdsNamesKeysAndAnswers) {
  // The semicolon parts the steps. The second script also has a brace that is never closed and
  // ends in empty steps.
  writeSeed("editor_test_script", "send.txt",
            "answer:{TAB}{TAB}{DOWN}{ENTER};Spacing and Border...;Insert into Yorvane");
  writeSeed("editor_test_script", "ids.txt", "1403\n1404;keys:ab{LEFT}{BACKSPACE}{;1401;;");
}

// The text files the program lists: short ones in labels, one longer than
// the dialog keeps, one wider than 80 columns, one that fits a text page.
TEST(TextFileSeeds, ListingsOfLabelsOfAListAndOfAPage) {
  writeSeed("text_file_display", "labels.txt", "Kitchen\n\twest wall\n\n\fLast line\n\n");
  std::string many;
  for (int i = 1; i <= 45; ++i)
    many += "line " + std::to_string(i) + "\t" + std::to_string(i) + "\n";
  writeSeed("text_file_display", "many_lines.txt", many);
  // With tab stops at every eighth column the tab moves from column 79 only to 80, so the bar
  // after it is the first character too many. The second line is too wide without any tab and has
  // no line end.
  writeSeed("text_file_display", "wide.txt",
            std::string(79, 'w') + "\t|\r\n" + std::string(120, 'x'));
  std::string page;
  // Twelve lines, growing from 5 to 60 characters, so the page stays within the width.
  for (int i = 1; i <= 12; ++i) page += std::string(static_cast<std::size_t>(5 * i), 'p') + "\n";
  writeSeed("text_file_display", "page.txt", page);
  writeSeed("text_file_display", "empty.txt", "");
}

// KIRN program texts read line by line: a last line without a line feed,
// carriage returns, a line longer than any field.
TEST(TextFileSeeds, LinesOfProgramTexts) {
  // The second carriage return has no line feed after it, so it stands in the middle of a line.
  writeSeed("text_file_lines", "lines.krn", "LINE 1\r\nLINE 2\rX\nlast");
  writeSeed("text_file_lines", "long.krn", std::string(600, 'K') + "\nNEXT\n");
}

// Statements of macro symbol files and typed values: heads and lists,
// point names, functions, degrees, conditional jumps and refusals.
TEST(MacroStatementSeeds, StatementsOfEveryForm) {
  writeSeed("macro_statement", "heads.msy",
            "W=5\nP=1,2*W\n_=0,0,10,0\n_=,,,,5,6\nX,Y,\nA=\n%PEN=3\nQ=#1\n");
  // 10:30:36 is 10 degrees, 30 minutes and 36 seconds, or 10.51, and 2.5D2 is a Fortran exponent,
  // so E is 0.25. The lower lines are the edges: a root of a negative number, 0^0, the logarithm
  // of 0, a function with an unknown name, and three brackets opened but two closed.
  writeSeed("macro_statement", "expressions.msy",
            "D=SQRT(W^2+(-2)^3*-1)\nR=SIN(RAD(30))+NINT(-2.5)\nT=10:30:36\nE=1E-3*2.5D2\n"
            "(-8)^(1/3)\n0^0\n2*-3\nLOG10(0)\nFOO(1)\n((1+2)*(3)\n");
  writeSeed("macro_statement", "jumps.msy",
            "%IF;W>=10;%%BIG\n%IF;W<>U;%%L\n%IF,A=B,%%L\n%IF;W==1;%%L\n_=##1,#?2,##-1\n"
            "LIM_MAXX=2\n?W+1\n");
  // Deep nesting first, then a sum of 201 terms, so that both the depth and the length of an
  // expression are tried.
  std::string hostile = std::string(30, '(') + "1" + std::string(30, ')') + "\n";
  for (int k = 0; k < 200; ++k) hostile += "1+";
  // The length 10 has to be given: the text begins with a zero byte, where a string made from the
  // literal alone would end.
  hostile += "1\n" + std::string("\0\xff\x1a=,;<>&\n", 10) + "_=1";
  // Adds 19 values to the one already there, a head of 20 values.
  for (int k = 1; k < 20; ++k) hostile += ",1";
  hostile += "\nLONGNAME=1,2\n" + std::string(600, 'Z') + "\n";
  writeSeed("macro_statement", "hostile.msy", hostile);
}

// Writes a seed through a writer of the editor's files.
template <typename Writer>
void writeSeedWith(const std::string& target, const std::string& name, Writer writer) {
  // The writer gets an open file and must leave it open, as it is closed here. The function
  // returns nothing because ASSERT_NE leaves by a plain return; it ends this helper, not the
  // calling test.
  const std::string file = seedFolder(target) + "/" + name;
  std::FILE* f = std::fopen(file.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  writer(f);
  std::fclose(f);
}

TEST(EditorSeeds, AStartUpFileWithEveryGroupAndOneWithNone) {
  yve::StartupSettings s;
  s.message_names = {"Pickup", "Send", "Read", "Exit", "Get", "Box", "Group", "Info"};
  s.box_group = s.flags_group = s.font_group = true;
  s.palette = {yve::colour_of(255, 0, 0), yve::colour_of(0, 0, 255)};
  writeSeedWith("editor_startup_file", "groups.yei",
                [&](std::FILE* f) { yve::write_startup_record(f, s); });
  // The same settings are used again, so this seed still holds the message names and lacks the
  // three groups and the palette.
  s.box_group = s.flags_group = s.font_group = false;
  s.palette.clear();
  writeSeedWith("editor_startup_file", "bare.yei",
                [&](std::FILE* f) { yve::write_startup_record(f, s); });
}

TEST(EditorSeeds, ExchangeRecordsOfVersionsOneAndFour) {
  // Both records are filled alike and differ in the version alone, which shows what the writer
  // leaves out or adds for it.
  for (int version : {1, 4}) {
    yve::ExchangeRecord r;
    r.valid = true;
    r.version = version;
    r.box_width = 100;
    r.box_height = 50;
    r.has_placement = true;
    r.placement_known = r.group_known = r.layer_known = 1;
    yve::ExchangeLine line;
    line.text = "Text & #1";
    line.last_in_paragraph = 1;
    line.has_end_format = true;
    line.items = {{1, "item"}};
    r.lines = {line, line};
    writeSeedWith("editor_exchange_record", "version" + std::to_string(version) + ".yeo",
                  [&](std::FILE* f) { yve::write_editor_text(f, r); });
  }
}

TEST(EditorSeeds, TrueTypeMappingFiles) {
  copySeed("truetype_mappings", "shipped.ini", std::string(YV_INSTALL_DIR) + "/INIFILES/TTF.INI");
  // An entry before the section, the section's name in the middle of a line, a remark, a line
  // without an equals sign, one with two, and a section after it whose entries do not belong to
  // the mappings.
  writeSeed("truetype_mappings", "mixed.ini",
            "; faces\nBefore=X\nsee [TrueTypeMappings] here\nArial_TTF=Arial\n;C=D\n"
            "no equals\n A B = C=D\n[Next]\nE=F\n");
}

// The record texts of a block's head text and of its first border line, one
// line of the seed per attribute from 270 on.
void writeBlockRecordSeed(const std::string& name, const yv::Block_Record_Texts& texts) {
  std::string bytes;
  // A number without a text still gives an empty line, so the place of a line tells its number:
  // the first is 270, the third 272, and there are always eight.
  for (int number = 270; number <= 277; ++number) {
    const auto it = texts.find(number);
    bytes += (it == texts.end() ? std::string() : it->second) + "\n";
  }
  writeSeed("editor_block_records", name, bytes);
}

TEST(EditorSeeds, BlockRecordsOfAHeadTextALaterTextAndABorderLine) {
  Text_Record head;
  head.present = head.version = 1;
  head.box_width = 100;
  head.box_height = 50;
  head.scale = head.font_scale = 1;
  head.size_factor = 0.58;
  head.has_z = 1;
  head.has_settings = head.has_second_font = 1;
  head.settings.states = {1, 0, 2, 0, 1, 0, 0, 2, 1};
  // The name has a comma and an ampersand in it, signs that a record text may use for its own
  // purposes.
  yve::set_face(head.own_font, "Font, Inc & Co");
  writeBlockRecordSeed("head.txt", yv::textRecordTexts(head));
  // A copy of the head with another line number, its own default-font flag and no second font; the
  // rest stays equal, so the two seeds show what depends on the line.
  Text_Record later = head;
  later.line = 3;
  later.default_font_flag = 1;
  later.has_second_font = 0;
  writeBlockRecordSeed("later.txt", yv::textRecordTexts(later));
  const Border_Record border{1, 1, 2, 0, 2, 2.0, 5, 3};
  writeBlockRecordSeed("border.txt", yv::borderRecordTexts(border));
}

TEST(PrintSeeds, TrueTypeFacesOfOneFileAndOfACollection) {
  using namespace pltest::truetype;
  const std::string face = sfntOf(tablesOf({20, 30, 10}));
  writeSeed("truetype_face", "three_glyphs.ttf", face);
  // The same face as the only one of a collection: table offsets from the
  // collection's start.
  std::string collection = "ttcf";
  // The head of a collection is the tag, the version, the number of faces and one offset, four
  // times 4 bytes. The face therefore starts at byte 16, the last number written here.
  put32(collection, 0x00010000);
  put32(collection, 1);
  put32(collection, 16);
  std::string moved = face;
  // The table records start at byte 12 of the face and take 16 bytes each, with the table's offset
  // at byte 8 of the record. Offsets count from the start of the file, so the 16 bytes in front
  // are added: 200 would become 216.
  for (std::size_t r = 12; r < 12 + 16 * tableStarts(face).size(); r += 16) {
    std::string offset;
    put32(offset, read32(face, r + 8) + 16);
    // Four bytes replace four, so the records behind keep their places while the loop goes on.
    moved.replace(r + 8, 4, offset);
  }
  writeSeed("truetype_face", "collection.ttc", collection + moved);
}

// ---- DXF drawings of both forms, written by ezdxf (python3-ezdxf)

TEST(DxfSeeds, EzdxfDrawingsOfReleases12To2018AsciiAndBinary) {
  // A working folder for everything the script writes; the last line removes it, so only the
  // chosen drawings stay in the corpus.
  const std::string folder = seedFolder("dxf_drawing") + "/.ezdxf";
  fs::create_directories(folder);
  const std::string script =
      std::string(YV_SOURCE_DIR) + "/platform/tests/data/dwgkit/write_fixtures.py";
  // The script is started without a shell, so the paths reach it as they are, whatever characters
  // they hold.
  const pid_t pid = fork();
  if (pid == 0) {
    execl("/usr/bin/python3", "python3", script.c_str(), folder.c_str(),
          static_cast<char*>(nullptr));
    // Reached only when python3 could not be started. _exit ends the child at once, without
    // running the exit handlers or flushing the buffers it shares in copy with the test program.
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // Both parts are needed: a script ended by a signal has no exit status to compare.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "write_fixtures.py failed";
  for (const char* name : {"AC1009_asc", "AC1009_bin", "AC1015_bin", "AC1032_asc"})
    copySeed("dxf_drawing", std::string("ezdxf_") + name + ".dxf", folder + "/" + name + ".dxf");
  fs::remove_all(folder);
}

}  // namespace

// ---- DXF drawings imported whole: every curve kind in R12, R2000 (text and
// binary) and R2018, the plan of lines and faces, the texts of three
// styles in R12, R2000 and R2018 and a table of user coordinate systems
// (the import's test drawings, written by ezdxf:
// exchange/tests/data/write_*_fixture.py)

namespace {

TEST(DxfImportSeeds, CurveAndPlanDrawingsOfTheImportTests) {
  const std::string data = std::string(YV_SOURCE_DIR) + "/exchange/tests/data/";
  for (const char* name : {"curves_ac1009.dxf", "curves_ac1015.dxf", "curves_ac1015_bin.dxf",
                           "curves_ac1032.dxf", "import_plan_ac1015.dxf", "texts_ac1009.dxf",
                           "texts_ac1015.dxf", "texts_ac1032.dxf", "ucs_ac1015.dxf"}) {
    // bytesOf would turn a missing file into an empty seed, so the file is looked for first.
    ASSERT_TRUE(fs::exists(data + name)) << name;
    copySeed("dxf_import", name, data + name);
  }
}

// Blocks of every kind of name, an external reference, inserts with
// scales, rotation, arrays, attributes and a layout block, an active 3D
// view, attributes with repeated tags and the program's own extended data,
// an insert of 200 attributes and one with a tag of 1,000 characters,
// layouts with their tabs and a side view, and nested and mapped blocks.
TEST(DxfImportSeeds, BlockInsertAndViewDrawingsOfTheImportTests) {
  const std::string data = std::string(YV_SOURCE_DIR) + "/exchange/tests/data/";
  for (const char* name : {"block_table_ac1015.dxf", "inserts_ac1015.dxf", "active_view_ac1015.dxf",
                           "attributes_ac1015.dxf", "attributes_hostile_ac1015.dxf",
                           "layouts_ac1015.dxf", "blocks_ac1015.dxf"}) {
    ASSERT_TRUE(fs::exists(data + name)) << name;
    copySeed("dxf_import", name, data + name);
  }
}

// A drawing with an external reference inserted twice, and the drawing it
// refers to.
TEST(DxfImportSeeds, ExternalReferenceDrawingsOfTheImportTests) {
  const std::string data = std::string(YV_SOURCE_DIR) + "/exchange/tests/data/";
  for (const char* name : {"xref_host_ac1015.dxf", "xref_part_ac1015.dxf"}) {
    ASSERT_TRUE(fs::exists(data + name)) << name;
    // Both drawings keep their names and lie side by side in the corpus folder.
    copySeed("dxf_import", name, data + name);
  }
}

}  // namespace

// ---- the frames of the DDE-style service: a connect, a poke with its line
// end, an execute and a data answer, one after the other as a client sends
// them, and a frame cut short

namespace {

TEST(DdeFrameSeeds, AConversationAndAFrameCutShort) {
  // Only a connect names the service. The format is set when there is an item, so a poke and a
  // data answer are marked TEXT while a connect and an execute have none. The texts may be empty
  // but not null, as the first character of item is read.
  auto frame = [](pl::ipc::DdeKind kind, const char* topic, const char* item, const char* data) {
    pl::ipc::DdeFrame f;
    f.kind = kind;
    if (kind == pl::ipc::DdeKind::connect) f.service = "Yorvane";
    f.topic = topic;
    f.item = item;
    f.format = *item ? "TEXT" : "";
    f.data = data;
    return pl::ipc::encodeDdeFrame(f);
  };
  const std::string connect = frame(pl::ipc::DdeKind::connect, "PUMP", "", "");
  const std::string poke = frame(pl::ipc::DdeKind::poke, "", "DESCRPTN", "Main pump\r\n");
  const std::string execute =
      frame(pl::ipc::DdeKind::execute, "", "", "[point_add(\"A\", 1, 2, 3)]");
  const std::string data = frame(pl::ipc::DdeKind::data, "", "COST", "42");
  writeSeed("dde_frames", "conversation", connect + poke + execute + data);
  writeSeed("dde_frames", "connect", connect);
  // Three bytes are missing at the end, so the frame stops before the length it was encoded with.
  writeSeed("dde_frames", "cut_short", poke.substr(0, poke.size() - 3));
}

}  // namespace

// ---- KIRN programs, assembled by kirnasm: loops, calls with frames, the
// arithmetic of integers, reals and points, strings, and a fault

namespace {

TEST(KirnProgramSeeds, AssembledPrograms) {
  // The count_loop program adds 1 to cell 0 and leaves when the cell is no longer below 1000,
  // after 1000 rounds. In calls, ADD finds the pushed 5 and 6 at -2 and -1 and adds them to 11.
  // The fault program adds 1 to the largest 32-bit integer.
  const struct {
    const char* name;
    // In reals_and_points, 1.5 times 2 is 3, whose root goes to cell 0. The points (1, 2, 3) and
    // (4, 5, 6) add up to (5, 7, 9), and half of that fills cells 1 to 3, so the next result goes
    // to cell 4. The strings program compares two texts that differ only in the blanks at the end.
    const char* listing;
  } programs[] = {
      {"count_loop",
       "reserve 4\nleag 0\npush 0\nsti\n"
       "loop: leag 0\nldg 0\npush 1\naddi\nsti\nldg 0\npush 1000\nlti\njumpf done\n"
       "jump loop\ndone: end\n"},
      {"calls",
       ".proc MAIN\nreserve 4\npush 5\npush 6\ncall add\nend\n"
       ".proc ADD\nadd: reserve 1\nldl -2\nldl -1\naddi\nret 2\n"},
      {"reals_and_points",
       "reserve 8\nleag 0\npushr 1.5\npushr 2\nmulr\nsqrt\nstr\n"
       "leag 1\npushr 1\npushr 2\npushr 3\npushr 4\npushr 5\npushr 6\naddp\npushr 2\ndivp\nstp\n"
       "leag 4\npushr -2.7\nrtoi\nsti\nend\n"},
      {"strings",
       ".string A \"HELLO\"\n.string B \"HELLO   \"\nreserve 4\nleag 0\npush A\nsts\n"
       "leag 1\npush A\npush B\neqs\nsti\nend\n"},
      {"fault", ".proc MAIN\nreserve 2\npush 2147483647\npush 1\naddi\nend\n"},
  };
  for (const auto& p : programs) {
    const yv::kirnasm::Assembly a = yv::kirnasm::assemble(p.listing);
    // A listing that does not assemble fails here with the assembler's own message, before a seed
    // is written.
    ASSERT_TRUE(a.ok) << p.name << ": " << a.error;
    writeSeed("kirn_program", p.name, a.y2x);
  }
}

// Programs that draw, ask and query: the shipped demonstration, the box of
// the shell's tests, and one program for each group of ten opcodes from
// 100 to 199.
TEST(KirnProgramSeeds, DrawingPrograms) {
  // Leaves the corners of a rectangle of 80 by 60 in cells 0 to 3, one cell for each point, so
  // later lines can load them with ldg 0 to ldg 3.
  const std::string points =
      "pushr 10\npushr 10\npushr 0\nleag 0\nop 100 0\n"
      "pushr 90\npushr 10\npushr 0\nleag 1\nop 100 0\n"
      "pushr 90\npushr 70\npushr 0\nleag 2\nop 100 0\n"
      "pushr 10\npushr 70\npushr 0\nleag 3\nop 100 0\n";
  // Starts a list in cell 5 and adds the points 0, 1, 2, 3 and 0 again, which closes the outline.
  const std::string list =
      "leag 5\nop 109 0\nldg 0\nleag 5\nop 110 0\nldg 1\nleag 5\nop 110 0\n"
      "ldg 2\nleag 5\nop 110 0\nldg 3\nleag 5\nop 110 0\nldg 0\nleag 5\nop 110 0\n";
  // Fills cells 6, 7 and 8 from the points and the list. Together with the corners, cells 0 to 3
  // and 5 to 8 are then in use, so the programs below put most of their new results in cell 9 and
  // above.
  const std::string drawn = points + list + "ldg 0\nldg 1\nleag 6\nop 101 0\n" +
                            "ldg 0\nldg 1\nleag 7\nop 102 0\nldg 5\nleag 8\nop 105 0\n";
  const struct {
    const char* name;
    // A string object, not a pointer, because the shared drawing part is joined in. It comes after
    // the reserve line, whose 20 cells cover the highest one used, 16. In decade_150 op 149 sets
    // up a walk along the list and op 150 is repeated until it gives false.
    std::string listing;
  } programs[] = {
      {"decade_100", "reserve 20\n" + drawn +
                         "ldg 0\nldg 1\nldg 2\nleag 9\nop 103 0\n"
                         "ldg 5\npush 4\npush 12\npush 0\nleag 10\nop 106 0\n"
                         "push 0\npushr 5\npushr 8\npushr 0\npushr 0\npushr 0\npushr 0\n"
                         "push 0\nldg 5\nleag 11\nop 108 0\nend\n"},
      {"decade_110", ".string T \"PUMP 7\"\nreserve 20\n" + drawn +
                         "ldg 0\npushr 5\npushr 5\npushr 0\nop 111 0\n"
                         "push T\npush 3\nldg 6\npush 0\nsubi\nop 113 0\n"
                         "ldg 0\nldg 1\nldg 2\nleag 9\nop 116 0\n"
                         "ldg 0\nldg 1\nleag 9\nop 118 0\nleag 12\nleag 13\nop 119 0\nend\n"},
      {"decade_120", "reserve 20\n" + drawn +
                         "leag 6\nop 121 0\nleag 7\nop 122 0\nleag 8\nop 124 0\n"
                         "leag 5\nop 127 0\npush 1\npushr 0\npushr 0\npushr 0\npushr 45\n"
                         "push 1\npushr 30\nop 128 0\nleag 12\nleag 13\nleag 14\nop 129 0\n"
                         "leag 0\nop 120 0\nend\n"},
      {"decade_130", ".string H \"Title\"\n.string M \"Message\"\nreserve 20\n" + drawn +
                         "ldg 0\nleag 12\nop 130 0\nop 131 0\n"
                         "push H\npush M\nleag 9\nop 133 0\n"
                         "pushr 1\npushr 2\npushr 3\npush 5\nop 134 0\n"
                         "ldg 8\npush 0\npush 0\nop 135 0\n"
                         "pushr 1\npushr 1\npushr 0\npushr 10\npushr 0\npushr 0\nop 136 0\n"
                         "leag 9\nop 137 0\nldg 0\nleag 9\nop 138 0\n"
                         "ldg 0\nleag 9\nleag 10\nop 139 0\nend\n"},
      {"decade_140", "reserve 20\n" + drawn +
                         "ldg 0\nleag 12\nop 140 0\nleag 9\nleag 10\nop 141 0\n"
                         "push 1\npush 2\nop 142 0\n"
                         "ldg 6\nleag 9\nleag 10\nop 143 0\nldg 7\nleag 9\nleag 10\nop 144 0\n"
                         "ldg 8\nleag 11\nop 145 0\nldg 8\nleag 11\nop 146 0\n"
                         "ldg 0\nleag 12\nop 147 0\nldg 5\nleag 15\nop 149 0\nend\n"},
      {"decade_150", "reserve 20\n" + drawn +
                         "ldg 5\nleag 15\nop 149 0\n"
                         "walk: leag 15\nleag 16\nop 150 0\njumpf walked\njump walk\n"
                         "walked: ldg 7\nleag 9\nleag 10\nleag 11\nop 151 0\n"
                         "ldg 7\nleag 9\nleag 10\nleag 11\nop 152 0\n"
                         "ldg 8\nleag 9\nleag 10\nleag 11\nleag 12\nleag 15\nleag 16\nop 153 0\n"
                         "leag 9\nop 154 0\nleag 9\nleag 11\nop 155 0\n"
                         "leag 9\nop 157 0\nleag 9\nop 158 0\n"
                         "ldg 0\npush 1\nleag 9\nop 159 0\nend\n"},
      {"decade_160", ".string P \"Pick\"\n.string D \"draft\"\nreserve 20\n" + drawn +
                         "push P\nleag 9\nop 160 0\npush P\nleag 9\nop 161 0\n"
                         "push P\nleag 9\nop 162 0\npush P\nleag 9\nop 163 0\n"
                         "push P\nleag 9\nop 164 0\npush P\nleag 9\nop 165 0\n"
                         "push P\nleag 9\nop 166 0\npush P\npush 1\nleag 9\nop 167 0\n"
                         "push P\npush D\nleag 9\nop 168 0\n"
                         "push P\npush 4\npush 1\npush 10\nleag 9\nop 169 0\nend\n"},
      {"decade_170", ".string P \"Pick\"\n.string N \"VALUES.TXT\"\nreserve 20\n" + drawn +
                         "push P\npushr 1.5\npushr 1\npushr 2\nleag 9\nop 170 0\n"
                         "push P\npush 0\npush 3\npush 0\npush 1\nleag 9\nop 171 0\n"
                         "push P\nleag 12\nleag 9\nop 172 0\n"
                         "push 127\npush 0\nleag 10\nop 173 0\n"
                         "push P\npush 127\nleag 9\nop 175 0\n"
                         "push 4\npush 20\npush N\nop 176 0\npush 0\nop 177 0\n"
                         "push 3\nldg 0\nop 178 0\npushr 50\nop 179 0\nend\n"},
      {"decade_180", ".string F \"OUT.TXT\"\nreserve 20\n" + drawn +
                         "leag 9\npush 1\nsti\npush F\nleag 9\nop 180 0\nldg 9\nop 188 0\n"
                         "push 3\nop 181 0\nop 182 0\nldg 8\npush 5\npushr 0.5\nop 183 0\n"
                         "op 184 0\npush 2\nop 186 0\npush 4\nop 189 1\nop 185 0\n"
                         "op 189 0\nend\n"},
      {"decade_190",
       ".string T \"  12ab\"\nreserve 20\n"
       "push 3\nop 190 1\npush 4\nop 191 0\npushr 2\nop 192 0\npushr -2\nop 193 0\n"
       "pushr 0\nop 194 0\npushr 3\nop 195 0\npush 1\nop 196 0\n"
       "leag 9\npush -42\npush 5\nop 197 0\n"
       "leag 10\npushr 0.00012\npush -1\npush 3\nop 198 0\n"
       "leag 11\nleag 12\npush T\nop 199 0\nend\n"},
  };
  for (const auto& p : programs) {
    const yv::kirnasm::Assembly a = yv::kirnasm::assemble(p.listing);
    ASSERT_TRUE(a.ok) << p.name << ": " << a.error;
    writeSeed("kirn_program", p.name, a.y2x);
  }
  const struct {
    const char* name;
    // The path starts with a slash because it is joined directly to the source folder.
    const char* file;
  } shipped[] = {{"drawdemo", "/data/KIRN/DEMO/DRAWDEMO.KAS"},
                 {"hatchbox", "/shell/tests/data/kirn/HATCHBOX.KAS"}};
  for (const auto& s : shipped) {
    const yv::kirnasm::Assembly a =
        yv::kirnasm::assemble(bytesOf(std::string(YV_SOURCE_DIR) + s.file));
    ASSERT_TRUE(a.ok) << s.name << ": " << a.error;
    writeSeed("kirn_program", s.name, a.y2x);
  }
}

}  // namespace

// ---- ASSOCIAT.YVA, written by the program's own writer: a table of two
// entries, an empty one, and one cut inside its last entry

namespace {

TEST(AssociationFileSeeds, TablesAsTheProgramWritesThem) {
  Association_Table_Record table;
  // The ending fills five characters and the program 256, both with blanks behind. These entries
  // count from 0, and count has to be set to match.
  table.entries[0] = {".PDF ", yv::fixedField("xdg-open", 256)};
  table.entries[1] = {".HTM ", yv::fixedField("/usr/bin/firefox", 256)};
  table.count = 2;
  const std::string two = yv::link_targets::associationText(table);
  writeSeed("association_file", "two_entries", two);
  // The last field is 256 characters wide, so taking off 100 ends the file inside it.
  writeSeed("association_file", "cut_short", two.substr(0, two.size() - 100));
  writeSeed("association_file", "empty_table", yv::link_targets::associationText({}));
}

}  // namespace

// ---- macro symbol files: one as Create Macro Symbol File writes it, and
// files of every kind of line the interpreter knows

namespace {

TEST(MacroSymbolFileSeeds, AWrittenSymbolAndFilesOfEveryKindOfLine) {
  const std::string target = "macro_symbol_file";
  // The folder and the path are joined by the compiler, which works only while YV_SOURCE_DIR is a
  // string literal.
  copySeed(target, "written_symbol", YV_SOURCE_DIR "/shell/tests/data/macro_symbol_file_run.msy");
  // With D = 40 the first two @ lines use 20 and 30. The loop raises N before it tests it, so it
  // runs for N = 1 to 4 and places holes at 90, 180, 270 and 360 degrees on a radius of 25, midway
  // between the two.
  writeSeed(target, "flange",
            "!FLANGE\n%DEFAULT=40\n%MINVAL=20\n%MAXVAL=80\nD=40\n@=0,0,D/2,0\n"
            "@=0,0,D/2+10,0\nN=0\n%%HOLE\nN=N+1\nA=RAD(N*90)\n"
            "@=(D/2+5)*COS(A),(D/2+5)*SIN(A),(D/2+5)*COS(A)+2,(D/2+5)*SIN(A)\n"
            "%IF;N<4;%%HOLE\n#0=0,-D\n%WRITEVALUE=D\n");
  // Each pick is followed by a line that uses its values, up to 3, 6 and 9 of them with three
  // coordinates. The last pick has a name of no known kind.
  writeSeed(target, "picks",
            "%NOPR_ANG\n%XYZ=3\n%GETPOINT\n_=0,0,0,#0.1,#0.2,#0.3\n%GETLINE\n"
            "_=_0.1,_0.2,_0.3,_0.4,_0.5,_0.6\n%GETCIRCLE\n"
            "@=@0.1,@0.2,@0.3,@0.4,@0.5,@0.6,@0.7,@0.8,@0.9\n%GETFOO\n");
  writeSeed(target, "ellipses_and_polylines",
            "%NOPR_ANG\n!A MESSAGE\n@=0,0,10,0,10,0,0,5,0.5\n_=0,0,10,0\n_=10,10\n_=0,10\n"
            "%XYZ=3\n@=0,0,0,10,0,0,0,10,0,0,5,0,0.5\n_=1,2,3\n_=4,5,6\n");
  // Lines are drawn for I = 1, 2 and 3; at 4 the first test jumps to END. The last test holds as
  // well, but its label does not exist.
  writeSeed(target, "labels_and_jumps",
            "%NOPR_LOC\n%NOPR_REP\nI=0\n%%A\nI=I+1\n%IF;I>3;%%END\n_=I,0,I,1\n"
            "%IF;I<10;%%A\n%%END\n%IF;1<2;%%MISSING\n");
}

}  // namespace

// ---- prompt-dialog definition files: one of every item kind with texts
// and lists, one of push buttons only, and files cut short

namespace {

TEST(KirnPromptDefinitionSeeds, DefinitionsOfEveryBlock) {
  const std::string target = "kirn_prompt_definition";
  // The blocks go by position: seven items, so seven types, prompts, defaults and range lines. An
  // item without a range keeps an empty line, so the second line, 1 to 9, belongs to Count and the
  // sixth, 0 to 3, to Colour.
  const std::string every =
      "##TITLE\nEvery kind\n##ITEMS\n 7\n##TYPE\n 1\n 2\n 3\n 4\n 5\n 7\n-6\n##PROMPTS\n"
      "Ticked\nCount\nLength\nSide\nName\nColour\nLeave\n##DEFAULT\n1.\n5\n2.5\n0.\n0.\n1.\n0.\n"
      "##RANGE\n\n              1.              9.\n\n\n\n              0.              3.\n\n"
      "##NC\n10\n##ALT\nLR\nABhello world\n##COMBO\nC1\n";
  writeSeed(target, "every_kind", every);
  // The headings are written in other letter cases here, and one as TYPES where the first file has
  // TYPE.
  writeSeed(target, "buttons_only",
            "##Title\nButtons\n##Items\n 2\n##TYPES\n 6\n-6\n##prompts\nStay\nLeave\n");
  // Keeps everything up to the end of the ranges, so the blocks the later items need are missing.
  writeSeed(target, "cut_in_ranges", every.substr(0, every.find("##NC")));
  // Announces 99 items but gives two types, so a reader cannot rely on the count alone.
  writeSeed(target, "huge_count", "##TITLE\nHuge\n##ITEMS\n99\n##TYPE\n 7\n 7\n");
}

}  // namespace
