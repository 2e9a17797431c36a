#pragma once
// Macro input state and the macro playback and recording services that the
// prompts call: ask the playing macro first, record the accepted answer.
//
// A playing source is the transcript (unit 9) or a macro file (unit 7); the
// answers go to the transcript and, while a macro is recorded, to
// MACROCOM.MEX. Tests may give a source as a list of lines and key answers
// (read by the same readers) and look at the last record lines written.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The process-wide macro input record of 45 integer words (word[1] to
// word[45]; word[0] is not used).
struct MacroInputState {
  std::int32_t word[46] = {};
};
extern MacroInputState Macro_Input_State;

namespace yv {
// Word positions of Macro_Input_State.
inline constexpr int kMacroRecording = 2;
inline constexpr int kMacroPlaying = 3;
inline constexpr int kMacroPause = 4;
inline constexpr int kMacroFast = 5;
inline constexpr int kMacroAnswerDialog = 8;
inline constexpr int kMacroLookAhead = 12;
inline constexpr int kMacroAnswerCount = 13;
inline constexpr int kMacroQuestionPending = 17;
inline constexpr int kMacroUnit = 18;
inline constexpr int kMacroFileFlag = 19;
inline constexpr int kMacroSavedPlaying = 20;
inline constexpr int kMacroSavedFast = 21;
inline constexpr int kMacroSavedPause = 22;
inline constexpr int kMacroSavedRecording = 23;
inline constexpr int kMacroLinePlaying = 28;
inline constexpr int kMacroLineRecording = 29;
inline constexpr int kMacroLineUnit = 30;
inline constexpr int kMacroAskFileNames = 33;
inline constexpr int kMacroStackDepth = 34;
inline constexpr int kMacroRecorderOpen = 35;
inline constexpr int kMacroAnswerFromUser = 36;
inline constexpr int kMacroInputWait = 45;
// Set once the output areas are up: the input line reads from the window.
inline constexpr int kMacroScreenInputReady = 38;
// Macro units: 7 the macro file or the slide show, 9 the transcript.
inline constexpr int kMacroFileUnit = 7;
inline constexpr int kTranscriptUnit = 9;
// The hand-cursor word: cleared by every redraw outside a reference-symbol
// expansion, whose picture no longer shows the hand.
inline constexpr int kMacroHandCursor = 39;
// The prompt-busy flag of the typed prompts (word 11, a word of the prompts).
inline constexpr int kMacroPromptBusy = 11;

inline int& macroWord(int n) { return Macro_Input_State.word[n]; }

// One key or button answer of a playing source.
struct MacroKeyAnswer {
  int code = 0;
  int value = 0;
  int kind = 1;
  int flag = 0;
};

// A playing source given as answer lines (a transcript of them on unit 9,
// ended by its closing blank line, or a macro file on unit 7) and key
// answers queued apart; starting it sets the playing flag.
void startPlayback(std::vector<std::string> lines, int unit = kTranscriptUnit);
void queueMacroKey(const MacroKeyAnswer& key);
// A read error on the next line of the playing source.
void failNextMacroLine();
// The record lines written last (macro-file form while a macro is recorded,
// else transcript form); startRecording clears them and sets the flag.
const std::vector<std::string>& recordedLines();
void startRecording();
// Whether answers are recorded now (the recording flag or the macro file).
bool macroRecordingOn();
// The writers hand each record line to the recording double (the last
// few thousand are kept); a step back takes the last one away.
void captureMacroRecord(std::string_view line);
void dropCapturedRecord();
inline constexpr int kMacroQuestionKind = 5;  // the user answers at playback
void resetMacroState();
// Puts the playing source back to its start (every line and key answer read
// so far is read again) and sets the playing flag; false, and nothing done,
// when it gave no answer since it was started (a rewind would replay nothing
// for ever).
bool rewindPlayback();
// Whether rewindPlayback would put anything back.
bool playbackRewindable();

// A key answer from the playing macro: true when one was read and it settles
// the answer (any kind but 5, which hands the question to the user).
bool keyAnswerFromMacro(int& code, int& value, int& kind);
}  // namespace yv

