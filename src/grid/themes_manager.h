// The visual themes that dress the levels: every few levels the ground, the side walls, the aim arrow and an
// optional sky effect change together. The theme of a level follows from its number; the remote themes switch
// turns the feature on. The records are content under "Game Themes", ordered by the number that starts each name.
//
//   if (const ThemeSOS* theme = ThemesManager::Instance->GetThemeAtLevel(level)) arrow->sprite = ...;
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace popcomb {

// The look of one theme. Materials are tints over the scenery's own pictures.
struct ThemeSOS {
  // "3 Lagoon": the number before the first space fixes the order.
  std::string name;
  Color groundMaterial;
  Color sideWallsMaterial;
  Color miniSideWallsMaterial;
  // Art names under content/art, without the ending.
  std::string themeIcon;
  Color themeIconBrightMaterial;
  std::optional<std::string> skyParticleEffect;
  Vec3 effectPositionInsideCannon{0};
  std::string arrowSprite;
};

// The index of a level's theme among `themeCount`, or -1 when there are none. Guarded against a zero or negative
// `levelsPerTheme` (the first theme) and an empty list.
int ThemeIndexAtLevel(int levelNumber, int levelsPerTheme, int themeCount);
// The number that starts a record's name, or none when it does not start with one.
std::optional<int> ThemeOrderOfName(const std::string& name);
// True when a wall takes the mini-wall material: its name holds "Mini", case and all.
bool IsMiniWallName(const std::string& name);

class ThemesManager final : public Component {
 public:
  static inline Ref<ThemesManager> Instance;
  static constexpr const char* kThemesFolder = "Game Themes";

  std::vector<ThemeSOS> allThemes;
  int maxThemes = 0;
  bool isUseSpecificTheme = false;
  ThemeSOS specificTheme;
  // The sky effects a theme may name, set with the scene.
  std::map<std::string, Template> skyEffectTemplates;

  void OnWake() override;
  void OnDestroy() override;

  void LoadThemes();
  // The theme of a level, or none when no themes are loaded.
  const ThemeSOS* GetThemeAtLevel(int levelNumber);
  // Dresses the level's ground, walls and cannon at its start.
  void ApplyLevelTheme();

 private:
  bool _loaded = false;
};

}  // namespace popcomb
