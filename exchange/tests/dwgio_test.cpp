// The kit's file and memory layer: the block-cached reader (seeks, the
// least-recently-used block, bytes put back, the wrapped use counter, lines,
// reads across blocks, a failing read), the streams and the moves.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "exchange/dwg_kit_frame.h"
#include "exchange/dwg_messages.h"
#include "exchange/dwgio.h"
#include "exchange/tests/import_fixture.h"

namespace {

// Offsets written with 3L * kBlock are long, as dwgio_bseek is given them; k * kBlock stays an
// int, as the slot positions are compared.
constexpr std::int32_t kBlock = kBlockSize;

// The byte at offset i of a test file: differs from its neighbours and
// from the bytes one block away.
char byteAt(long i) { return static_cast<char>((i * 7 + i / kBlock * 3 + 1) & 0xff); }

// Gives a file whose content tells its own offset: bytes 0, 1 and 2 are 1, 8 and 15. A read that
// is off by one byte, or served from the neighbouring block, therefore shows up as a wrong value.
std::string patterned(long length) {
  std::string bytes(static_cast<std::size_t>(length), '\0');
  for (long i = 0; i < length; ++i) bytes[static_cast<std::size_t>(i)] = byteAt(i);
  return bytes;
}

// Holds one open block file and looks straight into its record (slots, stamps, blockStart,
// remaining), so a change to those fields changes these tests too. A test that opens several files
// in a loop must close each one and set file_ to null before the next open.
class DwgioBlockFile : public yv::test::ImportTest {
 protected:
  // Closes what the test left open before the base class cleans up. A file closed by the test
  // itself must have left file_ null, or it would be closed twice here.
  void TearDown() override {
    if (file_) dwgio_bclose(file_);
    ImportTest::TearDown();
  }
  // Overwrites file_ without closing the file it held. On a failed open file_ becomes null, which
  // TearDown skips.
  Block_File* open(const std::string& bytes) {
    file_ = dwgio_bopen(writeFile("blocks.bin", bytes).c_str());
    return file_;
  }
  // The slot that holds the block at position; -1 when none does.
  int slotOf(std::int32_t position) const {
    // Slots are found by the offset at which their block starts, so callers pass k * kBlock and
    // not an offset inside the block.
    for (int i = 0; i < kBlockPoolSize; ++i)
      if (file_->slots[i].position == position) return i;
    return -1;
  }
  Block_File* file_ = nullptr;
};

// remaining counts the bytes the file really has from the offset to the end of the held block. The
// last block holds only 100 bytes, so at 3 * kBlock + 99 one byte remains, not kBlock - 99.
TEST_F(DwgioBlockFile, SeekLoadsTheBlockOfTheOffset) {
  const long length = 3L * kBlock + 100;
  ASSERT_NE(open(patterned(length)), nullptr);
  struct Case {
    long offset;
    std::int32_t blockStart;
    std::int32_t remaining;
  } cases[] = {{0, 0, kBlock},
               {5, 0, kBlock - 5},
               {kBlock - 1, 0, 1},
               {kBlock, kBlock, kBlock},
               {2L * kBlock + 17, 2 * kBlock, kBlock - 17},
               {3L * kBlock + 99, 3 * kBlock, 1},
               {40, 0, kBlock - 40}};  // back into a block still held
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    // The record is compared before the byte is read, because dwgio_bgetc moves the position on.
    ASSERT_EQ(dwgio_bseek(file_, c.offset, 0), 0);
    EXPECT_EQ(file_->blockStart, c.blockStart);
    EXPECT_EQ(file_->remaining, c.remaining);
    EXPECT_EQ(dwgio_btell(file_), c.offset);
    EXPECT_EQ(dwgio_beof(file_), 0);
    EXPECT_EQ(dwgio_bgetc(file_), static_cast<unsigned char>(byteAt(c.offset)));
  }
}

