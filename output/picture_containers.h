#pragma once
// Picture container files: up to 127 pictures in one file, each kept in a
// chain of 512-byte blocks and addressed by its slot number. Block 0 holds
// the 127 slot words (the first block of each picture; 0 never used, below
// 1 no picture to read, -n a chain from block n that may be reused) and, at
// byte 508, the highest block number in use. Every other block holds 508
// bytes of picture data and, at byte 508, the number of the next block of
// the same picture (0 ends the chain). All words are little-endian.
//
// While writing is switched on, the TIFF writer's output goes into the
// slot's chain; while reading is switched on, the TIFF reader's seeks and
// reads count from the start of the stored picture. Switched off, both are
// plain file operations.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "output/picture_reading.h"

inline constexpr int kContainerSlots = 127;  // slots 0 .. 126
inline constexpr int kContainerBlockBytes = 512;
inline constexpr int kContainerDataBytes = 508;

struct Picture_Container_State {
  int writing = 0;            // 1: writes go into the current slot's chain
  int reading = 0;            // 1: reads come from the read slot's picture
  std::int32_t current = 0;   // the block being written, 0 none
  std::int32_t reuse = 0;     // the next block of an old chain to reuse, 0 none
  std::int32_t highest = 0;   // the highest block number in use
  std::int64_t position = 0;  // file position of the next byte
  std::int64_t base = 0;      // first block of the picture being read x 512
  int readSlot = 0;           // the slot the picture display reads
  int failed = 0;             // 1: the picture last written did not reach the file whole
};
extern Picture_Container_State Picture_Container;

// Writing. The file is made with a zeroed block 0 when it does not exist,
// else opened for update; null (writing stays off) when it cannot be opened
// or the slot lies outside 0..126.
std::FILE* imgContainerOpenWrite(const char* name, int slot);
// Plain fwrite while writing is off; else into the chain. The bytes written.
std::size_t imgContainerWrite(const void* data, std::size_t size, std::size_t count,
                              std::FILE* file);
// Pads the last block, ends its chain, writes the highest block number and
// switches writing off; nothing while writing is off. The slot names the
// picture only once it is written whole: until then, and after a failed
// write (failed 1), its word says that it holds no picture.
void imgContainerClose(std::FILE* file);
void imgContainerStartSlot(std::FILE* file, int slot);
void imgContainerNextBlock(std::FILE* file);

// Reading, over a picture file read whole. With reading off,
// imgContainerOpenImage is true at once and seeks and reads are the file's
// own. With reading on, imgContainerOpenImage positions the file on the
// read slot's picture (false, with nothing read, for a slot word below 1 or
// a slot outside 0..126); imgContainerSeek and imgContainerRead follow the
// chain and fail (false, 0) when it leaves the file, loops or ends early.
bool imgContainerOpenImage(Picture_File& file);
bool imgContainerSeek(Picture_File& file, std::uint32_t offset);
std::size_t imgContainerRead(void* data, std::size_t size, std::size_t count, Picture_File& file);
