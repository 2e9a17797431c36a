// The table of the file and memory layer that the kit is given when it
// starts for the import: the kit sees the block-cached file as opaque.
#include "exchange/dwgio.h"

namespace {

Block_File* blockFile(adBlockFile* file) { return reinterpret_cast<Block_File*>(file); }

adBlockFile* bopen(const char* name) { return reinterpret_cast<adBlockFile*>(dwgio_bopen(name)); }
int bclose(adBlockFile* file) { return dwgio_bclose(blockFile(file)); }
int bgetc(adBlockFile* file) { return dwgio_bgetc(blockFile(file)); }
int bungetc(int byte, adBlockFile* file) { return dwgio_bungetc(byte, blockFile(file)); }
char* bgets(char* buffer, int n, adBlockFile* file) {
  return dwgio_bgets(buffer, n, blockFile(file));
}
std::size_t bread(void* buffer, std::size_t size, std::size_t count, adBlockFile* file) {
  return dwgio_bread(buffer, size, count, blockFile(file));
}
int bseek(adBlockFile* file, long offset, int origin) {
  return dwgio_bseek(blockFile(file), offset, origin);
}
long btell(adBlockFile* file) { return dwgio_btell(blockFile(file)); }
int beof(adBlockFile* file) { return dwgio_beof(blockFile(file)); }

constexpr adFileHooks kHooks = {
    dwgio_fopen,  dwgio_fclose,   dwgio_fputs,  dwgio_fread,     dwgio_fwrite,  dwgio_fseek,
    dwgio_ftell,  dwgio_filelength, dwgio_access, dwgio_atof,    bopen,         bclose,
    bgetc,        bungetc,        bgets,        bread,           bseek,         btell,
    beof,         dwgio_malloc,   dwgio_malloc_b, dwgio_free,    dwgio_free_b,  dwgio_memmove,
    dwgio_memmove_b, dwgio_mem_init, dwgio_mem_term};

}  // namespace

const adFileHooks* dwgio_file_hooks() { return &kHooks; }
