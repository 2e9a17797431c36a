#pragma once
// What the window layer asks of the macro recorder and playback: the
// recorder started and stopped from the menu or a tool button, queries of
// the recording and replay state, button and yes/no answers of its own
// dialogs, the answer block of the data-driven option dialog, the start of a
// transcript replay, and the symbol texts the DDE server reads and sets.
#include <string>
#include <string_view>

// Clear the multiple flag of the command keys, then start or stop the macro
// recorder.
void Start_Recorder_From_Window();
void Stop_Recorder_From_Window();

// flag 1 while a macro is being recorded (the macro-file flag is set).
void Is_Recording_Macro(int& flag);
// flag 1 while recorded input plays.
void Is_Playing(int& flag);
// The speed flags of a replay (FAST: fast 1, pause 0; AUTO: both 1).
void Is_Fast_Replay(int& flag);
void Get_Replay_Speed(int& fast, int& pause);

// The choice of the option-list dialog or the line-type choice: recorded as
// a button (value 0) while recording; read back from the playing macro
// (code and kind; kind 4 when the macro has no further answer).
void Record_Button_Answer(int code, int kind);
void Read_Button_Answer(int& code, int& kind);
// While recording: "Y" for 1, "N" otherwise, as a typed line.
void Record_Yes_No(int answer);

// The answer block of the data-driven option dialog: a marker line, a button
// (code the row length, value the result), then per item a point (x its
// value) and a typed line of its text. rowLength 0 or less: each text keeps
// the length it has.
void Record_Dialog_Answers(int count, int rowLength, const double* values, const std::string* texts,
                           int result);
// Reads the block back; end 1 when the macro ended before every answer was
// read (what was read stays).
void Read_Dialog_Answers(int count, int rowLength, double* values, std::string* texts, int& result,
                         int& end);

// Prepares the replay of the transcript: back to its start, past its header,
// with no line looked ahead and an empty drawing.
void Start_Transcript_Replay();

// The text of symbol n (length 0 for a reference symbol of code -999 or -998,
// for a symbol without a text, and for a number that names no symbol).
void Get_Symbol_Text(int n, std::string& text, int& length);
// The first length characters of text become the text of symbol n, with
// undo: the old and the new text are journalled and the symbol redrawn.
void Set_Symbol_Text(int n, std::string_view text, int length);
