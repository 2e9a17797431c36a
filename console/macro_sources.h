#pragma once
// The playing sources of recorded input, line by line: the transcript (unit
// 9) and a macro file (unit 7, or any other unit a caller opened), with the
// step back over lines already read. A source given as a list of lines
// (yv::startPlayback) stands in for the file of its unit.
#include <string>
#include <vector>

namespace yv::mex {
inline constexpr int kLineRead = 0, kLineEnd = -1, kLineFailed = 1;

// The next line of the unit's source into the field (blank-padded to the
// field's width; 512 when the field is empty): kLineRead, kLineEnd or
// kLineFailed.
int readSourceLine(int unit, std::string& field);
// Steps the unit's source back by one line (the line last read is read again;
// the transcript is also cut there, so that a recording that goes on writes
// from it).
void stepSourceBack(int unit);

// The lines of a source given as a list, per unit; when none is given the
// unit's file is read.
void setListedSource(int unit, const std::vector<std::string>& lines);
bool listedSource(int unit);
// The key answers queued apart from the lines: the next one as a record line.
bool nextListedKey(std::string& record);
void queueListedKey(const std::string& record);
bool listedKeyQueued();
// Every listed line and key read since the list was given is put back
// (false when no answer was given from the source, listed or the
// transcript file; the file itself is rewound by its reader).
bool rewindListedSource();
bool listedSourceRead();
// Counts an answer handed on from the playing source.
void noteAnswerGiven();
void clearListedSources();
// A read error on the next line of a listed source.
void failNextListedLine();

// After a "?" answer line: reads its question line and shows it; false when
// the source ended or failed there.
bool readQuestionLine(std::string& question);
}  // namespace yv::mex
