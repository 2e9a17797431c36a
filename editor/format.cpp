#include "editor/format.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace yve {

bool FormatSetting::empty() const {
  return std::all_of(states.begin(), states.end(), [](State s) { return s == FS_NONE; });
}

void set_face_name(Format& f, const std::string& name) {
  const std::size_t n = std::min<std::size_t>(name.size(), sizeof f.name - 1);
  std::memcpy(f.name, name.data(), n);
  f.name[n] = '\0';
}

bool same_attribute(const Format& a, const Format& b, int attribute) {
  Format t = a;
  copy_attribute(t, b, attribute);
  return t == a;
}

int FormatSettingStore::index_of(TextPos pos) const {
  auto it = std::lower_bound(list_.begin(), list_.end(), pos,
                             [](const FormatSetting& s, TextPos q) { return s.pos() < q; });
  return it != list_.end() && it->pos() == pos ? static_cast<int>(it - list_.begin()) : -1;
}

namespace {

constexpr std::size_t kCheckpointEvery = 8;

void add_setting(FormatSetting& into, const FormatSetting& s) {
  for (int a = 0; a < ATTRIBUTE_COUNT; ++a) {
    if (s.states[a] == FS_NONE) continue;
    into.states[a] = s.states[a];
    copy_attribute(into.values, s.values, a);
  }
}

}  // namespace

std::size_t FormatSettingStore::count_up_to(TextPos pos) const {
  constexpr int kSteps = 8;  // settings looked at past the hint before searching
  const std::size_t n = list_.size();
  std::size_t i = std::min(hint_, n);
  if (i == 0 || !(pos < list_[i - 1].pos())) {
    for (int k = 0; k <= kSteps; ++k, ++i)
      if (i == n || pos < list_[i].pos()) return hint_ = i;
  }
  const auto it = std::upper_bound(list_.begin(), list_.end(), pos,
                                   [](TextPos q, const FormatSetting& s) { return q < s.pos(); });
  return hint_ = static_cast<std::size_t>(it - list_.begin());
}

FormatSetting FormatSettingStore::effective(int p, int c) const {
  // The latest setting at or before (p, c) that changes an attribute decides it.
  const std::size_t count = count_up_to({p, c});
  if (checkpoints_.empty()) {
    ++checkpoint_builds_;
    FormatSetting running;
    checkpoints_.push_back(running);
    for (std::size_t i = 0; i < list_.size(); ++i) {
      add_setting(running, list_[i]);
      if ((i + 1) % kCheckpointEvery == 0) checkpoints_.push_back(running);
    }
  }
  const std::size_t k = count / kCheckpointEvery;
  FormatSetting out = checkpoints_[k];
  for (std::size_t i = k * kCheckpointEvery; i < count; ++i) add_setting(out, list_[i]);
  out.p = p;
  out.c = c;
  for (int a = 0; a < ATTRIBUTE_COUNT; ++a) {
    if (out.states[a] == FS_NONE) out.states[a] = FS_DEFAULT;
    if (out.states[a] == FS_DEFAULT) copy_attribute(out.values, default_, a);
  }
  return out;
}

std::vector<std::pair<int, Format>> FormatSettingStore::changes(int p, int first, int last) const {
  std::vector<std::pair<int, Format>> out;
  changes(p, first, last, out);
  return out;
}

void FormatSettingStore::changes(int p, int first, int last,
                                 std::vector<std::pair<int, Format>>& out) const {
  out.clear();
  visit_changes(p, first, last, [&](int c, const Format& f) { out.emplace_back(c, f); });
}

std::size_t FormatSettingStore::begin_changes(int p, int first, Format& current) const {
  const std::size_t count = count_up_to({p, first});
  // Text order: the format where the last visit ended and the few settings
  // since give the format at first, as the latest setting of each attribute
  // decides it.
  const LastRun& run = last_run_;
  if (run.valid && run.build == checkpoint_builds_ && !checkpoints_.empty() && run.count <= count &&
      count - run.count <= kCheckpointEvery) {
    current = run.values;
    for (std::size_t i = run.count; i < count; ++i) take_setting(current, list_[i]);
  } else {
    current = effective_format(p, first);
  }
  return count;
}

void FormatSettingStore::end_changes(std::size_t end, const Format& current) const {
  hint_ = end;
  last_run_ = {true, checkpoint_builds_, end, current};
}

const FormatSetting* FormatSettingStore::setting_at(int p, int c) const {
  const int i = index_of({p, c});
  return i < 0 ? nullptr : &list_[i];
}

int FormatSettingStore::next_change(int p, int from, int to) const {
  auto it = std::upper_bound(list_.begin(), list_.end(), TextPos{p, from},
                             [](TextPos q, const FormatSetting& s) { return q < s.pos(); });
  if (it != list_.end() && it->p == p && it->c <= to) return it->c;
  return to + 1;
}

