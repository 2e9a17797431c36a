#pragma once
// The answers the plane cutting commands remember as the next default.
struct Plane_Cutting_Answers_Record {
  int wholeLines;      // intersection lines drawn across the whole plane: 1 yes, 0 no
  int keepInsidePens;  // imprinted pieces inside the curve take the current pen: 1 yes
};
extern Plane_Cutting_Answers_Record Plane_Cutting_Answers;
