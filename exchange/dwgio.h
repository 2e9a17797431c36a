#pragma once
// The DWG kit's file and memory layer: buffered streams, the block-cached
// reader of drawing files and the memory hooks, handed to the kit as one
// table (dwgio_file_hooks) when it starts for the import.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "bridge/dwg_kit.h"

// --- streams ---------------------------------------------------------------
// Opens the stream with a fully buffered 8192-byte buffer; null on failure.
// Reading modes open without blocking (a FIFO or a folder is refused).
std::FILE* dwgio_fopen(const char* name, const char* mode);
int dwgio_fclose(std::FILE* stream);
int dwgio_fputs(const char* text, std::FILE* stream);
std::size_t dwgio_fread(void* buffer, std::size_t size, std::size_t count, std::FILE* stream);
std::size_t dwgio_fwrite(const void* buffer, std::size_t size, std::size_t count,
                         std::FILE* stream);
int dwgio_fseek(std::FILE* stream, long offset, int origin);
long dwgio_ftell(std::FILE* stream);
// The length of the file under the stream; -1 when it cannot be told.
long dwgio_filelength(std::FILE* stream);
int dwgio_access(const char* name, int mode);
double dwgio_atof(const char* text);

// --- the block-cached reader -----------------------------------------------
constexpr std::int16_t kBlockPoolSize = 8;
constexpr std::int16_t kBlockSize = 8192;
constexpr std::int32_t kBlockMask = ~std::int32_t{kBlockSize - 1};

// One cached block.
struct Block_Slot {
  unsigned char* buffer = nullptr;  // kBlockSize bytes
  std::int32_t position = -1;       // file offset of the block held; -1 while free
  std::uint16_t length = 0;         // bytes held
  std::int32_t stamp = -1;          // the use counter at its last use
};

// The control record of one block-cached file.
struct Block_File {
  std::int32_t physicalPosition = 0;  // where the descriptor stands after the last read
  std::int32_t blockStart = 0;        // file offset of the current block
  int fd = -1;
  std::int32_t remaining = 0;     // bytes of the current block not consumed
  std::uint16_t blockLength = 0;  // bytes of the current block
  unsigned char* readPointer = nullptr;
  unsigned char* bufferStart = nullptr;
  std::int16_t endFlag = 0;         // 1 when the current block is empty
  std::int16_t currentBuffer = -1;  // slot of the current block; -1 while none
  std::int16_t gaveUp = 0;  // 1 once the user gave up a failed read: the file reads as ended
  Block_Slot slots[kBlockPoolSize];
};

// The use counter shared by every block file: each access stamps the
// current block with it and counts on; past its largest value it wraps to
// negative values.
struct Block_Use_Record {
  std::int32_t counter = 0;
};
extern Block_Use_Record Block_Use;
// Stamps the current block of the file with the use counter and counts on.
void dwgio_bstamp(Block_File* file);

// The file opened for reading through the cache; null when it cannot be
// opened or is empty.
Block_File* dwgio_bopen(const char* name);
// Closes the descriptor and frees the record; the close result.
int dwgio_bclose(Block_File* file);
// The next byte; 0 with the end flag set at the end of the file.
int dwgio_bgetc(Block_File* file);
// Puts the byte back before the read pointer; 1, or 0 at the start of the file.
int dwgio_bungetc(int byte, Block_File* file);
// The next line (its CR or LF kept when it fits) with a terminator; the
// position of the terminator, or null at the end of the file.
char* dwgio_bgets(char* buffer, int n, Block_File* file);
// Copies size × count bytes (fewer at the end of the file); gives count:
// callers test the end flag.
std::size_t dwgio_bread(void* buffer, std::size_t size, std::size_t count, Block_File* file);
// Moves to offset (origin 0 absolute, 1 relative to the current position);
// 0, or -1 for a position before the start or past the 32-bit range.
int dwgio_bseek(Block_File* file, long offset, int origin);
long dwgio_btell(const Block_File* file);
int dwgio_beof(const Block_File* file);

// --- memory ------------------------------------------------------------------
void* dwgio_malloc(std::size_t size);
void* dwgio_malloc_b(std::size_t size);
// Null is ignored; 1 when a block was released, 0 for null.
int dwgio_free(void* block);
// Null is ignored; 1.
int dwgio_free_b(void* block);
// Copy count bytes, the regions may overlap; 1.
int dwgio_memmove(void* destination, const void* source, std::size_t count);
int dwgio_memmove_b(void* destination, const void* source, std::size_t count);
int dwgio_mem_init();
int dwgio_mem_term();

// The table of all of these for the kit (adSetFileHooks).
const adFileHooks* dwgio_file_hooks();
