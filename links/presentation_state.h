#pragma once
// Presentation words that commands set before a view change.
struct Presentation_State_Record {
  int transitionOverride;  // 1: the next view change shows no transition
};
extern Presentation_State_Record Presentation_State;

