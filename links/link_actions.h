#pragma once
// Hot-link actions of link symbols: the action keyword (attribute 118), the
// target (119) and the option (117) of a symbol decoded into one code.
#include <string>

namespace yv::link_action {
inline constexpr int kOptionAttribute = 117, kActionAttribute = 118, kTargetAttribute = 119;
inline constexpr int kTargetChars = 256;
// Codes: a drawing target, the keywords, and the offsets of the target's
// kind (a text file adds 100; another file is 201, a picture 301).
inline constexpr int kNone = 0, kDrawing = 1, kGoBack = 2, kGoReferenceSymbol = 3,
                     kZoomSymbolBitmap = 4, kZoomSymbolBitmapOnly = 14, kDisplayInViewport = 15,
                     kUncoverLayer = 26, kToggleLayers = 36, kUncoverLay00 = 56,
                     kIncrementAppear = 66, kHeaderPage = 78, kHeaderPageLastView = 79,
                     kToggleTransition = 86, kToggleSoundPlay = 87, kHomePage = 99;
inline constexpr int kTextFileOffset = 100, kOtherFile = 201, kPicture = 301;
}  // namespace yv::link_action

// The names that the targets "$$REPLACE_DOC$$", "$$REPLACE_SOU$$" and
// "$$REPLACE_MOV$$" stand for: the current document, sound and movie.
struct Link_Media_Names_Record {
  std::string document, sound, movie;
};
extern Link_Media_Names_Record Link_Media_Names;

// Decodes the link attributes of symbol |n| (mode is not used): the code
// (0 when there is neither a keyword nor a target; the action is code mod
// 100), the option (attribute 117 mod 100; its hundreds become the effect of
// the last link), and the trimmed target with its length. Only a positive n
// resolves a target that begins "..\" when judging its kind.
void Link_Action_Code(int mode, int n, int& code, int& option, std::string& target, int& length);
// The hot-link action code of link symbol n (0: no keyword and no target).
int Link_Action_Code(int n);

// A target that begins "..\" names the current drawing store's folder, and
// each further "..\" one folder up; without a current folder, or when the
// folder has no more levels, the target stays as it is.
void Resolve_Relative_Link_Path(std::string& target, int& length);
