// Shared set-up of the editor tests: a fresh document with a 200 by 100
// millimetre box, and helpers that build text and formats.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/document.h"
#include "editor/layout.h"
#include "platform/window/test.h"

namespace yve::testing_support {

inline void fresh_document(int box_w = 200, int box_h = 100) {
  reset_document();
  set_box_size(box_w, box_h);  // recording is off: nothing to undo
  doc().undo.recording = true;
  g_change_count = 0;
}

// Replaces the text without undo records.
inline void set_text(const std::vector<std::string>& paragraphs) {
  Document& d = doc();
  const bool recording = d.undo.recording;
  d.undo.recording = false;
  d.paragraphs = paragraphs;
  d.formats.clear();
  layout_all();
  d.caret = d.anchor = {};
  d.undo.recording = recording;
}

inline void select(TextPos anchor, TextPos caret) {
  doc().anchor = anchor;
  doc().caret = caret;
}

inline Format bold_format() {
  Format f;
  f.bold = 1;
  return f;
}

struct ModelTest : testing::Test {
  void SetUp() override { fresh_document(); }
};

}  // namespace yve::testing_support
