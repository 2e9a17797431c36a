#pragma once
// Symbol and reference-symbol instances: the drawing a reference symbol
// names, read, placed by the symbol's own fields and drawn.
#include <string>
#include <string_view>

#include "base/fixed_text.h"

// Settings an instance draws its content with; saved and restored around
// every instance.
struct Instance_Draw_Flags_Record {
  int penLock = 0;          // pen changes are ignored
  int penSubstitution = 0;  // pen N of the content is drawn with ...
  int substitutePen = 0;    // ... this pen
  int colourLock = 0;       // colour-code changes are ignored
  int thinLines = 0;        // pen mode 2, line width 1
  int ownColours = 0;       // the content's own pen colours apply
};
extern Instance_Draw_Flags_Record Instance_Draw_Flags;

// What the instances being drawn share besides Refsym_Level.
struct Instance_Draw_State_Record {
  int nested = 0;          // drawn inside an instance whose list is recorded
  int sourceFound = 0;     // a "??" source was met while blocks are collected
  int interrupt = 0;       // handed back to the caller and cleared
  int explodeRequest = 0;  // set by the unpacking of a reference symbol
  int snapPoints = 0;      // the instance only offers its points as snap points
  double drawnExtents[6] = {-1e13, -1e13, -1e13, 1e13, 1e13, 1e13};  // none
  int insideInstance = 0;
  int negativeNumber = 0;  // the instance asked for its nested references
  int clipSymbol = 0;
  double scaleMaximum = 1.0, xScale = 1.0, yScale = 1.0;
  // The conditions under which no held copy is taken or used.
  int heldCopyOff = 0;       // hidden-line removal, print views, some outputs
  int placing = 0;           // a reference symbol is being placed
  int collectingBlocks = 0;  // blocks are collected for a parts library
  int importRunning = 0;     // a DXF/DWG import or export runs
  int partFileVersion = 3;   // part files of kind version + 26 (.DF3)
  // Set when a source was refused; the unpacking clears it before it starts
  // and stops when it is set.
  int cycleStop = 0;
  yv::FixedChars<32> lastMissingBlock;  // said once until another is missing
};
extern Instance_Draw_State_Record Instance_Draw_State;

// Draws instance n (negative: the referenced drawing's own reference
// symbols are expanded as well) in style word style. interrupt becomes
// non-zero when the user interrupted, out 0, status 0 or 1 when the source
// the symbol names cannot be found.
void Draw_Symbol_Instance(int n, int style, int& interrupt, int& out, int& status);
// True inside an instance drawn within one whose display list is recorded.
bool Refsym_Nested();
// Opens the source symbol n names (its text in the text buffer); status 0
// negates mode (12-15 become -12 to -15), 1 when there is no source, 2 when
// the source is already being drawn or nested too deep (not entered).
void Resolve_Reference_Source(int n, int& mode, int printing, int& status);
// file: the characters before the first "|" (blank-filled to 256), entry:
// the 32 after it; status 1 when there is no "|".
void Split_Reference_Text(std::string_view text, std::string& file, std::string& entry,
                          int& status);
// mode 1 begins the placement of symbol n, 2 ends it, 0 clears the begun flag.
void Instance_Transform(int n, int mode);
// During a DXF/DWG import: appends the import's block name as a part file
// of the parts library (state counts the appends for the name).
void Append_Dxfin_Block_to_Temp(int& state, std::string_view name, int& key);
// Called for every symbol drawn; does nothing.
int Symbol_Draw_Hook();