FormatSetting FormatSettingStore::uniform_states(TextPos start, TextPos last) const {
  FormatSetting first = effective(start.p, start.c);
  first.states.fill(FS_SET);
  auto it = std::upper_bound(list_.begin(), list_.end(), start,
                             [](TextPos q, const FormatSetting& s) { return q < s.pos(); });
  for (; it != list_.end() && it->pos() <= last; ++it) {
    const Format here = effective_format(it->p, it->c);
    for (int a = 0; a < ATTRIBUTE_COUNT; ++a)
      if (!same_attribute(first.values, here, a)) first.states[a] = FS_NONE;
  }
  return first;
}

// ---- The reversible primitives.

void FormatSettingStore::shift_paragraphs(int from, int n) {
  for (FormatSetting& s : list_)
    if (s.p >= from) s.p += n;
  record({FormatStoreRecord::PARAGRAPHS_SHIFTED, from, 0, n, {}});
}

void FormatSettingStore::shift_chars(int p, int from, int n) {
  for (FormatSetting& s : list_)
    if (s.p == p && s.c >= from) s.c += n;
  record({FormatStoreRecord::CHARS_SHIFTED, p, from, n, {}});
}

void FormatSettingStore::split_raw(int p, int c) {
  for (FormatSetting& s : list_) {
    if (s.p > p) {
      ++s.p;
    } else if (s.p == p && s.c >= c) {
      s.p = p + 1;
      s.c -= c;
    }
  }
  record({FormatStoreRecord::PARAGRAPH_SPLIT, p, c, 0, {}});
}

void FormatSettingStore::join_raw(int p, int length) {
  for (FormatSetting& s : list_) {
    if (s.p == p + 1) {
      s.p = p;
      s.c += length;
    } else if (s.p > p + 1) {
      --s.p;
    }
  }
  record({FormatStoreRecord::PARAGRAPHS_JOINED, p, length, 0, {}});
}

void FormatSettingStore::insert_raw(const FormatSetting& s) {
  auto it = std::lower_bound(list_.begin(), list_.end(), s.pos(),
                             [](const FormatSetting& a, TextPos q) { return a.pos() < q; });
  list_.insert(it, s);
  record({FormatStoreRecord::SETTING_INSERTED, s.p, s.c, 0, {}});
}

void FormatSettingStore::delete_raw(TextPos pos) {
  const int i = index_of(pos);
  if (i < 0) return;
  FormatStoreRecord r{FormatStoreRecord::SETTING_DELETED, pos.p, pos.c, 0, list_[i]};
  list_.erase(list_.begin() + i);
  record(r);
}

void FormatSettingStore::replace_raw(const FormatSetting& s) {
  const int i = index_of(s.pos());
  if (i < 0) return;
  FormatStoreRecord r{FormatStoreRecord::SETTING_REPLACED, s.p, s.c, 0, list_[i]};
  list_[i] = s;
  record(r);
}

void FormatSettingStore::reverse(const FormatStoreRecord& r) {
  switch (r.kind) {
    case FormatStoreRecord::PARAGRAPHS_SHIFTED: shift_paragraphs(r.p + r.n, -r.n); break;
    case FormatStoreRecord::CHARS_SHIFTED: shift_chars(r.p, r.c + r.n, -r.n); break;
    case FormatStoreRecord::PARAGRAPH_SPLIT: join_raw(r.p, r.c); break;
    case FormatStoreRecord::PARAGRAPHS_JOINED: split_raw(r.p, r.c); break;
    case FormatStoreRecord::SETTING_INSERTED: delete_raw({r.p, r.c}); break;
    case FormatStoreRecord::SETTING_DELETED: insert_raw(r.setting); break;
    case FormatStoreRecord::SETTING_REPLACED: replace_raw(r.setting); break;
  }
}

// ---- Composite changes.

void FormatSettingStore::insert_setting(const FormatSetting& setting, int p, int c, bool new_wins) {
  FormatSetting s = setting;
  s.p = p;
  s.c = c;
  const int i = index_of({p, c});
  if (i < 0) {
    if (!s.empty()) insert_raw(s);
    return;
  }
  FormatSetting merged = list_[i];
  for (int a = 0; a < ATTRIBUTE_COUNT; ++a) {
    const bool take_new = new_wins ? s.states[a] != FS_NONE : merged.states[a] == FS_NONE;
    if (!take_new || s.states[a] == FS_NONE) continue;
    merged.states[a] = s.states[a];
    copy_attribute(merged.values, s.values, a);
  }
  if (merged.states != list_[i].states || !(merged.values == list_[i].values)) replace_raw(merged);
}

