#pragma once
// The loop every delete-by-picking command of one entity kind shares: the
// user picks entities one after the other (or steps through all of them
// from the highest number down); each pick is only marked, so that it
// vanishes at once, and is deleted for good when the next one is taken or
// the command ends. The middle button brings the pending one back.

namespace yv::pick_delete {

// The words an entity's mark changes, as they were before it.
struct Mark_Words {
  int w[2] = {0, 0};
};

// What the loop needs of one kind.
struct Kind_Deletion {
  int kindClass = 0;   // 2 lines ... 7 dimensions: its number range
  int hiddenCode = 0;  // the class code of the hidden test
  int pickPrompt = 0;  // the prompt of the pick form
  // Lets the user pick one entity: found (0 none) and the key (1 a pick,
  // 2 back, above 2 the end).
  void (*pick)(int& found, int& key) = nullptr;
  // Mark words of entity n, read and put back.
  Mark_Words (*markWords)(int n) = nullptr;
  void (*restore)(int n, const Mark_Words& words) = nullptr;
  // The kind's entity operation (mode 1 mark, 0 show, 2 delete journalled).
  void (*operation)(int n, int mode) = nullptr;
  // The middle button of the pick form ends the command instead.
  bool middleEnds = false;
};

// Runs the command. argument: above 0 deletes the picks, 0 or below only
// hides them for the command's time. stepping: the stepping form.
void runPickDeletion(const Kind_Deletion& kind, int argument, bool stepping);

}  // namespace yv::pick_delete
