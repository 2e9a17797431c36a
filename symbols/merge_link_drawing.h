#pragma once
// Merging the drawing file open on unit 3 (a link drawing another program
// wrote) into the current drawing, scaled by the three factors.
void Merge_Link_Drawing(double& sx, double& sy, double& sz);
