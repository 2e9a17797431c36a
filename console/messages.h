#pragma once
// The message catalogue: every text the engine shows is a message number that
// Message_Text turns into a 72-character blank-padded text, from the prompt
// file, the second message file, a running program's message file, or the
// layer tables.
#include <string>
#include <string_view>

// Fills text (its first 72 characters; a shorter field is widened to 72) with
// message n. A message file that cannot be opened is reported and leaves text
// as it was.
void Message_Text(int n, std::string& text);

// Reads record `record` of the scrambled message file open on the unit,
// restores it and returns its used length (0 when it cannot be read; text is
// then blank).
void Read_Message_Record(int record, std::string& text, int unit, int& used);

// Determines the fill byte (NUL or blank) of the message file open on the
// message unit from its first five records.
void Detect_Message_Fill();

// The prompt file name and the program message file name (the latter also
// asks for the fill byte to be detected). Unknown to callers who never name a
// program message file.
void Set_Program_Message_File(std::string_view name);

namespace yv {

inline constexpr int kMessageLength = 72;
inline constexpr int kMessageUnit = 2;

// Message n as a new 72-character field.
std::string messageText(int n);
// Message n without its trailing blanks.
std::string messageUsed(int n);

// Names the prompt file (and, as the start-up does, the second message file).
// Returns false when it cannot be opened.
bool setPromptFile(std::string_view name);
// Back to the state before start-up: no files named, nothing cached.
void resetMessageCatalogue();
// The program message file named last is not there: its messages read
// blank, without a report each time, until another file is named.
void markProgramMessageFileMissing();
// Number of record reads from message files so far (the cache test).
int messageRecordReads();

// A layer as the catalogue shows it.
struct LayerText {
  std::string name;  // 32 characters
  int pen = 0;
  int style = 1;
  int thickness = 1;
  int state = 1;
};
// The drawing's i-th layer in name order, and the i-th predefined layer.
using LayerLookup = bool (*)(int i, LayerText& layer);
void setLayerLookups(LayerLookup drawingLayerInNameOrder, LayerLookup predefinedLayer);

}  // namespace yv
