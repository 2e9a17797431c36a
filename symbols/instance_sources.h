#pragma once
// The pieces of an instance's drawing that can be told apart: the form of
// its reference text, the decode of its display code, the source it opens
// and the guard that keeps nested instances from entering a drawing that is
// already being drawn.
#include <string>
#include <string_view>

namespace yv::instance {
inline constexpr std::string_view kBlockPrefix = "??";
// Drawings drawn inside drawings deeper than this are not entered.
inline constexpr int kDepthCap = 16;
// Messages: a drawing that shows itself, references nested too deep.
inline constexpr int kShowsItselfMessage = 4964, kTooDeepMessage = 4964;
// Messages of a parts-library block that is missing.
inline constexpr int kBlockMissingPrompt = 3025, kBlockNameMessage = 3024;
// Messages of an import block that stays missing after its append.
inline constexpr int kAppendedTwiceMessage = 2428, kFileMessage = 623;
// The part-file kinds follow the part-file version: kind version + 26.
inline constexpr int kPartKindOffset = 26;
inline constexpr int kStoreKind = 1;

enum class Reference_Form { none, block, storeEntry, partFile };

// The form of a reference text; file and entry (trimmed) the names in it:
// for a block the block name in entry.
Reference_Form referenceForm(std::string_view text, std::string& file, std::string& entry);

struct Display_Code_Decode {
  int mode = 12;  // load mode 12 to 15
  int thinLines = 0, singlePen = 0, colourLock = 0, ownColours = 0;
  int facetCacheOff = 0;
  int factorSet = 0;    // the code set the text size factor ...
  int factorGiven = 0;  // ... to 1.0 as the drawing's own
  double textFactor = 1.0;
};
// code: the high half of the style word; factorWords: words 28-29 of the
// symbol; currentFactor: the text size factor in force.
Display_Code_Decode decodeDisplayCode(int code, double factorWords, double currentFactor);

// The identity of a source: its kind and its names, upper-cased, the file
// completed as it is opened.
std::string sourceKey(Reference_Form form, std::string_view file, std::string_view entry);

// Whether the source may be entered now: not when it is one of the sources
// being drawn or the nesting is at its cap. A refused source is named once
// (message 4964 or 4965) until the engine is reset.
bool mayEnter(const std::string& key);
// The source is drawn from now until leave().
void enter(const std::string& key);
void leave();
// The key of the source a reference text names, its file completed as it
// would be opened (empty for a text that names none).
std::string referenceKeyOf(std::string_view text);
// The key of the source the last Resolve_Reference_Source opened.
std::string openedSourceKey();
// Appended to the held-drawing keys of the next resolution: the placement
// of the symbol being drawn.
void setHeldKeySuffix(const std::string& suffix);
// How many sources are being drawn.
int openSources();
// True once a source was refused since the last call (and clears it).
bool takeRefused();
}  // namespace yv::instance
