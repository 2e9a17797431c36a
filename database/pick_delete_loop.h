#pragma once
// The loop shared by the delete commands of one entity kind: the user picks
// entities one after the other (or steps through every entity of the kind
// from the highest number down); each vanishes at once and is deleted for
// good, in an undo step of its own, when the next is picked or the command
// ends, so the middle button can still bring the last one back.

// The record words the mark of an entity changes (a line's point pair; one
// word for the other kinds), kept to put them back.
struct Pick_Delete_Mark {
  int w[2];
};

// What the loop needs of one kind.
struct Pick_Delete_Kind {
  int entityClass;  // class code of the hidden test and the entity words
  int pickPrompt;   // the pick form's prompt
  // Lets the user point at an entity: its number (0 none) and the key.
  void (*pick)(int& found, int& key);
  // The record words the mark changes, and putting them back.
  Pick_Delete_Mark (*markWords)(int n);
  void (*restoreMarkWords)(int n, const Pick_Delete_Mark& mark);
  // The kind's entity operation (database/entity_operations.h).
  void (*operation)(int n, int mode);
  // Shown when the left button comes back without an entity; the pick is
  // repeated (0: such a pick ends the command).
  int noneFoundMessage = 0;
  // The picture is redrawn (when redrawing is fast) after the middle button
  // brought an entity back.
  bool redrawAfterBack = false;
};

// The stepping form's next candidate below n: the first entity of class cls
// not hidden under the hidden-test code that the user accepts (key 1) or
// cancels at (key 3 or more); below first when none is left (key 3).
int Step_To_Delete_Candidate(int cls, int hiddenCode, int n, int first, int& key);

// A pick loop with its own position (found, x, y, z, mode) as the pick of a
// kind: mode 0 in, the key out.
template <void (*Pick)(int&, double&, double&, double&, int&)>
void pickWithOwnPosition(int& found, int& key) {
  double x = 0, y = 0, z = 0;
  found = 0;
  key = 0;
  Pick(found, x, y, z, key);
}

// argument below 2 picks (0 or below only hides the picks for the command's
// time: they come back at its end); 2 or more steps through.
void Delete_By_Picking(const Pick_Delete_Kind& kind, int argument);