// Save and restore the macro flags on the stack (the depth, the playing and
// recording flags with their saved copies, the macro unit and the macro-file
// flag); Pop with an empty stack changes nothing.
void Push_Macro_State();
void Pop_Macro_State();
// n of 1 or more pushes, then keeps the answers out of the recordings; 2 and
// more also take them from the user while a macro plays, 3 and more also
// leave the macro file alone. Below 1 pops.
void Suspend_Macro_Input(int n);
// The same seven words copied aside and back (one level).
void Snapshot_Macro_State();
void Restore_Macro_Snapshot();
// File-name prompts ask the user while a macro plays, unless the recorder
// is open.
void Note_File_Prompt_In_Macro();

// The next answer line of the playing source (up to 512 characters); end and
// error are 0 or 1.
void Read_Mex_Line(std::string& line, int& end, int& error);
// The next key or button answer.
void Read_Mex_Key(int& code, int& value, int& kind, int& flag, int& end);
// The next recorded pick answer: status 1 when one was read.
void Read_Mex_Answer(int& position, int& key, int& status);
// Applies the replay speed between steps.
void Playback_Step_Control();
// Waits according to the playback speed.
void Mex_Pace();
// Ends the playing source after its last line or an error.
void End_Mex_Playback();
// Ends the running macro.
void End_Macro_Run();
// Other names of End_Mex_Playback.
void Stop_Macro();
void Stop_Mex_Playback();
// Runs a macro file; returns when the macro has ended.
void Run_Macro_File(int n, const std::string& name, int request);
namespace yv {
// The macro a blank name runs: the last one run ("MACROCOM.MEX" at first).
std::string lastMacroName();
// The speed words (pause, fast) of the last transcript replay that ended:
// its end switches the speed back to NORMAL.
void endedReplaySpeed(int& pause, int& fast);
}  // namespace yv

// Records a typed answer line (its used length); Write_Mex_Line with a length.
void Record_Mex_Line(std::string_view text);
void Write_Mex_Line(std::string_view text, int length);
// Records a button or choice answer; a two-dimensional point answer.
void Write_Mex_Button(int code, int value, int kind, int flag);
// Records a key answer with a tag (its first tagLength characters, at most
// 30 of them kept).
void Write_Mex_Key(int code, int value, int kind, int flag, std::string_view tag, int tagLength);
// Records a point answer: kind, flag (1 when non-zero), the coordinates and
// the current output area code; kind 4 is written as its kind alone, and a
// pending question is written as "?" and the question line.
void Write_Mex_Point(double x, double y, int kind, int flag);
void Write_Mex_Point3(double x, double y, double z, int kind, int flag);
// The next two- or three-dimensional point answer of the playing source,
// whose output area is selected again; a "?" line gives kind 5 (the user
// answers), a "&&" line (2D only) the value of its expression as x. A line
// that does not read is reported and ends the playback (end = 1).
void Read_Mex_Point(int& kind, int& flag, double& x, double& y, int& end);
void Read_Mex_Point3(int& kind, int& flag, double& x, double& y, double& z, int& end);
// Takes back the last n answers from the recordings (a playing source is
// not stepped back: it would give a refused answer again for ever).
void Mex_Step_Back(int n);

// Waits for a key or button: n = 0 a key; negative n is changed on return.
void Pause_For_Key(int& n);
// Slide-show step timing: mode 1 sets the step delay, 9 gives whether one was
// set, 2 marks the start of a step, 3 sets the mark to value, any other mode
// waits until the delay has passed the mark (only while a macro file plays).
void Slideshow_Delay(int mode, int& value);
// Shows the automatic hand marker at a point just given (while it is on).
void Show_Auto_Hand(double x, double y, double z);
