#include "bridge/panels.h"

#include "base/engine_reset.h"
#include "base/pending.h"

YV_ENGINE_RECORD(int, Panel_Drawing_Flag, 0);

namespace yv {
PanelLog& panelLog() {
  static PanelLog log;
  return log;
}
}  // namespace yv

// No panel exists yet, so there is none to destroy.
void Close_Panel(int /*handle*/) { YV_PENDING(); }

void destroy_panel(int /*n*/) { YV_PENDING(); }

void Set_Panel_Cells(int panel, const char* texts) {
  YV_PENDING();
  yv::panelLog().panel = panel;
  yv::panelLog().text = texts ? texts : "";
}

void Open_Text_Panel(int& panel, int charsPerLine, int lines, int x, int y, int save,
                     const char* title) {
  YV_PENDING();
  yv::PanelLog& log = yv::panelLog();
  log.panel = panel;
  log.columns = charsPerLine;
  log.rows = lines;
  log.x = x;
  log.y = y;
  log.save = save;
  log.title = title ? title : "";
  panel = -1;  // no panel can be opened yet
}

void Show_Choice_Panel(int panel, int rows, int columns, int firstCell, int charsPerCell, int x,
                       int y, int& choice, const char* title) {
  YV_PENDING();
  yv::PanelLog& log = yv::panelLog();
  log.panel = panel;
  log.rows = rows;
  log.columns = columns;
  log.first = firstCell;
  log.charsPerCell = charsPerCell;
  log.x = x;
  log.y = y;
  log.title = title ? title : "";
  choice = 0;  // nothing chosen
}

void Put_Panel_Line(int panel, const char* text, int column, int line, int length) {
  YV_PENDING();
  yv::PanelLog& log = yv::panelLog();
  log.panel = panel;
  log.text = text ? text : "";
  log.column = column;
  log.line = line;
  log.length = length;
}

void Edit_Panel_Field(int panel, int column, int line, char* text, int& length, int& mode,
                      int maximum) {
  YV_PENDING();
  yv::PanelLog& log = yv::panelLog();
  log.panel = panel;
  log.column = column;
  log.line = line;
  log.text = text ? text : "";
  log.mode = mode;
  log.maximum = maximum;
  length = 0;  // nothing typed
}

void Show_Option_Panel(int panel, int rows, int columns, const char* cells, int charsPerCell, int x,
                       int y, int& choice, const char* title, int hover, int rowMajor, int save,
                       int cellWidth, int cellHeight, int identifier) {
  YV_PENDING();
  yv::PanelLog& log = yv::panelLog();
  log.panel = panel;
  log.rows = rows;
  log.columns = columns;
  const long n = static_cast<long>(rows) * columns * charsPerCell;
  log.text =
      cells ? std::string(cells, static_cast<std::size_t>(n < 0 ? 0 : (n > 2048 ? 2048 : n))) : "";
  log.charsPerCell = charsPerCell;
  log.x = x;
  log.y = y;
  log.title = title ? title : "";
  log.hover = hover;
  log.rowMajor = rowMajor;
  log.save = save;
  log.cellWidth = cellWidth;
  log.cellHeight = cellHeight;
  log.identifier = identifier;
  choice = 0;  // nothing chosen
}
