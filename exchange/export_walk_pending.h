#pragma once
// The steps of the entity walk that other parts of the export write: fonts
// and texts, dimensions, symbols and planes. Each passes over its entities,
// counting them, until its writer is built.

void Export_Prepare_Fonts();
void Export_Dimensions();
void Export_Symbols();
void Export_Planes();

namespace yv {
// How many entities each step passed over since the engine reset.
struct Export_Passed_Over {
  int dimensions = 0, symbols = 0, planes = 0, fontRuns = 0;
};
const Export_Passed_Over& exportPassedOver();
}  // namespace yv