// The cases form a chain: each relative seek starts where the one before ended, so their order
// matters. From 100, +50 gives 150, +kBlock gives kBlock + 150, and -151 steps back over the block
// edge to kBlock - 1. The final seek by 0 must leave everything as it was.
TEST_F(DwgioBlockFile, RelativeSeeksWithinAndAcrossBlocks) {
  ASSERT_NE(open(patterned(4L * kBlock)), nullptr);
  struct Case {
    long offset;
    int origin;
    long position;
  } cases[] = {{100, 0, 100},
               {50, 1, 150},
               {kBlock, 1, kBlock + 150},
               {-151, 1, kBlock - 1},
               {2L * kBlock, 1, 3L * kBlock - 1},
               {0, 1, 3L * kBlock - 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    ASSERT_EQ(dwgio_bseek(file_, c.offset, c.origin), 0);
    EXPECT_EQ(dwgio_btell(file_), c.position);
    // The mask rounds a position down to the start of its block: 3 * kBlock - 1 gives 2 * kBlock,
    // with one byte remaining.
    EXPECT_EQ(file_->blockStart, c.position & kBlockMask);
    EXPECT_EQ(file_->remaining, kBlock - (c.position - file_->blockStart));
  }
}

// A refused seek returns -1 and leaves the position alone, so each case starts from 10 again. The
// two large offsets do not fit the 32-bit positions of the record.
TEST_F(DwgioBlockFile, SeeksOutsideTheRecordsRangeAreRefused) {
  ASSERT_NE(open(patterned(100)), nullptr);
  ASSERT_EQ(dwgio_bseek(file_, 10, 0), 0);
  for (long offset : {-1L, -11L, std::numeric_limits<long>::max(), 1L << 40}) {
    SCOPED_TRACE(offset);
    // Only -11 is a relative seek: from 10 it would land on -1, one byte before the file. The
    // other offsets are absolute.
    EXPECT_EQ(dwgio_bseek(file_, offset, offset == -11L ? 1 : 0), -1);
    EXPECT_EQ(dwgio_btell(file_), 10);
  }
  // Past the end is no error: the next byte is the end.
  ASSERT_EQ(dwgio_bseek(file_, 5000, 0), 0);
  // The end reads as 0, just like a zero byte in the file; only dwgio_beof tells the two apart.
  EXPECT_EQ(dwgio_bgetc(file_), 0);
  EXPECT_EQ(dwgio_beof(file_), 1);
}

// With no block used again, block 0 is the oldest and goes. After {0, 1, 2} the oldest is block 3;
// after {7, 6, 5, 4, 3, 2, 1} it is block 0, the one block left out.
TEST_F(DwgioBlockFile, NinthBlockReplacesTheLeastRecentlyUsed) {
  // Blocks 0 to 7 fill the slots in turn; then the blocks named are used
  // again, and block 8 takes the slot of the block used least recently.
  struct Case {
    std::vector<int> usedAgain;
    int replacedBlock;
  } cases[] = {{{}, 0}, {{0}, 1}, {{0, 1, 2}, 3}, {{7, 6, 5, 4, 3, 2, 1}, 0}, {{1, 0}, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.replacedBlock);
    ASSERT_NE(open(patterned(10L * kBlock)), nullptr);
    for (int k = 0; k < 8; ++k) {
      ASSERT_EQ(dwgio_bseek(file_, k * kBlock, 0), 0);
      // The free slots are taken in order, so at this stage block k sits in slot k.
      EXPECT_EQ(file_->currentBuffer, k);
    }
    for (int k : c.usedAgain) {
      // The offset of 1 shows that any position inside a held block renews its use, not just its
      // start.
      ASSERT_EQ(dwgio_bseek(file_, k * kBlock + 1, 0), 0);
      dwgio_bgetc(file_);
    }
    // The slot has to be looked up now, since after the next seek the block is no longer held and
    // its slot cannot be found.
    const int slot = slotOf(c.replacedBlock * kBlock);
    ASSERT_GE(slot, 0);
    ASSERT_EQ(dwgio_bseek(file_, 8 * kBlock + 3, 0), 0);
    EXPECT_EQ(slotOf(c.replacedBlock * kBlock), -1);
    EXPECT_EQ(slotOf(8 * kBlock), slot);
    EXPECT_EQ(dwgio_bgetc(file_), static_cast<unsigned char>(byteAt(8L * kBlock + 3)));
    // Closed and set to null so that the next open loses no file and TearDown does not close this
    // one again.
    dwgio_bclose(file_);
    file_ = nullptr;
  }
}

TEST_F(DwgioBlockFile, WrappedUseCounterCountsNegativeStampsAsZero) {
  // The stamps of blocks 0 to 2 are the counter's three largest values; the
  // counter then wraps, and blocks 3 to 7 get negative stamps, which count
  // as 0: block 3, the lowest slot among them, goes first although newer.
  Block_Use.counter = std::numeric_limits<std::int32_t>::max() - 2;
  ASSERT_NE(open(patterned(10L * kBlock)), nullptr);
  // Starts at block 1, as block 0 was stamped by the open; block 2 thus gets the largest value and
  // block 3 the smallest negative one.
  for (int k = 1; k < 8; ++k) ASSERT_EQ(dwgio_bseek(file_, k * kBlock, 0), 0);
  EXPECT_EQ(file_->slots[2].stamp, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(file_->slots[3].stamp, std::numeric_limits<std::int32_t>::min());
  EXPECT_LT(Block_Use.counter, 0);
  // Block 8 needs a slot, and the search for the oldest stamp meets the negative ones. Slots 3 to
  // 7 all count as 0, and the tie goes to the lowest slot.
  ASSERT_EQ(dwgio_bseek(file_, 8 * kBlock, 0), 0);
  EXPECT_EQ(file_->slots[3].position, 8 * kBlock);
  EXPECT_EQ(file_->slots[0].position, 0);
  // The search also writes the zero back: the stamps of the blocks that stay are now 0 instead of
  // negative.
  for (int i : {4, 5, 6, 7}) EXPECT_EQ(file_->slots[i].stamp, 0) << i;
  EXPECT_EQ(dwgio_bgetc(file_), static_cast<unsigned char>(byteAt(8L * kBlock)));
}

// Putting bytes back can lead into the previous block: after kBlock + 1 reads and two bytes back
// the position is kBlock - 1, the last byte of block 0. A relative seek has to start from there,
// not from the place the reads had reached.
TEST_F(DwgioBlockFile, BytesPutBackCountInARelativeSeek) {
  // Bytes read, then put back (the byte read last, or another), then a
  // relative seek: the position counts the bytes put back.
  struct Case {
    long read;
    int putBack;
    long seek;
    long position;
  } cases[] = {{10, 1, 0, 9},
               {10, 1, 1, 10},
               {10, 2, 0, 8},
               {kBlock, 1, 0, kBlock - 1},
               {kBlock + 1, 2, 0, kBlock - 1},
               {kBlock + 1, 1, 5, kBlock + 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.read * 10 + c.putBack);
    ASSERT_NE(open(patterned(3L * kBlock)), nullptr);
    for (long i = 0; i < c.read; ++i) dwgio_bgetc(file_);
    for (int i = 0; i < c.putBack; ++i) {
      // Bytes go back in reverse order of reading: after 10 reads, first the byte at offset 9,
      // then the one at 8.
      const long at = c.read - 1 - i;
      EXPECT_EQ(dwgio_bungetc(static_cast<unsigned char>(byteAt(at)), file_), 1);
    }
    EXPECT_EQ(dwgio_btell(file_), c.read - c.putBack);
    // Even a seek by 0 must keep the count of the bytes put back: 10 read and 2 returned stays at
    // 8, and the next byte read is the one at 8.
    ASSERT_EQ(dwgio_bseek(file_, c.seek, 1), 0);
    EXPECT_EQ(dwgio_btell(file_), c.position);
    EXPECT_EQ(dwgio_bgetc(file_), static_cast<unsigned char>(byteAt(c.position)));
    dwgio_bclose(file_);
    file_ = nullptr;
  }
}

// Three bytes are read and the fourth read meets the end. Putting one byte back then clears the
// end flag and moves the position from 3 to 2; once that byte is read again, the end returns.
TEST_F(DwgioBlockFile, ByteGoesBackAtTheEndAndNotBeforeTheStart) {
  ASSERT_NE(open("xyz"), nullptr);
  EXPECT_EQ(dwgio_bungetc('q', file_), 0);  // nothing lies before the file
  EXPECT_EQ(dwgio_btell(file_), 0);
  for (int i = 0; i < 3; ++i) dwgio_bgetc(file_);
  EXPECT_EQ(dwgio_bgetc(file_), 0);
  EXPECT_EQ(dwgio_beof(file_), 1);
  // The capital Z differs from the z in the file, so the read below shows that the byte put back
  // is what comes out, not the file's own.
  EXPECT_EQ(dwgio_bungetc('Z', file_), 1);
  EXPECT_EQ(dwgio_beof(file_), 0);
  EXPECT_EQ(dwgio_btell(file_), 2);
  EXPECT_EQ(dwgio_bgetc(file_), 'Z');
  EXPECT_EQ(dwgio_bgetc(file_), 0);
}

// A plain read-only open succeeds for an empty file and for a folder on Linux, so these nulls need
// more than the result of the open. Callers can rely on a file they receive having at least one
// byte.
TEST_F(DwgioBlockFile, EmptyMissingAndSpecialFilesGiveNone) {
  EXPECT_EQ(dwgio_bopen(writeFile("empty.bin", "").c_str()), nullptr);
  EXPECT_EQ(dwgio_bopen((folder_ / "missing.bin").c_str()), nullptr);
  EXPECT_EQ(dwgio_bopen(folder_.c_str()), nullptr);
  const std::string fifo = (folder_ / "pipe").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(dwgio_bopen(fifo.c_str()), nullptr);  // refused, never waiting for a writer
  EXPECT_EQ(dwgio_bopen(nullptr), nullptr);
}

// The read of 6 bytes from kBlock - 3 takes three from each of two blocks, and the one from 100
// touches three blocks. The last case stops exactly at the end of the file, 3 * kBlock + 500, and
// still leaves the end flag at 0: only asking for more sets it.
TEST_F(DwgioBlockFile, ReadsAcrossBlockEnds) {
  const long length = 3L * kBlock + 500;
  const std::string bytes = patterned(length);
  ASSERT_NE(open(bytes), nullptr);
  struct Case {
    long from;
    long count;
  } cases[] = {{0, 10},
               {kBlock - 3, 6},
               {100, 2L * kBlock + 50},
               {kBlock, kBlock},
               {2L * kBlock + 1, kBlock + 499}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    ASSERT_EQ(dwgio_bseek(file_, c.from, 0), 0);
    std::string got(static_cast<std::size_t>(c.count), '\0');
    EXPECT_EQ(dwgio_bread(got.data(), 1, static_cast<std::size_t>(c.count), file_),
              static_cast<std::size_t>(c.count));
    EXPECT_EQ(got, bytes.substr(static_cast<std::size_t>(c.from), got.size()));
    EXPECT_EQ(dwgio_btell(file_), c.from + c.count);
    EXPECT_EQ(dwgio_beof(file_), 0);
  }
  // Asking past the end gives the count still; the end flag tells.
  ASSERT_EQ(dwgio_bseek(file_, length - 10, 0), 0);
  char rest[4][8] = {};
  // Asks for 4 items of 8 bytes, 32 in all, where 10 are left. The result is still 4, unlike
  // fread, so a caller must look at dwgio_beof to notice a short read.
  EXPECT_EQ(dwgio_bread(rest, 8, 4, file_), 4u);
  EXPECT_EQ(std::string(&rest[0][0], 10), bytes.substr(static_cast<std::size_t>(length - 10)));
  EXPECT_EQ(dwgio_beof(file_), 1);
  EXPECT_EQ(dwgio_btell(file_), length);
}

// The lines dwgio_bgets gives for a file, with buffers of n bytes, until none.
std::vector<std::string> linesOf(Block_File* file, int n) {
  std::vector<std::string> out;
  // The 8 spare bytes lie beyond the size told to dwgio_bgets, and the '#' filling makes a missing
  // terminating zero visible.
  std::vector<char> buffer(static_cast<std::size_t>(n) + 8, '#');
  // Unlike fgets, dwgio_bgets returns a pointer to the terminating zero, so the length of the line
  // is end minus the start of the buffer.
  while (char* end = dwgio_bgets(buffer.data(), n, file)) {
    EXPECT_EQ(*end, '\0');
    EXPECT_LT(end - buffer.data(), n);
    out.emplace_back(buffer.data(), end);
    // Stops a reader that would keep giving lines without reaching the end; the files used here
    // have three lines at most.
    if (out.size() > 100) break;
  }
  return out;
}

// The first character of a line end stays in the line, and its partner, LF after CR or CR after
// LF, is swallowed. Two equal characters are no pair: "a\r\r\nb" gives "a\r", "\r" and "b". A
// buffer of n holds n - 1 characters, so with n = 3 "abc\r\n" comes as "ab" and "c\r", and with n
// = 4 the CR forms a line of its own.
TEST_F(DwgioBlockFile, LinesEndInCrLfOrTheirPairs) {
  const std::string longLine(kBlock - 1, 'a');
  struct Case {
    std::string bytes;
    int n;
    std::vector<std::string> lines;
  } cases[] = {
      {"abc\r\nx", 80, {"abc\r", "x"}},
      {"abc\r\n", 3, {"ab", "c\r"}},
      {"abc\r\n", 4, {"abc", "\r"}},
      {"abc\r\n", 5, {"abc\r"}},
      {"abc\rdef", 80, {"abc\r", "def"}},
      {"abc\ndef\n", 80, {"abc\n", "def\n"}},
      {"abc\n\rdef", 80, {"abc\n", "def"}},
      {"a\r\r\nb", 80, {"a\r", "\r", "b"}},
      {"a\n\nb", 80, {"a\n", "\n", "b"}},
      {"abc", 80, {"abc"}},
      {"abc\r", 80, {"abc\r"}},
      {"abcdef", 3, {"ab", "cd", "ef"}},                       // no byte is lost at a cut
      {longLine + "\r\nxyz", 9000, {longLine + "\r", "xyz"}},  // the LF opens block 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes.substr(0, 12) + " n=" + std::to_string(c.n));
    ASSERT_NE(open(c.bytes), nullptr);
    EXPECT_EQ(linesOf(file_, c.n), c.lines);
    dwgio_bclose(file_);
    file_ = nullptr;
  }
}

// A size of 0 or less leaves no room even for the terminating zero, so the buffer stays untouched
// and nothing is read: the later call with size 8 still gets the whole line, three characters
// long.
TEST_F(DwgioBlockFile, NoLineForAnEmptyBufferOrAtTheEnd) {
  ASSERT_NE(open("ab\n"), nullptr);
  char buffer[8] = "#######";
  EXPECT_EQ(dwgio_bgets(buffer, 0, file_), nullptr);
  EXPECT_EQ(buffer[0], '#');
  EXPECT_EQ(dwgio_bgets(buffer, -4, file_), nullptr);
  EXPECT_EQ(dwgio_bgets(buffer, 8, file_), buffer + 3);
  EXPECT_EQ(dwgio_bgets(buffer, 8, file_), nullptr);
  EXPECT_EQ(dwgio_beof(file_), 1);
  EXPECT_EQ(dwgio_bgets(buffer, 8, file_), nullptr);
}

// A read of the block cache that fails: the descriptor is made one of a
// folder (reads fail with EISDIR) before a block that is not held is loaded.
class DwgioReadFailure : public DwgioBlockFile {
 protected:
  // The open loads block 0 while the descriptor is still good; after the swap any other block
  // needs a read, and that read fails.
  void SetUp() override {
    DwgioBlockFile::SetUp();
    bytes_ = patterned(3L * kBlock);
    ASSERT_NE(open(bytes_), nullptr);
    // Keeps a second descriptor of the real file, as the dup2 below closes the first one.
    good_ = ::dup(file_->fd);
    const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(folder, 0);
    // Puts the folder under the same descriptor number, so the record in file_ needs no change to
    // start failing.
    ASSERT_GE(::dup2(folder, file_->fd), 0);
    ::close(folder);
  }
  // Releases the spare descriptor and clears the shared one; the base then closes file_ with
  // whatever its descriptor refers to by now.
  void TearDown() override {
    if (good_ >= 0) ::close(good_);
    goodFd() = -1;
    DwgioBlockFile::TearDown();
  }
  // The box function in YesRepeatsTheRead captures nothing, so it reaches the two descriptors
  // through these statics.
  static int& goodFd() {
    static int fd = -1;
    return fd;
  }
  static int& badFd() {
    static int fd = -1;
    return fd;
  }
  std::string bytes_;
  int good_ = -1;
};

TEST_F(DwgioReadFailure, NoEndsTheImportAndTheBlockCountsAsTheEnd) {
  // Has to be set before the seek, because the seek itself does the read and asks the question.
  boxAnswer() = yv::answer::No;
  // The seek returns 0 although its read failed; the failure shows only in dwg_kit_import_ended
  // and in the end flag.
  ASSERT_EQ(dwgio_bseek(file_, kBlock + 5, 0), 0);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, dwg_msg_text(3086));
  EXPECT_EQ(boxes()[0].caption, dwg_msg_text(2669));
  EXPECT_NE(boxes()[0].style & yv::box::YesNo, 0u);
  EXPECT_TRUE(dwg_kit_import_ended());
  EXPECT_EQ(dwgio_beof(file_), 1);
  EXPECT_EQ(dwgio_bgetc(file_), 0);
  // Given up, the file reads as ended everywhere, and the user is not asked
  // again.
  for (long at : {7L, kBlock + 5L, 2L * kBlock}) {
    // Offset 7 lies in block 0, which was loaded before the fault, and even that block now reads
    // as ended.
    ASSERT_EQ(dwgio_bseek(file_, at, 0), 0);
    EXPECT_EQ(dwgio_bgetc(file_), 0);
    char line[8];
    EXPECT_EQ(dwgio_bgets(line, 8, file_), nullptr);
    EXPECT_EQ(dwgio_beof(file_), 1);
  }
  EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(DwgioReadFailure, YesRepeatsTheRead) {
  // The user mends the cause (here: the descriptor is the file's again)
  // and answers yes; the read repeated gives the block.
  goodFd() = good_;
  badFd() = file_->fd;
  yv::System_Hooks hooks;
  hooks.showBox = [](const std::string& text, const std::string& caption, unsigned style) {
    // Records the question as the tests read it through boxes(), then restores the file under the
    // old number before the answer lets the read run again.
    boxes().push_back({text, caption, style});
    ::dup2(goodFd(), badFd());
    return static_cast<int>(yv::answer::Yes);
  };
  yv::setSystemHooks(hooks);
  ASSERT_EQ(dwgio_bseek(file_, 2L * kBlock + 9, 0), 0);
  EXPECT_EQ(boxes().size(), 1u);
  EXPECT_FALSE(dwg_kit_import_ended());
  EXPECT_EQ(dwgio_beof(file_), 0);
  // The bytes are compared as well, since a repeated read from a wrong file offset would also
  // leave the end flag at 0.
  std::string got(20, '\0');
  dwgio_bread(got.data(), 1, got.size(), file_);
  EXPECT_EQ(got, bytes_.substr(2 * kBlock + 9, 20));
}

// --- streams -----------------------------------------------------------------

class DwgioStreams : public yv::test::ImportTest {};

// First 100 bytes and then 8100 are written, 8200 in all. With a buffer of 8192 nothing reaches
// the disk after the first write, 8192 bytes do after the second, and 8 wait in the buffer.
TEST_F(DwgioStreams, StreamsAreFullyBufferedBy8192Bytes) {
  const std::string path = (folder_ / "out.dxf").string();
  std::FILE* out = dwgio_fopen(path.c_str(), "wb");
  ASSERT_NE(out, nullptr);
  const std::string line(100, 'x');
  ASSERT_GE(dwgio_fputs(line.c_str(), out), 0);
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, 0);  // still in the buffer: no line buffering
  const std::string block(8100, 'y');
  EXPECT_EQ(dwgio_fwrite(block.data(), 1, block.size(), out), block.size());
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, 8192);  // one buffer's worth went out
  // Position and length both include the 8 bytes that the stat above did not yet see on disk.
  EXPECT_EQ(dwgio_ftell(out), 8200);
  EXPECT_EQ(dwgio_filelength(out), 8200);
  EXPECT_EQ(dwgio_fclose(out), 0);

  std::FILE* in = dwgio_fopen(path.c_str(), "rb");
  ASSERT_NE(in, nullptr);
  EXPECT_EQ(dwgio_filelength(in), 8200);
  // Offset 8199 is the last byte, one of the 8 that only the close wrote out.
  ASSERT_EQ(dwgio_fseek(in, 8199, SEEK_SET), 0);
  char last = 0;
  EXPECT_EQ(dwgio_fread(&last, 1, 1, in), 1u);
  EXPECT_EQ(last, 'y');
  EXPECT_EQ(dwgio_fclose(in), 0);
}

