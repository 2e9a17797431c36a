#pragma once
// The pen substitution and line-type lock in force while a symbol instance,
// the hidden-line output or the viewer model is drawn.

struct Pen_Substitution_Record {
  int lock;  // pen changes are refused
  int from;  // pen index + 1 that is replaced; 0 none
  int to;    // the pen drawn instead
  int second;
  int lineTypeLock;  // the instance keeps its line type
};
extern Pen_Substitution_Record Pen_Substitution;
