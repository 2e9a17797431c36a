#pragma once
// The import's dimension styles: the DIMSTYLE table read in the table pass,
// style 0 from the header's current dimension variables, and the overrides
// an entity carries in its extended data. Dimensions, leaders and
// tolerance frames take their sizes, colours and arrow blocks from them.
#include <string>
#include <utility>
#include <vector>

#include "bridge/dwg_kit.h"

// One dimension style as the import uses it (DXF variable names).
struct Rdwg_Dim_Style {
  std::string name;
  double dimscale = 1.0, dimasz = 0.18, dimtsz = 0.0, dimtxt = 0.18, dimgap = 0.09;
  double dimlfac = 1.0, dimexo = 0.0625, dimtp = 0.0, dimtm = 0.0;
  int dimclrd = 0, dimclrt = 0, dimsah = 0, dimtzin = 0;
  int dimtol = 0, dimlim = 0;  // the two text-form flags
  int dimse1 = 0, dimse2 = 0;  // extension lines suppressed
  int dimtad = 0;              // text above the line: the line is not broken at the text
  std::string dimblk, dimblk1, dimblk2, dimpost;  // arrow block names and the text form
  adHandle dimblkHandle = 0, dimblk1Handle = 0, dimblk2Handle = 0;
  adHandle dimtxsty = 0, dimldrblk = 0;
};

// The styles of one import: entry 0 is the header's, the others the
// DIMSTYLE table's in file order; zeroScale marks a style whose DIMSCALE
// was 0 (it follows the paper-space viewport's scale).
struct Rdwg_Dimstyle_Table {
  std::vector<Rdwg_Dim_Style> styles = std::vector<Rdwg_Dim_Style>(1);
  std::vector<unsigned char> zeroScale = std::vector<unsigned char>(1, 0);
  // The dimension's own text per block-table index, for the insert
  // converter (at most 64 characters each).
  std::vector<std::string> dimText;
  // The drawing's block names by handle, taken once: looking a block up in
  // the kit's table would move the walk's place in it.
  std::vector<std::pair<adHandle, std::string>> blockNames;
};
extern Rdwg_Dimstyle_Table rdwg_dimstyle_table;

// Which overrides an entity's extended data gave (bits of the flags word of
// rdwg_dim_overrides).
namespace yv::dim_override {
inline constexpr int kPost = 1, kBlk = 2, kBlk1 = 4, kBlk2 = 8, kScale = 16, kAsz = 32, kTxt = 64,
                     kLfac = 128, kGap = 256, kSah = 512, kClrd = 1024, kClrt = 2048, kTzin = 4096,
                     kTxsty = 8192, kLdrblk = 16384;
}  // namespace yv::dim_override

// The arrow block names an entity's overrides gave (empty when none).
struct Rdwg_Dim_Override_Names {
  std::string dimblk, dimblk1, dimblk2, dimpost;
};

// Allocates the tables and clears their counts at the start of an import;
// status 0.
void rdwg_dim_tables_init(int& status);
void rdwg_dim_tables_free();
// Reads the DIMSTYLE table into the import's style table; status 0.
void rdwg_read_dimstyles(int& status);
// Style 0 from the header's current dimension variables.
void rdwg_dimstyle_from_header();
// Every style whose DIMSCALE was 0 takes this scale.
void rdwg_set_flagged_dimscale(double scale);
// Index of the style of that name (any case); 0 when none.
int rdwg_find_dimstyle(const std::string& name);
// The style record of that handle; false when the handle is unknown (the
// style is left as it was).
bool rdwg_dimstyle_by_handle(adHandle handle, Rdwg_Dim_Style& style);
// Applies the DSTYLE overrides of the current entity's extended data to
// style; names gets the arrow block names, flags the overrides present.
void rdwg_dim_overrides(Rdwg_Dim_Style& style, Rdwg_Dim_Override_Names& names, int& flags);
