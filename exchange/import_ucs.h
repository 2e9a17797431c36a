#pragma once
// Where the hand-over of the drawing's user coordinate systems stands: the
// table is counted on the first request of a file and walked from its
// start, one record a request.

struct Rdwg_Ucs_Walk_Record {
  int started = 0;  // the table was counted and rewound
  long left = 0;    // records not yet handed over
};
extern Rdwg_Ucs_Walk_Record Rdwg_Ucs_Walk;

// The next file counts its table afresh.
void rdwg_ucs_reset();
