// Character formats and the store of format changes. Formats are not kept
// with the characters: the document holds a default format and a sorted list
// of settings, each saying attribute by attribute what changes from its
// position on.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace yve {

using Colour = std::uint32_t;  // red in the low byte, then green, then blue

enum Position { NORMAL = 0, SUPERSCRIPT = 1, SUBSCRIPT = 2 };

struct Format {
  char name[32] = "Arial";  // at most 31 characters, terminated
  int size = 12;            // points
  std::uint8_t bold = 0, italic = 0, underline = 0, strikeout = 0;
  Colour colour = 0x808080;
  int position = NORMAL;
  int width_scale = 100;  // percent
  friend bool operator==(const Format&, const Format&) = default;
};

// The nine attributes of a setting, by index.
enum Attribute {
  A_NAME = 0,
  A_SIZE,
  A_BOLD,
  A_ITALIC,
  A_UNDERLINE,
  A_STRIKEOUT,
  A_COLOUR,
  A_POSITION,
  A_WIDTH_SCALE,
  ATTRIBUTE_COUNT
};

enum State : std::uint8_t { FS_NONE = 0, FS_SET = 1, FS_DEFAULT = 2 };

// A text position: paragraph index and character index.
struct TextPos {
  int p = 0;
  int c = 0;
  friend auto operator<=>(const TextPos&, const TextPos&) = default;
};

struct FormatSetting {
  std::array<State, ATTRIBUTE_COUNT> states{};
  Format values;
  int p = 0, c = 0;
  bool empty() const;
  TextPos pos() const { return {p, c}; }
};

// Copies one attribute's value; compares one attribute.
inline void copy_attribute(Format& to, const Format& from, int attribute) {
  switch (attribute) {
    case A_NAME: std::memcpy(to.name, from.name, sizeof to.name); break;
    case A_SIZE: to.size = from.size; break;
    case A_BOLD: to.bold = from.bold; break;
    case A_ITALIC: to.italic = from.italic; break;
    case A_UNDERLINE: to.underline = from.underline; break;
    case A_STRIKEOUT: to.strikeout = from.strikeout; break;
    case A_COLOUR: to.colour = from.colour; break;
    case A_POSITION: to.position = from.position; break;
    case A_WIDTH_SCALE: to.width_scale = from.width_scale; break;
    default: break;
  }
}
bool same_attribute(const Format& a, const Format& b, int attribute);
// Sets the name, cut to 31 characters.
void set_face_name(Format& f, const std::string& name);

// One change of the list of settings, as the undo history keeps it: what was
// done, with what is needed to do the opposite.
struct FormatStoreRecord {
  enum Kind {
    PARAGRAPHS_SHIFTED = 0,
    CHARS_SHIFTED,
    PARAGRAPH_SPLIT,
    PARAGRAPHS_JOINED,
    SETTING_INSERTED,
    SETTING_DELETED,
    SETTING_REPLACED
  };
  Kind kind = PARAGRAPHS_SHIFTED;
  int p = 0, c = 0, n = 0;
  FormatSetting setting;  // deleted or previous setting
};

class FormatSettingStore {
 public:
  // Every change of the list goes through this (the undo history).
  std::function<void(const FormatStoreRecord&)> recorder;

  const std::vector<FormatSetting>& settings() const { return list_; }
  const Format& default_format() const { return default_; }
  void set_default(const Format& f) {
    default_ = f;
    last_run_.valid = false;
  }
  void clear() {
    list_.clear();
    checkpoints_.clear();
  }

