// Picture containers: slots taking blocks in new and used files, old chains
// used again and grown, pictures at the block boundaries, seeks and reads
// within a stored picture, slots out of range, and damaged chains, which
// end with a message instead of a hang or a picture written over itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "output/image_settings.h"
#include "output/image_writing.h"
#include "output/picture_containers.h"
#include "output/picture_reading.h"
#include "output/tests/image_writing_fixture.h"

namespace {

using imgtest::contentOf;
using imgtest::s32;
using imgtest::shown;
using imgtest::writeContent;
namespace fs = std::filesystem;

// The file is made of 512-byte blocks. Block 0 is the index: slot words for slots 0 to 126 at byte
// 4 * slot, then the highest block number in use at byte 508. Every other block holds 508 picture
// bytes and, at its byte 508, the number of the next block, or 0 at the end. A slot word names the
// first block of its picture. The offsets in the tests follow from this.
class PictureContainers : public imgtest::Image_Writing_Test {
 protected:
  std::string box() const { return file("pictures.tta"); }
};

// Bytes that differ from block to block, so that a block out of place shows.
std::string pictureBytes(std::size_t n, int seed = 1) {
  std::string bytes(n, '\0');
  // With seed 1, byte 0 is 1 and byte 508, the first of the second block, is (15748 + 1 + 1) % 251
  // = 188. The remainder stays below 251 and so fits a byte.
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>((i * 31 + i / 508 + seed) % 251);
  return bytes;
}

// Stores one picture from open to close and reports whether it went in whole. A refused slot gives
// a null file and so false.
bool writePicture(const std::string& name, int slot, const std::string& bytes) {
  std::FILE* f = imgContainerOpenWrite(name.c_str(), slot);
  if (f == nullptr) return false;
  EXPECT_EQ(Picture_Container.writing, 1);
  // With an item size of 1 the count returned is a number of bytes, to be compared with the
  // picture's size.
  const std::size_t put = imgContainerWrite(bytes.data(), 1, bytes.size(), f);
  // Ends the container's part of the work only; the FILE stays open and the caller has to close
  // it. The failed flag is read after both, so that trouble during the close counts too.
  imgContainerClose(f);
  std::fclose(f);
  return put == bytes.size() && Picture_Container.failed == 0;
}

// The blocks of the slot's chain, from its slot word (at most 100).
std::vector<int> chainOf(const std::string& file, int slot) {
  std::vector<int> blocks;
  // The link of block b is at 512 * b + 508, for block 1 at byte 1020. A word of 0 or below ends
  // the walk, and the limit of 100 ends it when the links run in a loop.
  for (int b = s32(file, 4 * slot); b > 0 && blocks.size() < 100; b = s32(file, 512 * b + 508))
    blocks.push_back(b);
  return blocks;
}

// The slot is not passed to imgContainerOpenImage but taken from this shared state, so this must
// run before it. Reading stays on for later calls until it is set to 0.
void startReading(int slot) {
  Picture_Container.reading = 1;
  Picture_Container.readSlot = slot;
}

// The first n bytes of the slot's picture, read in pieces of `piece`.
bool readPicture(const std::string& name, int slot, std::size_t n, std::string& out,
                 std::size_t piece = 100) {
  Picture_File f;
  f.bytes = contentOf(name);
  startReading(slot);
  if (!imgContainerOpenImage(f)) return false;
  out.assign(n, '\0');
  // While a slot is being read, imgContainerRead returns 1 for a complete read and not the number
  // of items. Pieces of 100 do not divide 508, so some cross a block end: the one at 500 takes 8
  // bytes from the first block and 92 from the second. The last piece is cut to what is left.
  for (std::size_t at = 0; at < n; at += piece)
    if (imgContainerRead(out.data() + at, 1, std::min(piece, n - at), f) != 1) return false;
  return true;
}

// 1200 bytes are 508 + 508 + 184, so three blocks follow the index and the last one is filled up
// with zeros.
TEST_F(PictureContainers, SlotZeroOfANewFileTakesTheBlocksFromOne) {
  const std::string picture = pictureBytes(1200);
  ASSERT_TRUE(writePicture(box(), 0, picture));
  const std::string f = contentOf(box());
  EXPECT_EQ(f.size(), 4u * 512);
  EXPECT_EQ(chainOf(f, 0), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(s32(f, 508), 3) << "the highest block is the number of blocks used";
  EXPECT_EQ(f.substr(512, 508), picture.substr(0, 508));
  EXPECT_EQ(f.substr(1024, 508), picture.substr(508, 508));
  EXPECT_EQ(f.substr(1536, 184), picture.substr(1016));
  EXPECT_EQ(f.substr(1536 + 184, 328), std::string(328, '\0')) << "padded, link 0";
  for (int s = 1; s < kContainerSlots; ++s) EXPECT_EQ(s32(f, 4 * s), 0);
  std::string back;
  ASSERT_TRUE(readPicture(box(), 0, picture.size(), back));
  EXPECT_EQ(back, picture);
}

// The steps build on one another in one file, so their order counts. 2000 bytes need four blocks:
// slot 0 uses 1 to 3 again and then takes 6, as 4 and 5 are slot 5's. Cut to 300 bytes it keeps
// block 1 alone, with link 0. Growing to 1100 bytes then takes 7 and 8; blocks 2, 3 and 6 are not
// found again, and the highest number never goes down.
TEST_F(PictureContainers, OldChainsAreUsedAgainAndGrowAtTheEnd) {
  const struct {
    const char* what;
    int slot;
    std::size_t bytes;
    std::vector<int> chain;
    int highest;
  } steps[] = {
      {"slot 0 in a new file", 0, 1200, {1, 2, 3}, 3},
      {"slot 5 after it", 5, 600, {4, 5}, 5},
      {"slot 0 longer: its chain, then a new block", 0, 2000, {1, 2, 3, 6}, 6},
      {"slot 0 shorter: the start of its chain", 0, 300, {1}, 6},
      {"slot 0 longer again: the old links of its chain count no more", 0, 1100, {1, 7, 8}, 8},
  };
  std::vector<std::string> kept(kContainerSlots);
  int seed = 0;
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    // A new seed for each step makes bytes left over from an earlier picture show up as a
    // difference.
    kept[s.slot] = pictureBytes(s.bytes, ++seed);
    ASSERT_TRUE(writePicture(box(), s.slot, kept[s.slot]));
    const std::string f = contentOf(box());
    EXPECT_EQ(chainOf(f, s.slot), s.chain);
    EXPECT_EQ(s32(f, 508), s.highest);
    // One block more than the highest number, for the index.
    EXPECT_EQ(f.size(), 512u * (s.highest + 1));
    // Both slots are read back after each write, so a write that spills into the other slot's
    // blocks is noticed. Slot 5 is empty until the second step.
    for (int slot : {0, 5}) {
      if (kept[slot].empty()) continue;
      std::string back;
      ASSERT_TRUE(readPicture(box(), slot, kept[slot].size(), back)) << slot;
      EXPECT_EQ(back, kept[slot]) << "slot " << slot;
    }
  }
}

// The word of slot 3 is at byte 12. Its negative keeps the number of the first block: -1 leads
// back to block 1, and the new picture of 700 bytes uses blocks 1 and 2 again. The highest number
// therefore stays 2.
TEST_F(PictureContainers, ADeletedSlotTakesItsOldChainBack) {
  ASSERT_TRUE(writePicture(box(), 3, pictureBytes(900)));
  std::string f = contentOf(box());
  f[12] = static_cast<char>(0xFF), f[13] = f[14] = f[15] = static_cast<char>(0xFF);  // -1
  writeContent(box(), f);
  std::string back;
  EXPECT_FALSE(readPicture(box(), 3, 10, back)) << "a negative word holds no picture";
  ASSERT_TRUE(writePicture(box(), 3, pictureBytes(700, 4)));
  f = contentOf(box());
  EXPECT_EQ(s32(f, 12), 1);
  EXPECT_EQ(chainOf(f, 3), (std::vector<int>{1, 2}));
  EXPECT_EQ(s32(f, 508), 2);
}

// A picture of exactly 508 or 1016 bytes fills its last block and must not get an empty one after
// it; one byte more starts a new block.
TEST_F(PictureContainers, PicturesAtTheBlockBoundaries) {
  const struct {
    std::size_t bytes;
    std::size_t blocks;
  } cases[] = {{1, 1}, {507, 1}, {508, 1}, {509, 2}, {1016, 2}, {1017, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    // Each case needs a new file, or the old chain and the old file size would carry over into the
    // counts.
    fs::remove(box());
    const std::string picture = pictureBytes(c.bytes);
    ASSERT_TRUE(writePicture(box(), 7, picture));
    const std::string f = contentOf(box());
    EXPECT_EQ(f.size(), 512 * (c.blocks + 1));
    EXPECT_EQ(chainOf(f, 7).size(), c.blocks);
    EXPECT_EQ(s32(f, 512 * c.blocks + 508), 0) << "the last link word";
    std::string back;
    // Pieces of 508 end exactly at block ends, so a read that stops there must neither fail nor
    // need a next block.
    ASSERT_TRUE(readPicture(box(), 7, c.bytes, back, 508));
    EXPECT_EQ(back, picture);
  }
}

TEST_F(PictureContainers, SeeksAndReadsCountFromThePictureStart) {
  ASSERT_TRUE(writePicture(box(), 1, pictureBytes(400, 9)));  // blocks 1
  // 3000 bytes are five full blocks and 460 bytes in a sixth.
  const std::string picture = pictureBytes(3000);
  ASSERT_TRUE(writePicture(box(), 2, picture));  // blocks 2 to 7
  Picture_File f;
  f.bytes = contentOf(box());
  startReading(2);
  ASSERT_TRUE(imgContainerOpenImage(f));
  // The offsets lie around the block ends: a read of ten bytes at 507 takes one from the first
  // block and nine from the next. 2990 ends exactly with the picture, and the last 1 goes back
  // from the sixth block to the first.
  for (const std::uint32_t at : {0u, 1u, 507u, 508u, 509u, 1015u, 1016u, 2990u, 1u}) {
    SCOPED_TRACE(at);
    ASSERT_TRUE(imgContainerSeek(f, at));
    char bytes[10];
    // Ten bytes asked for as 2 by 5 still give 1, the mark of a complete read.
    ASSERT_EQ(imgContainerRead(bytes, 2, 5, f), 1u);
    EXPECT_EQ(std::string(bytes, 10), picture.substr(at, 10));
  }
  // The chain ends with the last block: a read past it fails.
  ASSERT_TRUE(imgContainerSeek(f, 3000));
  std::string rest(600, '\0');
  // From 3000 the last block has only 48 bytes of padding left, since six blocks hold 3048. The
  // 600 asked for cannot be met, and the result is 0, not a partial count.
  EXPECT_EQ(imgContainerRead(rest.data(), 1, rest.size(), f), 0u);
  // 3048 is the end of the chain, so one byte further is refused.
  EXPECT_FALSE(imgContainerSeek(f, 6 * 508 + 1));
  EXPECT_TRUE(shown().empty()) << "the end of a chain is no damage";
}

// With reading off the result is a count of whole items, as with fread: two items of two bytes
// from offset 4, then only one more before the ten bytes run out. A seek past the end fails.
TEST_F(PictureContainers, WithReadingOffTheCallsArePlainFileCalls) {
  Picture_File f;
  f.bytes = "0123456789";
  Picture_Container.reading = 0;
  EXPECT_TRUE(imgContainerOpenImage(f));
  ASSERT_TRUE(imgContainerSeek(f, 4));
  char bytes[4];
  EXPECT_EQ(imgContainerRead(bytes, 2, 2, f), 2u) << "items read";
  EXPECT_EQ(std::string(bytes, 4), "4567");
  EXPECT_EQ(imgContainerRead(bytes, 2, 2, f), 1u);
  EXPECT_FALSE(imgContainerSeek(f, 11));
}

// Slot 127 would be the word at byte 508, which holds the highest block number, so 126 is the last
// slot. A refused write must not even create the file.
TEST_F(PictureContainers, SlotsOutsideZeroTo126AreRefused) {
  for (const int slot : {-1, 127, 128, 1000}) {
    EXPECT_EQ(imgContainerOpenWrite(box().c_str(), slot), nullptr) << slot;
    EXPECT_EQ(Picture_Container.writing, 0);
  }
  EXPECT_FALSE(fs::exists(box()));
  ASSERT_TRUE(writePicture(box(), 126, pictureBytes(100)));
  const std::string f = contentOf(box());
  EXPECT_EQ(s32(f, 4 * 126), 1);
  EXPECT_EQ(s32(f, 508), 1) << "the highest block word is not a slot";
  Picture_File p;
  p.bytes = f;
  for (const int slot : {-1, 127}) {
    startReading(slot);
    EXPECT_FALSE(imgContainerOpenImage(p)) << slot;
  }
}

// Slot 0 has the word 0 and slot 2 a negative one. Both are ordinary empty slots, so opening fails
// without a message.
TEST_F(PictureContainers, ASlotWithoutAPictureFailsWithoutReading) {
  ASSERT_TRUE(writePicture(box(), 1, pictureBytes(100)));
  std::string f = contentOf(box());
  f[8] = static_cast<char>(0xFE), f[9] = f[10] = f[11] = static_cast<char>(0xFF);  // slot 2: -2
  Picture_File p;
  p.bytes = f;
  for (const int slot : {0, 2}) {
    // A position other than 0 shows whether the picture file was moved, for instance back to its
    // start.
    p.position = 5;
    startReading(slot);
    EXPECT_FALSE(imgContainerOpenImage(p)) << slot;
    EXPECT_EQ(p.position, 5u) << "nothing read";
  }
  EXPECT_TRUE(shown().empty());
}

// A container whose slot 0 holds a picture of three blocks, with one word
// changed.
std::string damaged(std::size_t at, std::int32_t value) {
  // The index and blocks 1 to 3, with picture bytes of zero. Words are stored low byte first, so
  // setting one byte is enough for these small numbers. The changed word goes in last and may
  // replace any of them; its offset counts from the start of the file.
  std::string f(4 * 512, '\0');
  f[0] = 1;                             // slot 0: block 1
  f[508] = 3;                           // highest block 3
  f[512 + 508] = 2, f[1024 + 508] = 3;  // 1 -> 2 -> 3 -> 0
  for (int i = 0; i < 4; ++i)
    f[at + i] = static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * i));
  return f;
}

