#pragma once
// The operations of the tools command group's rows, each taking the item it
// was called with. A settings item returns false when the user cancelled it,
// so that the TrueType display is not made the default.

namespace yv::tools {
void setStatusMode(int group, int item);
void selectLayout(int item);
void attributeItem(int item);
void activatePens(int item);
void highlightEntities(int item);
void runKirn(int item);
void executeMacro(int item);
void executeMacroSymbols(int item);
void shellMenu(int item);
void toggleCursorType(int item);
bool drawingModeOptions(int item);
bool drawing3DOptions(int item);
bool trueTypeFonts(int item);
bool viewportLink(int item);
bool layerList(int item);
}  // namespace yv::tools
