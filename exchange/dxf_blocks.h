#pragma once
// The engine side of blocks and their uses: a BLOCK opens a definition
// whose entities are made under a new range of numbers, its ENDBLK writes
// them to a part file (.DF3), or a paper-space layout to a drawing of the
// import's store, and takes them out of the drawing again; every INSERT
// (each cell of an array) becomes a reference symbol (code 998) that shows
// the part file, or one symbol character when the block is mapped to a
// symbol file; external references become reference symbols of the
// drawing translated from them.
#include <string>

#include "files/drawing_mark.h"

namespace yv::dxf_blocks {
inline constexpr int kReferenceCode = 998;
// Symbol mode: the symbol's contents take the symbol's pen, or their own.
inline constexpr int kInsertPenMode = 10, kOwnPenMode = 0;
// Messages: the block being written, an insert of the block being defined,
// an external-reference symbol without a name.
inline constexpr int kWritingBlockMessage = 2374, kSelfInsertMessage = 2409,
                     kNoXrefNameMessage = 1132;
// Folder set-up: could not be made (part files, references), and the
// question for another folder.
inline constexpr int kPartFolderFailed = 2481, kPartFolderQuestion = 2482, kXrefFolderFailed = 3204,
                     kXrefFolderQuestion = 3205;
inline constexpr int kFolderAnswerChars = 56;
inline constexpr const char* kPartFolder = "DF3";
inline constexpr const char* kXrefFolder = "XREF";
inline constexpr const char* kPartExtension = ".DF3";
inline constexpr const char* kXrefPrefix = "Xref ";
// Block-name kinds of Get_Dwg_Block_Name: the BLOCK, an INSERT, an XREF.
inline constexpr int kBlockKind = 17, kInsertKind = 15, kXrefKind = 117;
inline constexpr int kNameChars = 256;
}  // namespace yv::dxf_blocks

// The block definition of the import, cleared when an import starts.
struct Dxf_Block_State_Record {
  int open = 0;              // between BLOCK (or XREF) and ENDBLK
  int blockIndex = -1;       // the open block's entry of the block table
  std::string name;          // the block's part-file name, kept after its ENDBLK
  int layoutBlock = 0;       // the open block is a paper-space layout block
  std::string shownName;     // the block's name in the file, for message 2374
  Drawing_Mark_Record mark;  // the numbers in use when the block began
  // The folders of part files and of translated references, ending in the
  // separator; relative to the installation (or work) folder when below it.
  std::string partFolder;
  std::string xrefFolder;
  // Sub-drawings of the import's store made for paper-space layouts.
  int subdrawingCounter = 0;
  // Seconds spent writing part files in this read (the import benchmark
  // reports them).
  double partFileSeconds = 0;
};
extern Dxf_Block_State_Record Dxf_Block_State;

// Item 17 BLOCK, 18 ENDBLK, 15 INSERT, 117 XREF and 217 (a reference
// translated to a sub-drawing); status 0 done, 1 failed.
void Dxf_Block_Begin(int& block, int& status);
void Dxf_Block_End(int& status);
void Dxf_Insert(int& block, int& status);
// One reference symbol of the block at the values' point, as an insert of
// one cell without attributes makes it (a dimension shown by its block).
struct Rdwg_Insert_Values;
void Dxf_Block_Symbol(int& block, Rdwg_Insert_Values& values, int& status);
void Dxf_Xref_Item(int& block, int& status);
void Dxf_Xref_Subdrawing(int& block, int& status);
// The ATTRIBs that follow an INSERT, onto its last reference symbol.
void Dxf_Insert_Attributes(int& symbol, int& status);
// The reference symbol of an XREF item named name.
void Dxf_Xref_Symbol(const std::string& name, int& status);
// The two folders, set up at the start of an import: status non-zero when
// the user cancelled.
void Dxf_Part_File_Folder(int& status);
void Dxf_Xref_Folder(int& status);
// True when no point and no symbol was made since the block began.
bool Dxf_Block_Is_Empty();
// Stores 1 / scale as the symbol's inverse-scale value.
void Dxf_Set_Symbol_Scale(int& symbol, double& scale);
// Text slot 1 to 10 (others read slot 1), blank-padded to 256, with the
// length it holds.
void Dxf_Get_Text_Slot(int& slot, std::string& text, int& length);
// 0 clears the flag that translated references still wait for their passes
// (Dxf_Import_State.xrefPending) and their count; non-zero sets it, a
// positive n kept as the count.
void Dxf_Set_Xref_Pending(int& n);
