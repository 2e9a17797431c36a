// The layer table kept before a viewport-layer definition and given back
// after it: states, records, layers added meanwhile, and nothing given back
// when nothing was kept.
#include <gtest/gtest.h>

#include <string>

#include "base/fixed_text.h"
#include "database/layer_record.h"
#include "database/layer_table_copy.h"
#include "database/layers.h"
#include "database/tests/fresh_drawing.h"

namespace {

// Starts from a reset table plus one added layer, WALLS, with state word 1. WALLS is the last
// layer then, so its number equals the table's count, which the first test relies on.
class LayerTableKeep : public yv::test::FreshDrawing {
 protected:
  void SetUp() override {
    FreshDrawing::SetUp();
    yv::resetLayerTable();
    walls_ = add("WALLS");
    Set_Layer_State_Word(walls_, 1);
  }
  static int add(const std::string& name) {
    std::string field = yv::fixedField(name, 32);
    Find_Or_Add_Layer(field, 1);
    return Find_Layer(field, 0);
  }
  int walls_ = 0;
};

TEST_F(LayerTableKeep, WhatChangesBetweenKeepingAndGivingBackIsUndone) {
  // An argument of -1 takes the copy and 2 gives it back.
  Keep_Layer_Table(-1);
  Set_Layer_State_Word(walls_, 0);
  const int added = add("DOORS");
  ASSERT_EQ(Layer_Table.count, added);
  Keep_Layer_Table(2);
  EXPECT_EQ(Layer_Table.state[walls_], 1);
  // DOORS had raised the count to its own number, and giving back lowers it to that of WALLS.
  EXPECT_EQ(Layer_Table.count, walls_);
  int number = walls_, pen = 0, style = 0, colour = 0, on = 0, background = 0;
  std::string name;
  Get_Layer_Fields(number, name, pen, style, colour, on, background);
  EXPECT_EQ(on, 1) << "the record's state word is given back too";
  EXPECT_EQ(Find_Layer(yv::fixedField("DOORS", 32), 0), 0) << "the added layer is gone";
}

TEST_F(LayerTableKeep, GivingBackWithNothingKeptOrTwiceChangesNothing) {
  Set_Layer_State_Word(walls_, 0);
  Keep_Layer_Table(2);
  EXPECT_EQ(Layer_Table.state[walls_], 0);
  Keep_Layer_Table(-1);
  // This uses up the copy, which held state 0. If it were still there, the last call would turn
  // the 1 set below back into 0.
  Keep_Layer_Table(2);
  Set_Layer_State_Word(walls_, 1);
  Keep_Layer_Table(2);
  EXPECT_EQ(Layer_Table.state[walls_], 1) << "the copy is given back once";
}

}  // namespace
