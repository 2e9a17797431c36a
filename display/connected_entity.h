#pragma once
// The chain search of the writers that follow connected lines and arcs: what
// meets a point among the selected entities not written yet. A written
// entity carries its mark, which the selection's filter reads as hidden.

// The style word and colour the search prefers: those of the line the chain
// came along, set by the caller before each search.
struct Connected_Entity_Preference_Record {
  int style = 0;
  int colour = 0;
};
extern Connected_Entity_Preference_Record Connected_Entity_Preference;

// entity out: a selected, unmarked line with an end at point (a line with
// the preferred style word or colour is taken at once, otherwise the first
// found), else minus the number of a selected, unmarked circle, arc or
// ellipse that starts or ends there, else 0. otherEnd out: the point at the
// entity's other end (0 when nothing was found).
void Find_Connected_Entity(int point, int& entity, int& otherEnd);
