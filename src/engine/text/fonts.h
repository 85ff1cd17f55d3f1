// The fonts that every text is set in: Dosis ExtraBold, with WenQuanYi Micro Hei for what Dosis lacks (Cyrillic,
// Chinese, Japanese), its strokes thickened to match. Each run of characters takes the first font that has them.
#pragma once

#include <string>

namespace popcomb {

struct FontFiles {
  // Debian's places for the two fonts, unless POPCOMB_FONT and POPCOMB_FALLBACK_FONT name other files.
  static FontFiles Default();

  std::string main;
  std::string fallback;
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
