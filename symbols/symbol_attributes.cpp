/*
 * Walks the attribute items in the symbol definition of one character and stores their texts on a
 * placed symbol. The character in the text buffer selects a start word in the loaded symbol file
 * image. From there each item is a header word followed by its packed name, until a word without
 * the marker ends the walk. Fixed names go straight to storage, while prompt fields are first
 * replaced by the typed answer.
 */
#include "symbols/symbol_attributes.h"

#include <string>

#include "attributes/attribute_control_file.h"
#include "attributes/nga.h"
#include "base/fixed_text.h"
#include "console/prompt_line.h"
#include "console/text_buffers.h"
#include "console/typed_input.h"
#include "database/entity_class.h"
#include "symbols/symbol_files.h"

namespace {
using namespace yv::symbol_attributes;
using namespace yv::symfile;

constexpr int kFirstCharacter = 32;
constexpr int kNameMask = 0xFF;

// Definition word k (1-based); 0 outside the area.
int definitionWord(int k) {
  return k >= 1 && k <= kDefinitionWords ? Symbol_File_Image.definitions[k - 1] : 0;
}

// The name packed four characters a word, the first in the lowest byte.
std::string unpackName(int first, int length) {
  std::string name;
  // The text stops at 80 characters, but the caller still steps over the full stored length, so a
  // longer name does not upset the walk. Character 5 comes from word first + 1, shifted by 8 bits.
  for (int i = 0; i < length && static_cast<int>(name.size()) < kNameLine; ++i) {
    const unsigned word = static_cast<unsigned>(definitionWord(first + i / 4));
    name.push_back(static_cast<char>((word >> (8 * (i % 4))) & 0xFFu));
  }
  return name;
}

bool isPromptField(const std::string& name) {
  return name.size() >= 2 && name[0] == '#' && (name[1] == '#' || name[1] == '?');
}

// The prompt field shown as "( name )"; a bare "##" shows the attribute's
// own name. false when the user cancelled.
bool askField(std::string name, int attribute, std::string& answer) {
  if (name.size() == 2) {
    NGA_Attribute_Name(1, attribute);
    name += yv::fixedField(std::string(yv::trimmedRight(Attribute_Definition_State.name.view())),
                           kAttributeNameChars);
  }
  const std::string line = "( " + name.substr(2) + " )";
  Open_Message_Window();
  Show_Message_Text(kAskMessage, line, static_cast<int>(line.size()));
  std::string typed(512, ' ');
  int rc = 0;
  Read_Input_Line(typed, rc, 0, " ", 1, ' ');
  answer = std::string(yv::trimmedRight(typed.substr(0, kAnswerChars)));
  return rc != 1 && answer != "!";
}

}  // namespace

void Ask_Symbol_Attributes(int n, int mode) {
  // Code 32 gives index 1; code 243 is taken to the last slot instead of its own position.
  const unsigned char c = static_cast<unsigned char>(Text_Buffers.text.chars[0]);
  const int index = c == 243 ? kSymbols : c - kFirstCharacter + 1;
  if (index < 1 || index > kSymbols) return;
  int k = Symbol_File_Image.prompts[index - 1];
  if (k <= 0) return;
  for (;;) {
    const int word = definitionWord(k);
    if (word == 0 || yv::lowHalf(word) != kPromptMarker) return;
    const int head = yv::highHalf(word) & 0xFFFF;
    const int length = head & kNameMask, attribute = head >> 8;
    // Rounded up to whole words: 4 characters take one word, 5 take two.
    const int nameWords = length > 0 ? (length - 1) / 4 + 1 : 0;
    // A name running past the definition area ends the attributes.
    if (k + nameWords > kDefinitionWords) return;
    const std::string name = unpackName(k + 1, length);
    k += 1 + nameWords;
    std::string text = name;
    if (isPromptField(name)) {
      // k already points at the next item, so skipping a field cannot stall the loop.
      if (mode != 0) continue;
      if (!askField(name, attribute, text)) return;
    }
    Put_NGA(yv::kSymbolClass, n, attribute, text, static_cast<int>(text.size()));
  }
}
