#pragma once
// The reference pass of the export: the blocks of the drawings that
// reference symbols name, run after the main walk into slot 2.
void Export_Reference_Drawings(int& status);
