#pragma once
// The writers' tests' referees: the kit's reader and ezdxf.
#include <gtest/gtest.h>

#include <string>

#include "exchange/tests/export_referee.h"
#include "exchange/tests/export_writer_fixture.h"

namespace yv::test {

// ezdxf must read the file and audit it with no errors and no fixes.
inline Referee_Verdict refereeClean(const std::string& file) {
  Referee_Verdict v = ezdxfReferee(file);
  EXPECT_TRUE(v.ran) << file;
  EXPECT_EQ(v.errors, 0) << file;
  EXPECT_EQ(v.fixes, 0) << file;
  for (const auto& f : v.findings) ADD_FAILURE() << "ezdxf: " << f;
  return v;
}

// Saves the drawing; the kit reads the file back with the entities that
// were appended, and ezdxf reads and audits it clean.
inline Referee_Verdict refereeBoth(Export_Writer_Drawing& dwg, bool binary = false) {
  const std::string file = dwg.save(binary);
  adDrawing* back = adDrawingLoad(file.c_str());
  EXPECT_NE(back, nullptr) << adErrorText(adLastError());
  if (back) {
    EXPECT_EQ(kindsOf(spaceEntities(back, 1)), kindsOf(dwg.model())) << file;
    EXPECT_EQ(kindsOf(spaceEntities(back, 0)), kindsOf(dwg.paper())) << file;
    adCloseFile(back);
  }
  return refereeClean(file);
}

}  // namespace yv::test
