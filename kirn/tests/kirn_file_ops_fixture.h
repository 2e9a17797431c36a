#pragma once
// The file opcodes on a fresh program slot: the stack starts at a cell above
// a few variables, the test pushes the operands and calls the handler as the
// machine does.
#include <gtest/gtest.h>

#include <string>

#include "database/program_tables.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/tests/kirn_files_fixture.h"

namespace kirntest {

class KirnFileOpsTest : public KirnFilesTest {
 protected:
  static constexpr int kStackBase = 20;  // cells below are the test's variables

  void SetUp() override {
    KirnFilesTest::SetUp();
    Create_Program_Tables();
    ASSERT_GT(Program_Slot_Tables.currentSlot, 0);
    Kirn_Machine = Kirn_Machine_Record{};
    Kirn_Machine.sp = kStackBase;
  }
  void TearDown() override {
    Free_Program_Tables(Program_Slot_Tables.currentSlot);
    KirnFilesTest::TearDown();
  }
  static void pushInt(int v) { Put_Cell_Int(++Kirn_Machine.sp, v); }
  static void pushReal(double x) { Put_Cell_Real(++Kirn_Machine.sp, x); }
  static int topInt() { return Get_Cell_Int(Kirn_Machine.sp); }
  static double topReal() { return Get_Cell_Real(Kirn_Machine.sp); }
  // The stack's depth above its base.
  static int depth() { return Kirn_Machine.sp - kStackBase; }
  // Runs opcode op with operand o.
  static void run(int op, int o = 0) {
    Kirn_Machine.opcode = op;
    Kirn_Machine.operand = o;
    if (op == 89)
      Kirn_Op_89();
    else if (op >= 180)
      Kirn_Ops_180();
    else
      Kirn_Ops_90();
  }
};

}  // namespace kirntest
