// The symbol groups of a macro symbol file: each selected text or symbol as
// a point line of number 0 (its insertion point), the settings that changed
// since the symbol before and its text; each reference symbol as its point
// line, the drawing it shows, its scales, angles and flags. Texts come
// first, reference symbols after them; other kinds (bitmaps and the like)
// have no directives and are left out.
#include <cstdlib>
#include <string>

#include "base/fixed_text.h"
#include "commands/macro_symbol_file.h"
#include "console/conversions.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/style_words.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "database/utilities.h"
#include "symbols/symbol_classes.h"
#include "symbols/symbol_files.h"
#include "symbols/symbol_text_queries.h"
#include "symbols/text_settings.h"

namespace yv::macro_symbol {

namespace {

namespace sym = yv::symbol;
constexpr int kAnySymbol = 999;
constexpr int kTextsPass = 1, kReferencesPass = 2;

std::string intText(int value) {
  std::string text;
  int length = 0;
  Int_To_Text(value, text, length);
  return text.substr(0, static_cast<std::size_t>(length));
}

std::string realText(double value) {
  std::string text;
  int length = 0;
  Real_To_Text(value, text, length);
  return text.substr(0, static_cast<std::size_t>(length));
}

void write(std::string_view format, std::initializer_list<yv::UnitValue> items) {
  int status = 0;
  Unit_Write_Formatted(kUnit, format, items, status);
}
void writeValue(const char* directive, const std::string& value) {
  write("(a,a)", {directive, value});
}
// An integer setting written when it changed.
void writeChanged(const char* directive, int value, int& remembered) {
  if (value == remembered) return;
  writeValue(directive, intText(value));
  remembered = value;
}

// The code word's parts: the code (low half) and the symbol file (high).
void splitCode(int n, int& code, int& file) {
  Load_Symbol(n);
  Split_Halves_Unsigned(std::abs(Current.symbol.rec.w[sym::kCode]), code, file);
}

// The insertion point's line and the pen of symbol n.
void writePlacement(int n) {
  double xyz[3] = {0.0, 0.0, 0.0};
  Get_Symbol_Position(n, xyz[0], xyz[1], xyz[2]);
  const int style = Current.symbol.rec.w[sym::kStyle];
  const int colour = colourOfWord(Current.symbol.rec.w[sym::kLayer]);
  Write_Macro_Pen(style, colour);
  std::string texts[3];
  coordinateTexts(kSymbolClass, n, xyz, texts);
  writeEntityRecord("('#',i4,'=',a,',',a,',',a)", {0, texts[0], texts[1], texts[2]});
}

void writeText(int n, int code, int file) {
  Macro_Symbol_Memory_Record& m = Macro_Symbol_Memory;
  double height = 0, widthScale = 1, pad = 0, slant = 0, cosine = 1, sine = 0;
  Symbol_Params(n, height, widthScale, pad, slant, cosine, sine);
  if (file > 0 && file != m.symbolFile) {
    std::string name;
    Symbol_File_Name(file, name);
    writeValue("%SYMFILE=", yv::usedText(name));
    m.symbolFile = file;
  }
  writeChanged("%SYMUNDER=", code % 10, m.underline);
  writeChanged("%SYMBOXED=", code % 100 / 10, m.boxed);
  writeChanged("%SYMJUST=", code / 100, m.justification);
  if (height != m.size) {
    write("('%SYMSIZE=',a)", {realText(height)});
    m.size = height;
  }
  if (cosine != m.cosine || sine != m.sine) {
    write("(a,a,',',a)", {"%SYMSINCOS=", realText(cosine), realText(sine)});
    m.cosine = cosine;
    m.sine = sine;
  }
  if (widthScale != m.widthScale) {
    writeValue("%SYMWDSCA=", realText(widthScale));
    m.widthScale = widthScale;
  }
  if (pad != m.pad) {
    writeValue("%SYMPAD=", realText(pad));
    m.pad = pad;
  }
  if (slant != m.slant) {
    writeValue("%SYMSLANT=", realText(slant));
    m.slant = slant;
  }
  const std::string text = yv::symbolText(n);
  if (text.rfind("#!", 0) == 0) {
    // Measuring sets the text settings from the symbol: the user's stay.
    const Text_Settings_Record kept = Text_Settings;
    double width = 0, h = 0, x = 0, y = 0, z = 0;
    Symbol_Text_Extent(n, 0, width, h, x, y, z);
    Text_Settings = kept;
    writeValue("%SYMWIDTH=", realText(width));
  }
  writeValue("%SYMNUMCH=", intText(static_cast<int>(text.size())));
  write("('%WRITESYM=',a)", {text});
}

void writeReference(int n) {
  const Symbol_Record r = Current.symbol.rec;
  write("('%RSYMFILE=',a)", {yv::symbolText(n)});
  write("(a,a,',',a,',',a)", {"%RSYMSCALE=", realText(r.dbl(sym::kWidthRatio)),
                              realText(r.dbl(sym::kHeight)), realText(r.dbl(sym::kDouble20))});
  write("(a,a,',',a,',',a)",
        {"%RSYMANGLE=", realText(r.dbl(sym::kAngles)), realText(r.dbl(sym::kAngles + 2)),
         realText(r.dbl(sym::kAngles + 4))});
  int low = 0, high = 0;
  Split_Halves_Unsigned(r.w[sym::kStyle], low, high);
  writeValue("%RSYMFLAGS=", intText(high));
  write("(a)", {"%WRITERSYM="});
}

}  // namespace

void writeSymbols() {
  for (int pass : {kTextsPass, kReferencesPass}) {
    for (int n = 1; n <= Drawing_Counts.highest(kSymbolClass); ++n) {
      if (Entity_Passes_Filter(kAnySymbol, n) != 0) continue;
      int code = 0, file = 0;
      splitCode(n, code, file);
      const bool reference = Is_Refsym_Code(code);
      if (pass == kTextsPass ? !Is_Plain_Symbol_Code(code) : !reference) continue;
      writePlacement(n);
      if (reference) {
        Load_Symbol(n);
        writeReference(n);
      } else {
        writeText(n, code, file);
      }
    }
  }
}

}  // namespace yv::macro_symbol