void FormatSettingStore::apply_setting(const FormatSetting& setting, TextPos start, TextPos end,
                                       bool restore) {
  if (restore) {
    FormatSetting restoring = effective(end.p, end.c);
    for (int a = 0; a < ATTRIBUTE_COUNT; ++a)
      if (setting.states[a] == FS_NONE) restoring.states[a] = FS_NONE;
    insert_setting(restoring, end.p, end.c, false);
  }
  // Settings inside the range lose what the new one decides.
  std::vector<FormatSetting> inside;
  for (const FormatSetting& s : list_)
    if (start < s.pos() && s.pos() < end) inside.push_back(s);
  for (FormatSetting s : inside) {
    for (int a = 0; a < ATTRIBUTE_COUNT; ++a)
      if (setting.states[a] != FS_NONE) s.states[a] = FS_NONE;
    if (s.empty()) {
      delete_raw(s.pos());
    } else {
      replace_raw(s);
    }
  }
  insert_setting(setting, start.p, start.c, true);
}

FormatSetting FormatSettingStore::take_merged(int p, int first, int last) {
  FormatSetting merged;
  merged.p = p;
  merged.c = first;
  std::vector<TextPos> gone;
  for (const FormatSetting& s : list_) {
    if (s.p != p || s.c < first || s.c > last) continue;
    for (int a = 0; a < ATTRIBUTE_COUNT; ++a) {
      if (s.states[a] == FS_NONE) continue;
      merged.states[a] = s.states[a];
      copy_attribute(merged.values, s.values, a);
    }
    gone.push_back(s.pos());
  }
  for (TextPos pos : gone) delete_raw(pos);
  return merged;
}

void FormatSettingStore::on_insert_text(int p, int c, int n) {
  // Text typed at a paragraph's start takes the paragraph's starting format.
  shift_chars(p, c == 0 ? 1 : c, n);
}

void FormatSettingStore::on_delete_chars(int p, int first, int last) {
  const FormatSetting merged = take_merged(p, first, last);
  shift_chars(p, last + 1, -(last - first + 1));
  if (!merged.empty()) insert_setting(merged, p, first, false);
}

void FormatSettingStore::on_delete_paragraph(int p, bool has_next) {
  const FormatSetting merged = take_merged(p, 0, INT_MAX);
  shift_paragraphs(p + 1, -1);
  if (has_next && !merged.empty()) insert_setting(merged, p, 0, false);
}

void FormatSettingStore::on_insert_paragraph(int p) { shift_paragraphs(p, 1); }

void FormatSettingStore::on_split(int p, int c) { split_raw(p, c); }

void FormatSettingStore::on_join(int p, int length) {
  std::optional<FormatSetting> end_of_p, start_of_next;
  if (const FormatSetting* s = setting_at(p, length)) end_of_p = *s;
  if (const FormatSetting* s = setting_at(p + 1, 0)) start_of_next = *s;
  if (end_of_p) delete_raw(end_of_p->pos());
  if (start_of_next) delete_raw(start_of_next->pos());
  join_raw(p, length);
  std::optional<FormatSetting> kept = start_of_next ? start_of_next : end_of_p;
  if (start_of_next && end_of_p) {
    for (int a = 0; a < ATTRIBUTE_COUNT; ++a) {
      if (kept->states[a] != FS_NONE || end_of_p->states[a] == FS_NONE) continue;
      kept->states[a] = end_of_p->states[a];
      copy_attribute(kept->values, end_of_p->values, a);
    }
  }
  if (kept) {
    kept->p = p;
    kept->c = length;
    insert_raw(*kept);
  }
}

void FormatSettingStore::normalise(const std::vector<int>& paragraph_lengths) {
  for (std::size_t i = 0; i < list_.size();) {
    FormatSetting s = list_[i];
    FormatSetting before;  // nothing before the text start: the default
    if (s.c > 0) {
      before = effective(s.p, s.c - 1);
    } else if (s.p > 0) {
      const int prev = s.p - 1;
      const int len =
          prev < static_cast<int>(paragraph_lengths.size()) ? paragraph_lengths[prev] : 0;
      before = effective(prev, len);
    } else {
      before = effective(-1, 0);
    }
    for (int a = 0; a < ATTRIBUTE_COUNT; ++a) {
      if (s.states[a] == FS_SET && same_attribute(s.values, before.values, a)) {
        s.states[a] = FS_NONE;
      } else if (s.states[a] == FS_DEFAULT &&
                 (before.states[a] == FS_DEFAULT || same_attribute(before.values, default_, a))) {
        s.states[a] = FS_NONE;
      }
      if (s.states[a] == FS_SET && same_attribute(s.values, default_, a)) s.states[a] = FS_DEFAULT;
    }
    if (s.empty()) {
      delete_raw(s.pos());
      continue;
    }
    if (s.states != list_[i].states) replace_raw(s);
    ++i;
  }
}

}  // namespace yve