// The file ends with block 3, so a link of 9 or a slot word of 4 points outside it. 2 -> 1 and 3
// -> 3 are loops. A link of 0 too early looks like a normal end: the read fails for want of bytes,
// but without a message.
TEST_F(PictureContainers, DamagedChainsEndTheReadWithAMessage) {
  const std::string leaves = "Picture container is corrupt: the blocks of slot 0 leave the file";
  const std::string loops = "Picture container is corrupt: the blocks of slot 0 go round in a loop";
  const struct {
    const char* what;
    std::size_t at;
    std::int32_t value;
    std::string message;
  } cases[] = {
      {"a link beyond the file", 512 + 508, 9, leaves},
      {"a negative link", 1024 + 508, -3, leaves},
      {"a slot word beyond the file", 0, 4, leaves},
      {"a loop of two blocks", 1024 + 508, 1, loops},
      {"a block linked to itself", 1536 + 508, 3, loops},
      {"a link of 0 too early", 1024 + 508, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    shown().clear();
    Picture_File f;
    f.bytes = damaged(c.at, c.value);
    startReading(0);
    // 5000 bytes are more than the 1524 of three blocks, so the read has to follow the chain right
    // into the damage.
    std::string out(5000, '\0');
    const bool read = imgContainerOpenImage(f) && imgContainerRead(out.data(), 1, out.size(), f);
    EXPECT_FALSE(read);
    if (c.message.empty()) {
      EXPECT_TRUE(shown().empty());
    } else {
      ASSERT_EQ(shown().size(), 1u);
      EXPECT_EQ(shown()[0].text, c.message);
    }
    // 4000 also lies beyond the three blocks, so a seek must follow the same links and end in the
    // same way, with one message for damage and none for a chain that just ends.
    if (c.at != 0) {
      shown().clear();
      EXPECT_FALSE(imgContainerOpenImage(f) && imgContainerSeek(f, 4000)) << "seeking too";
      EXPECT_EQ(shown().size(), c.message.empty() ? 0u : 1u);
    }
  }
}

// 2500 bytes need five blocks. Those reached before the damage are kept and the rest come after
// the highest number, 3. For the loop 1 -> 2 -> 1 that is 1, 2 and then 4 to 6; a slot word of 50
// leaves nothing to keep, so 4 to 8. The write succeeds, yet the damage is reported once.
TEST_F(PictureContainers, ADamagedOldChainIsLeftAndThePictureGrowsAtTheEnd) {
  const struct {
    const char* what;
    std::size_t at;
    std::int32_t value;
    const char* message;
    std::vector<int> chain;
  } cases[] = {
      {"a loop", 1024 + 508, 1, "go round in a loop", {1, 2, 4, 5, 6}},
      {"a link beyond the file", 512 + 508, 70, "leave the file", {1, 4, 5, 6, 7}},
      {"a slot word beyond the file", 0, 50, "leave the file", {4, 5, 6, 7, 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    shown().clear();
    writeContent(box(), damaged(c.at, c.value));
    const std::string picture = pictureBytes(2500);
    ASSERT_TRUE(writePicture(box(), 0, picture));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_NE(shown()[0].text.find(c.message), std::string::npos) << shown()[0].text;
    EXPECT_EQ(chainOf(contentOf(box()), 0), c.chain);
    std::string back;
    ASSERT_TRUE(readPicture(box(), 0, picture.size(), back));
    EXPECT_EQ(back, picture);
  }
}

// The file has four blocks, so the next free one is 4 whatever the word says. The 600 bytes take 4
// and 5, the word is set right to 5, and slot 1 keeps its chain.
TEST_F(PictureContainers, TheHighestBlockWordIsCheckedAgainstTheFile) {
  // Slot 1 holds blocks 1 to 3; the word says 100 (a hole up to block 101)
  // or 0 (blocks 1 to 3 handed out again).
  for (const std::int32_t word : {100, 0}) {
    SCOPED_TRACE(word);
    std::string f = damaged(508, word);
    f[0] = 0, f[4] = 1;  // the picture is slot 1's
    writeContent(box(), f);
    ASSERT_TRUE(writePicture(box(), 2, pictureBytes(600)));
    const std::string after = contentOf(box());
    EXPECT_EQ(chainOf(after, 2), (std::vector<int>{4, 5}));
    EXPECT_EQ(chainOf(after, 1), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(s32(after, 508), 5);
    EXPECT_EQ(after.size(), 6u * 512);
  }
}

// The word says 1, but the file is the index alone and has no block 1. Trusting the word would
// start the picture at block 2 and leave a gap.
TEST_F(PictureContainers, AnIndexOfTheDrawingStoreWithHighestBlockOneTakesBlockOne) {
  std::string index(512, '\0');
  index[508] = 1;  // a fresh thumbnail index says 1
  writeContent(box(), index);
  ASSERT_TRUE(writePicture(box(), 4, pictureBytes(100)));
  EXPECT_EQ(chainOf(contentOf(box()), 4), (std::vector<int>{1}));
}

// The same bitmap is written three times: to a plain file, then to slots 9 and 0 of one container.
// What comes out of each slot must equal the plain file, so offsets inside the TIFF count from the
// picture's start and not from the container's.
TEST_F(PictureContainers, ATiffPictureInASlotIsTheFileByteForByte) {
  Image_Settings.outputFormat = kImageFormatTiff;
  Image_Writer.privateSwitch = 1;
  Image_Writer.wordCount = 2;
  // The negative word shows that the sign survives the writing and the reading.
  Image_Writer.words[0] = 11, Image_Writer.words[1] = -12;
  const Raster_Bitmap b = imgtest::testPicture(40, 30, 24);
  ASSERT_TRUE(imgWriteImageFile(b, file("plain.tif").c_str(), imgDescribeBitmap(b)));
  ASSERT_TRUE(imgWriteImageFile(b, box().c_str(), imgDescribeBitmap(b, 9)));
  ASSERT_TRUE(imgWriteImageFile(b, box().c_str(), imgDescribeBitmap(b, 0)));
  const std::string plain = contentOf(file("plain.tif"));
  for (const int slot : {9, 0}) {
    std::string stored;
    ASSERT_TRUE(readPicture(box(), slot, plain.size(), stored));
    EXPECT_EQ(stored, plain) << slot;
    // The reader decodes the stored picture, taken out of the container, to
    // the same pixels and words.
    Picture_Container.reading = 0;
    Picture_File p;
    p.bytes = stored;
    std::uint8_t mark[2];
    // The two byte-order marks are read here and handed on as a number; imgTiffHeader goes on from
    // behind them, so this read must come first.
    ASSERT_EQ(p.read(mark, 2), 2u);
    bool swap = true;
    std::uint32_t ifd = 0;
    ASSERT_TRUE(imgTiffHeader(p, "slot", mark[0] | mark[1] << 8, swap, ifd));
    // The words are already there once the header has been read, before the directory is.
    EXPECT_EQ(Tiff_Words.count, 2);
    EXPECT_EQ(static_cast<std::int32_t>(Tiff_Words.words[1]), -12);
    EXPECT_EQ(imgTiffReadDirectory(p, swap, ifd).bits, b.bits);
  }
  EXPECT_TRUE(shown().empty());
}

}  // namespace
