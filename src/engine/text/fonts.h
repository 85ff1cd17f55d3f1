// The fonts that every text is set in, all of a heavy weight so that titles and buttons look alike in every
// language: Dosis ExtraBold for Latin letters, Nimbus Sans Narrow Bold for Cyrillic (as narrow as Dosis, so a word
// fits the same buttons), Noto Sans CJK Bold for Chinese and Japanese. Each run of characters takes the first font
// that has them.
#pragma once

#include <string>

namespace popcomb {

struct FontFiles {
  // Debian's places for the three fonts, unless POPCOMB_FONT, POPCOMB_FALLBACK_FONT and POPCOMB_CJK_FONT name other
  // files.
  static FontFiles Default();

  std::string main;
  std::string fallback;
  std::string cjk;
  bool operator==(const FontFiles&) const = default;
};

namespace Fonts {

// Opens the fonts, unless these very files are open already. A font that is missing or unreadable throws
// LaunchError naming its file, and what was open stays open. Text laid out before any start opens the default files.
void Start(const FontFiles& files = FontFiles::Default());
void Stop();
bool IsStarted();

}  // namespace Fonts
}  // namespace popcomb