  // The format in force at (p, c), with the states each attribute got.
  FormatSetting effective(int p, int c) const;
  Format effective_format(int p, int c) const { return effective(p, c).values; }
  const FormatSetting* setting_at(int p, int c) const;
  // Where the format changes in characters first..last of paragraph p, with
  // the format from there on (the first entry at first).
  std::vector<std::pair<int, Format>> changes(int p, int first, int last) const;
  // The same into out (emptied first), which keeps its room between calls.
  void changes(int p, int first, int last, std::vector<std::pair<int, Format>>& out) const;
  // The same without copies: f(c, format) at first and at every change.
  template <class F>
  void visit_changes(int p, int first, int last, F&& f) const {
    if (first > last) return;
    Format current;
    std::size_t i = begin_changes(p, first, current);
    f(first, static_cast<const Format&>(current));
    for (; i < list_.size() && list_[i].p == p && list_[i].c <= last; ++i) {
      take_setting(current, list_[i]);
      f(list_[i].c, static_cast<const Format&>(current));
    }
    end_changes(i, current);
  }
  // The first setting position of paragraph p in (from, to], else to + 1.
  int next_change(int p, int from, int to) const;
  // Format of the first character from start to last, with the states of the
  // attributes that are the same for all of them set, the others FS_NONE.
  FormatSetting uniform_states(TextPos start, TextPos last) const;

  void apply_setting(const FormatSetting& setting, TextPos start, TextPos end, bool restore);
  // Puts a setting at (p, c), merging with one there: with new_wins the new
  // states win, else the existing ones do.
  void insert_setting(const FormatSetting& setting, int p, int c, bool new_wins);

  // Position updates of the text edits.
  void on_insert_text(int p, int c, int n);
  void on_delete_chars(int p, int first, int last);
  // has_next: a paragraph follows, which takes what the removed one set.
  void on_delete_paragraph(int p, bool has_next);
  void on_insert_paragraph(int p);
  void on_split(int p, int c);
  void on_join(int p, int length);
  // Removes what changes nothing; needs each paragraph's length.
  void normalise(const std::vector<int>& paragraph_lengths);

  // The reversible primitives every change is made of.
  void shift_paragraphs(int from, int n);
  void shift_chars(int p, int from, int n);
  void split_raw(int p, int c);
  void join_raw(int p, int length);
  void insert_raw(const FormatSetting& s);
  void delete_raw(TextPos pos);
  void replace_raw(const FormatSetting& s);
  // Performs the opposite of a recorded change.
  void reverse(const FormatStoreRecord& r);

 private:
  int index_of(TextPos pos) const;  // -1 when none
  // What a setting changes in a format in force (FS_DEFAULT: the default).
  void take_setting(Format& current, const FormatSetting& s) const {
#pragma GCC unroll 9
    for (int a = 0; a < ATTRIBUTE_COUNT; ++a)
      if (s.states[a] != FS_NONE)
        copy_attribute(current, s.states[a] == FS_SET ? s.values : default_, a);
  }
  // The format at first and the index of the first setting after it; and
  // where a visit ended, for the next one.
  std::size_t begin_changes(int p, int first, Format& current) const;
  void end_changes(std::size_t end, const Format& current) const;
  // The number of settings at or before pos.
  std::size_t count_up_to(TextPos pos) const;
  void record(const FormatStoreRecord& r) {
    checkpoints_.clear();
    if (recorder) recorder(r);
  }
  // Takes out the settings of paragraph p in [first, last] merged into one.
  FormatSetting take_merged(int p, int first, int last);

  std::vector<FormatSetting> list_;
  Format default_;
  // What the settings before every 8th one add up to, so a lookup walks at
  // most 8 settings; rebuilt after a change.
  mutable std::vector<FormatSetting> checkpoints_;
  // Where the last lookup ended: the layout asks in text order, so the next
  // answer mostly lies a few settings on.
  mutable std::size_t hint_ = 0;
  // The format after the settings changes() went through last, while the
  // checkpoints it was found with stand: the next paragraph starts from it.
  struct LastRun {
    bool valid = false;
    std::uint64_t build = 0;  // of the checkpoints
    std::size_t count = 0;    // settings taken into values
    Format values;
  };
  mutable LastRun last_run_;
  mutable std::uint64_t checkpoint_builds_ = 0;
};

}  // namespace yve
