// The undo history: every change of the document is a small record saying
// how to reverse it; records are grouped into steps.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "editor/format.h"

namespace yve {

struct TextEditRecord {
  enum Kind {
    PARAGRAPH_INSERTED = 0,
    PARAGRAPH_DELETED,
    TEXT_INSERTED,
    CHARS_DELETED,
    PARAGRAPH_SPLIT,
    PARAGRAPHS_JOINED
  };
  Kind kind = PARAGRAPH_INSERTED;
  int p = 0, c = 0, n = 0;
  std::string text;
};

struct UndoRecord {
  enum Kind {
    DEFAULT_FORMAT = 0,
    BOX_SIZE,
    SPACING,
    BORDER,
    SCALE,
    ZOOM,
    BACKGROUND,
    TEXT_EDIT,
    FORMAT_STORE
  };
  Kind kind = DEFAULT_FORMAT;
  TextPos caret, anchor;
  Format format;
  double values[9] = {};
  TextEditRecord edit;
  FormatStoreRecord store;
};

struct UndoStack {
  std::vector<std::pair<UndoRecord, int>> undo, redo;
  int step = 0;
  int open_steps = 0;
  bool undoing = false, redoing = false;
  bool recording = false;

  void begin_step() { ++open_steps; }
  void end_step() {
    if (open_steps > 0 && --open_steps == 0) ++step;
  }
  void push(const UndoRecord& r) {
    if (!recording) return;
    if (undoing) {
      redo.emplace_back(r, step);
      return;
    }
    undo.emplace_back(r, step);
    if (!redoing) redo.clear();
  }
  bool can_undo() const { return !undo.empty(); }
  bool can_redo() const { return !redo.empty(); }
};

// One step open for the life of the object.
class UndoStep {
 public:
  explicit UndoStep(UndoStack& s) : s_(s) { s_.begin_step(); }
  ~UndoStep() { s_.end_step(); }
  UndoStep(const UndoStep&) = delete;
  UndoStep& operator=(const UndoStep&) = delete;

 private:
  UndoStack& s_;
};

}  // namespace yve
