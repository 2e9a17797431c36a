#pragma once
// The answers of the fixed dialogs that a macro replays: the view-direction
// dialog (three angles, the eye direction, the up vector and the result) and
// the screen layout dialog (its 15 whole numbers). While a macro is recorded
// they are written after a marker line; while one plays they are read back
// in the same order instead of showing the dialog.

inline constexpr int kScreenLayoutAnswers = 15;

void Record_View_Dialog_Answers(const double* angles, const double* eye, const double* up,
                                int result);
// end 1 when the recording ended before every answer was read (what was read
// stays).
void Replay_View_Dialog_Answers(double* angles, double* eye, double* up, int& result, int& end);

void Record_Layout_Answers(const int* answers);
void Replay_Layout_Answers(int* answers, int& end);

// The sub-command marker line (message 2600) while recording.
void Record_Subcommand_Marker();
