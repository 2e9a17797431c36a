#pragma once
// A fresh drawing for the editor's text blocks: the text-gap ground (texts,
// lines, journal) with a text store large enough for many block records.
#include <gtest/gtest.h>

#include "database/paged_store.h"
#include "database/text_ref.h"
#include "database/text_store.h"
#include "symbols/tests/text_gap_fixture.h"

namespace yv::test {

class EditorBlockTest : public TextGapTest {
 protected:
  void SetUp() override {
    TextGapTest::SetUp();
    // Texts do not cut gaps into the lines they cross.
    Text_Gap_Settings.option = 0;
    int status = 0;
    Recreate_Store(Text_Store.store, text_ref::kPageChars, 4, status);
    ASSERT_EQ(status, 0);
    Text_Store.bufferPage = Text_Store.fillPage = text_ref::kFirstPage;
    Text_Store.fillOffset = 0;
    Text_Store.dirty = 0;
  }
  void TearDown() override {
    Free_Store(Text_Store.store);
    TextGapTest::TearDown();
  }
};

}  // namespace yv::test
