#pragma once
// The dimension pass that compiled programs run over the drawing.
void Dimension_Pass();