// Opening a folder with mode "r" succeeds in glibc's own fopen, so that null is a rule of
// dwgio_fopen. Mode "wb" creates a missing file but not a missing folder.
TEST_F(DwgioStreams, OpensThatCannotBeHadGiveNone) {
  const std::string fifo = (folder_ / "pipe").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string name;
    const char* mode;
  } cases[] = {{(folder_ / "missing.dxf").string(), "rb"},
               {fifo, "rb"},  // refused at once, not waiting for a writer
               {folder_.string(), "r"},
               {(folder_ / "no" / "such.dxf").string(), "wb"}};
  for (const Case& c : cases) EXPECT_EQ(dwgio_fopen(c.name.c_str(), c.mode), nullptr) << c.name;
}

// dwgio_atof skips leading blanks and stops at the first character that is no part of the number,
// so "7abc" is 7. Text without a number gives 0, and so does a null pointer.
TEST_F(DwgioStreams, AccessAndRealsPassTheResultThrough) {
  const std::string path = writeFile("here.dxf", "0\nEOF\n");
  EXPECT_EQ(dwgio_access(path.c_str(), R_OK), 0);
  EXPECT_EQ(dwgio_access((folder_ / "gone").c_str(), F_OK), -1);
  struct Case {
    const char* text;
    double value;
  } cases[] = {{"1.5", 1.5}, {"  -2e3", -2000}, {"7abc", 7}, {"x", 0}, {nullptr, 0}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(dwgio_atof(c.text), c.value);
}

// --- memory ------------------------------------------------------------------

TEST(DwgioMemory, MovesCopyTheWholeCountOverlappingOrNot) {
  // Moves beyond 65535 bytes once lost all but the low 16 bits of the count.
  struct Case {
    // The counts lie around the 16-bit limit: cut to 16 bits, 65536 would move nothing, 65537 one
    // byte and 70000 only 4464.
    std::size_t count;
    std::size_t to;
    std::size_t from;
  } cases[] = {{10, 0, 200000}, {65535, 0, 200000}, {65536, 0, 200000}, {70000, 0, 100000},
               {150000, 7, 0},  {150000, 0, 7},     {65537, 1, 0},      {0, 0, 5}};
  using Move = int (*)(void*, const void*, std::size_t);
  // Both functions must handle overlap in either direction and return 1, not the destination as
  // the C library does; a count of 0 also gives 1.
  for (Move move : {Move{dwgio_memmove}, Move{dwgio_memmove_b}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(c.count) + " " + std::to_string(c.to) + "<-" +
                   std::to_string(c.from));
      std::vector<unsigned char> memory(400000);
      for (std::size_t i = 0; i < memory.size(); ++i)
        memory[i] = static_cast<unsigned char>(i * 13 + i / 256);
      std::vector<unsigned char> want = memory;
      // A separate copy of the source, taken before anything moves, so that the expected result
      // does not depend on overlapping copies itself.
      const std::vector<unsigned char> source(memory.begin() + static_cast<long>(c.from),
                                              memory.begin() + static_cast<long>(c.from + c.count));
      std::copy(source.begin(), source.end(), want.begin() + static_cast<long>(c.to));
      EXPECT_EQ(move(memory.data() + c.to, memory.data() + c.from, c.count), 1);
      // Compares the whole memory, so a byte written outside the destination fails as well as one
      // missing inside it.
      EXPECT_TRUE(memory == want);
    }
  }
}

// The two free functions differ on null: dwgio_free returns 0 and dwgio_free_b returns 1. For a
// real block both return 1.
TEST(DwgioMemory, BlocksAndNoneAreFreed) {
  EXPECT_EQ(dwgio_free(nullptr), 0);
  EXPECT_EQ(dwgio_free_b(nullptr), 1);
  for (std::size_t size : {std::size_t{1}, std::size_t{8192}, std::size_t{1} << 20}) {
    void* a = dwgio_malloc(size);
    void* b = dwgio_malloc_b(size);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Writes every byte of both blocks while both are held, so that a block smaller than asked for
    // has a chance to show.
    std::memset(a, 1, size);
    std::memset(b, 2, size);
    EXPECT_EQ(dwgio_free(a), 1);
    EXPECT_EQ(dwgio_free_b(b), 1);
  }
  EXPECT_EQ(dwgio_mem_init(), 1);
  EXPECT_EQ(dwgio_mem_term(), 1);
}

}  // namespace
