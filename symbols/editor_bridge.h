#pragma once
// The main program's side of the rich-text editor protocol, as the main
// window procedure uses it.

// The action the bridge runs instead of opening the editor when command 579
// comes next: 1 pick up symbols, 3 send text, 4 define box, 5 change group,
// 6 get text.
void Editor_Set_Pending_Action(int action);
void Editor_Set_Pending_Group(int group);
// The process id of the editor the program started and that still runs; 0
// when none was started.
int Editor_Process_Id();
// Tells a running editor to exit (the program does not wait for it).
void Editor_Tell_Exit();

namespace yv {
// The process of the editor the bridge started (0: none any more).
void noteEditorStarted(int processId);
// The pending action and group last set.
int editorPendingAction();
int editorPendingGroup();
}  // namespace yv
