#include "attributes/measurement_text.h"

#include <string>

#include "base/engine_reset.h"
#include "console/conversions.h"
#include "console/drawing_settings.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/text_buffers.h"
#include "console/typed_input.h"
#include "graphics/pen_state.h"
#include "symbols/symbol_files.h"
#include "symbols/symbol_strings.h"
#include "symbols/text_settings.h"

YV_ENGINE_RECORD(Measure_Enquiry_State_Record, Measure_Enquiry_State);

namespace {

constexpr int kWriteAsTextQuestion = 1232, kDecimalsQuestion = 960;
constexpr int kMostDecimals = 4;

// The current text font made the loaded one, as a typed text would use it.
void loadCurrentFont() {
  Apply_Text_Style();
  std::string name;
  Symbol_File_Name(Text_Settings.fontNumber, name);
  if (name.find_first_not_of(' ') == std::string::npos) return;
  int status = 0, number = 0;
  Load_Symbol_File(name, 0, status, number);
}

}  // namespace

yv::measure::After Offer_Measurement_Text(yv::measure::Total total, int resultMessage,
                                          double value) {
  using yv::measure::After;
  Open_Message_Window();
  Show_Message_Real(resultMessage, value);
  // A cancelled question writes nothing, as a no does.
  if (Ask_Yes_No(kWriteAsTextQuestion, 0) != 1) return After::GoOn;
  int& kept = Measure_Enquiry_State.decimals[static_cast<int>(total)];
  int decimals = kept, status = 0;
  Ask_Int(kDecimalsQuestion, kept, decimals, 0, kMostDecimals, status);
  if (status != 0) return After::End;
  kept = decimals;
  std::string text;
  int length = 0;
  Real_To_Text_Fixed(value, decimals, text, length);
  loadCurrentFont();
  int number = 0;
  double x = 0, y = 0, z = 0;
  Get_Point(number, x, y, z, status);
  if (status > 2) return After::End;
  // Circles and curves are drawn in their own attributes while the totals
  // run: the text takes the user's again.
  if (total != yv::measure::Total::Line) Restore_Attributes();
  Text_Buffers.text.set(text.substr(0, static_cast<std::size_t>(length)));
  int symbol = 0;
  Add_Symbol_String(symbol, length, x, y, z);
  return After::GoOn;
}
