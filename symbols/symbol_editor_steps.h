#pragma once
// The steps of the symbol editor that work on one picked symbol.

namespace yv::symbol_editor {
inline constexpr int kNotGiven = -9999;

// True when symbol `symbol` (1 to 96) has strokes or metrics.
bool symbolDefined(int symbol);
// The symbol's metrics, label, size value and directory word cleared; its
// words stay in the definition area.
void deleteSymbol(int symbol);
// The words of symbol `from` into the definition buffer (its previous word
// reset); false when it has none.
bool bufferSymbolWords(int from);
// Symbol `from` copied onto `to` after the question when `to` is defined;
// false when nothing was copied.
bool copySymbol(int from, int to);
// The symbol's origin, connection point and width, taken from the values
// given (grid steps times 10, kNotGiven when not) or asked, into its offset
// and metrics entries.
void giveSymbolMetrics(int symbol, int originX, int originY, int connectionX, int connectionY,
                       int width);
// The symbol drawn point by point on the grid and stored; false when
// nothing was stored.
bool drawOnGrid(int symbol);
// The symbol defined from the user's selection of the drawing; false when
// nothing was stored.
bool defineFromDrawing(int symbol);
// The label and size questions after a symbol is defined from the drawing.
void askLabelAndSize(int symbol);
// The grid and the symbol's cell drawn afresh in the drawing area.
void showSymbolCell(int symbol);
}  // namespace yv::symbol_editor
