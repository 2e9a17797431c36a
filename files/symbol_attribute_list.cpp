/*
 * Turns a run of packed attribute records from the store chain into code and text pairs, then puts
 * them on a symbol. The reading loop finishes the whole list before the first attribute is stored,
 * and asks the user for marked texts on the way.
 */
#include "files/symbol_attribute_list.h"

#include <string>

#include "attributes/attribute_control_file.h"
#include "attributes/nga.h"
#include "base/fixed_text.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entity_class.h"
#include "database/file_name_forms.h"
#include "database/store_chain.h"
#include "database/text_store.h"
#include "files/attribute_section.h"

using namespace yv::symbol_list;

namespace {

bool asked(const std::string& t) { return t.rfind("##", 0) == 0 || t.rfind("#?", 0) == 0; }

// The user's value for an asked attribute: the text (completed by the
// attribute's name when it is only the mark) shown in the message window,
// the line typed.
std::string askedValue(int code, std::string t) {
  // The caller has matched a two-character mark, so size 2 means nothing follows it.
  if (t.size() == 2) {
    NGA_Attribute_Name(1, code);
    t += std::string(Attribute_Definition_State.name.view().substr(0, kAskedNameChars));
  }
  const std::string shown = "( " + t + " )";
  Put_Message_Line(shown, static_cast<int>(shown.size()));
  std::string answer(512, ' ');
  int rc = 0;
  Read_Input_Line(answer, rc, 0, "", 0, ' ');
  // A failed input read keeps the text shown, with any name added to it.
  return rc == 0 ? yv::usedText(answer) : t;
}

}  // namespace

// Records are appended to out, and those read before a failure stay there.
bool yv::readAttributeList(std::vector<yv::drawing::Stored_Attribute>& out, bool ask,
                           std::vector<yv::drawing::Stored_Attribute>* answered) {
  for (;;) {
    int head = 0;
    Read_Store_Word(head);
    if (yv::store::chainReadFailed()) return false;
    if (head <= 0) return true;
    // For example, 0x00050077 gives code 119 and length 5: (5 - 1) / 4 + 1 = 2 words are read, and
    // their 8 characters cut to 5.
    const int code = head & 0xffff, length = (head >> 16) & 0xffff;
    std::string t;
    if (length > 0) {
      Read_Chars4_Words((length - 1) / 4 + 1, t);
      if (yv::store::chainReadFailed()) return false;
      t = t.substr(0, static_cast<std::size_t>(length));
    }
    if (code == 0) {
      if (yv::undefinedControlFile(yv::drawing::attributeControlFileSlot())) {
        std::string name = yv::fixedField(yv::usedText(t), yv::names::kNameChars);
        Expand_Folder_Prefix(name);
        yv::drawing::setAttributeControlFile(yv::usedText(name));
      }
      continue;
    }
    if (ask && asked(t)) {
      t = askedValue(code, t);
      if (answered != nullptr) answered->push_back({code, t});
    }
    out.push_back({code, t});
  }
}

void Read_Symbol_NGA_List(int symbol, int* textState) {
  std::vector<yv::drawing::Stored_Attribute> list;
  yv::readAttributeList(list, symbol > 0);
  // Even without a symbol the list had to be read, to move the chain past it and take a control
  // file name.
  if (symbol <= 0) return;
  for (const yv::drawing::Stored_Attribute& a : list) {
    Put_NGA(yv::kSymbolClass, symbol, a.code, a.text, static_cast<int>(a.text.size()));
    if (textState != nullptr) {
      textState[0] = Text_Store.fillPage;
      textState[1] = Text_Store.fillOffset;
      textState[2] = Text_Store.bufferPage;
    }
  }
}
