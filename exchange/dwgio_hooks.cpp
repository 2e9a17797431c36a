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

// Named field by field: the table's order cannot slip.
constexpr adFileHooks kHooks = {
    .fopen = dwgio_fopen,
    .fclose = dwgio_fclose,
    .fputs = dwgio_fputs,
    .fread = dwgio_fread,
    .fwrite = dwgio_fwrite,
    .fseek = dwgio_fseek,
    .ftell = dwgio_ftell,
    .filelength = dwgio_filelength,
    .access = dwgio_access,
    .atof = dwgio_atof,
    .bopen = bopen,
    .bclose = bclose,
    .bgetc = bgetc,
    .bungetc = bungetc,
    .bgets = bgets,
    .bread = bread,
    .bseek = bseek,
    .btell = btell,
    .beof = beof,
    .malloc = dwgio_malloc,
    .malloc_b = dwgio_malloc_b,
    .free = dwgio_free,
    .free_b = dwgio_free_b,
    .memmove = dwgio_memmove,
    .memmove_b = dwgio_memmove_b,
    .mem_init = dwgio_mem_init,
    .mem_term = dwgio_mem_term,
};

}  // namespace

const adFileHooks* dwgio_file_hooks() { return &kHooks; }
