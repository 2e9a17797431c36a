#pragma once
// The engine's forms of the status-line fields and the coordinate fields:
// blank-padded texts and numbers by reference, handed to the fields of
// status lines 1 and 2 (which do nothing while their bar does not exist).
#include <string_view>

// X and Y, or X, Y and Z, with every blank dropped; the two-text form leaves
// the Z field as it is.
void yvSetCoordinates2(std::string_view x, std::string_view y);
void yvSetCoordinates3(std::string_view x, std::string_view y, std::string_view z);
// The pen picker's entry named by the text (leading blanks skipped).
void yvSelectPenByName(std::string_view text);
void yvSetUnitField(std::string_view text);
void yvSetStatusField20(std::string_view text);
void yvSetStatusMessage(std::string_view text);
void yvSetStatusField15(std::string_view text);
// Layer n of the layer list (1-based).
void yvSelectLayerIndex(int& n);
