// Loading the theme records and dressing a level in the theme of its number.
#include "grid/themes_manager.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "framework/data/record_json.h"
#include "grid/grid_manager.h"
#include "play/game_manager.h"
#include "services/remote/ab_manager.h"
#include "shooting/cannon_manager.h"
#include "shooting/field_layers.h"

namespace popcomb {
namespace {

// A theme as its file holds it: colours as "#rrggbb".
struct ThemeFile {
  std::string groundMaterial;
  std::string sideWallsMaterial;
  std::string miniSideWallsMaterial;
  std::string themeIcon;
  std::string themeIconBrightMaterial;
  std::string skyParticleEffect;
  std::vector<float> effectPositionInsideCannon;
  std::string arrowSprite;

  // These strings are the keys looked up in the theme files, so changing one also means changing
  // the content.
  void Fields(Ombrelix::FieldList& f) {
    f("groundMaterial", groundMaterial);
    f("sideWallsMaterial", sideWallsMaterial);
    f("miniSideWallsMaterial", miniSideWallsMaterial);
    f("themeIcon", themeIcon);
    f("themeIconBrightMaterial", themeIconBrightMaterial);
    f("skyParticleEffect", skyParticleEffect);
    f("effectPositionInsideCannon", effectPositionInsideCannon);
    f("arrowSprite", arrowSprite);
  }
};

// The length test comes first because the parser alone would accept fewer digits. Comparing `end`
// with the end of the text rejects a value such as "#12g456", where parsing stops at the g.
std::optional<Color> ParseColour(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  uint32_t rgb = 0;
  const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), rgb, 16);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return Color::Hex(rgb);
}

// The theme of a file, or none with the reason in the log.
std::optional<ThemeSOS> ReadTheme(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  ThemeFile file;
  const Ombrelix::JsonReadResult read = Ombrelix::ReadJson(text.str(), file);
  if (!read.IsClean()) {
    Log::Warning("The theme {} is left out: {}", path.string(), read.problems.empty() ? "not JSON" : read.problems[0]);
    return std::nullopt;
  }
  ThemeSOS theme;
  theme.name = path.stem().string();
  const std::optional<Color> ground = ParseColour(file.groundMaterial);
  const std::optional<Color> walls = ParseColour(file.sideWallsMaterial);
  const std::optional<Color> mini = ParseColour(file.miniSideWallsMaterial);
  const std::optional<Color> icon = ParseColour(file.themeIconBrightMaterial);
  if (!ground || !walls || !mini || !icon) {
    Log::Warning("The theme {} is left out: a colour is not #rrggbb", path.string());
    return std::nullopt;
  }
  theme.groundMaterial = *ground;
  theme.sideWallsMaterial = *walls;
  theme.miniSideWallsMaterial = *mini;
  theme.themeIconBrightMaterial = *icon;
  theme.themeIcon = file.themeIcon;
  theme.arrowSprite = file.arrowSprite;
  // An effect left blank stays unset, which is how ApplyLevelTheme knows to create none.
  if (!file.skyParticleEffect.empty()) theme.skyParticleEffect = file.skyParticleEffect;
  // A list of any other length is ignored and the effect stays at the cannon's origin.
  if (file.effectPositionInsideCannon.size() == 3) {
    theme.effectPositionInsideCannon = {file.effectPositionInsideCannon[0], file.effectPositionInsideCannon[1],
                                        file.effectPositionInsideCannon[2]};
  }
  return theme;
}

// A node may carry either renderer, both or neither; whichever is there takes the colour.
void TintNode(const Ref<Node>& target, Color colour) {
  if (!target) return;
  if (const Ref<SpriteRenderer> sprite = target->Get<SpriteRenderer>()) sprite->color = colour;
  if (const Ref<MeshRenderer> mesh = target->Get<MeshRenderer>()) mesh->color = colour;
}

}  // namespace

// Levels count from 1 and the themes repeat. With 5 levels a theme and 3 themes, level 11 gives 10
// / 5 = 2, and level 16 gives 15 / 5 = 3, which wraps to 0.
int ThemeIndexAtLevel(int levelNumber, int levelsPerTheme, int themeCount) {
  if (themeCount <= 0) return -1;
  if (levelsPerTheme <= 0) return 0;
  const int index = ((levelNumber - 1) / levelsPerTheme) % themeCount;
  // Integer remainders keep the sign, so a level number far enough below 1 gives a negative index;
  // it falls back to the first theme.
  return index < 0 || index >= themeCount ? 0 : index;
}

// The whole part before the first space must be a number: "3 Lagoon" gives 3, while "3rd Lagoon"
// gives none. A name without a space is read whole, so "12" gives 12. A number too large for an
// int also gives none.
std::optional<int> ThemeOrderOfName(const std::string& name) {
  const size_t space = name.find(' ');
  const std::string head = name.substr(0, space);
  int number = 0;
  const auto [end, error] = std::from_chars(head.data(), head.data() + head.size(), number);
  if (head.empty() || error != std::errc() || end != head.data() + head.size()) return std::nullopt;
  return number;
}

bool IsMiniWallName(const std::string& name) { return name.find("Mini") != std::string::npos; }

void ThemesManager::OnWake() {
  // The first manager stays for the whole run. A later one removes its own node and returns before
  // it reads any files.
  if (Instance && Instance.Get() != this) {
    Destroy(node);
    return;
  }
  Instance = this;
  node->MakePersistent();
  LoadThemes();
}

void ThemesManager::OnDestroy() {
  // A duplicate being destroyed must not clear the reference to the manager that stays.
  if (Instance.Get() == this) Instance = {};
}

// Rebuilds the whole list, so pointers handed out earlier by GetThemeAtLevel do not survive
// another call.
void ThemesManager::LoadThemes() {
  // Returning before `_loaded` is set lets GetThemeAtLevel try again once the switch is on.
  if (!ABManager::ThemesConfig().ThemesConfigEnabled) return;
  // Set before the folder is read, so a missing or empty folder is not searched again for every
  // level.
  _loaded = true;
  std::vector<std::pair<int, ThemeSOS>> ordered;
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::path(Paths::Content()) / kThemesFolder;
  // With the error code passed in, a folder that cannot be opened gives an empty loop instead of
  // an exception, and the list ends up empty.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() != ".json") continue;
    const std::optional<int> order = ThemeOrderOfName(entry.path().stem().string());
    if (!order) {
      Log::Warning("The theme {} is left out: its name does not start with a number", entry.path().string());
      continue;
    }
    if (std::optional<ThemeSOS> theme = ReadTheme(entry.path())) ordered.emplace_back(*order, std::move(*theme));
  }
  // Sorting by the parsed number puts 10 after 9, which sorting by name would not. Themes with
  // equal numbers keep the order in which the folder listed them.
  std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  allThemes.clear();
  for (auto& [order, theme] : ordered) allThemes.push_back(std::move(theme));
  // The index is bounded by this count and not by the vector itself, so the two must change
  // together.
  maxThemes = static_cast<int>(allThemes.size());
}

const ThemeSOS* ThemesManager::GetThemeAtLevel(int levelNumber) {
  // The switch may have come on after the manager was made: the themes load on first use.
  if (!_loaded) LoadThemes();
  const int index = ThemeIndexAtLevel(levelNumber, ABManager::ThemesConfig().levelsPerTheme, maxThemes);
  // The pointer leads into `allThemes`, which keeps ownership.
  return index < 0 ? nullptr : &allThemes[static_cast<size_t>(index)];
}

// Needs the tagged ground nodes and the game manager to exist already; without either, the walls
// and the sky effect are left alone too.
void ThemesManager::ApplyLevelTheme() {
  if (!ABManager::ThemesConfig().ThemesConfigEnabled) return;
  // The grid's floor and the cannon's ramps both count as the ground.
  const std::vector<Ref<Node>> grounds = FindNodesWithTag(FieldTag::kGroundsParent);
  const Ref<GameManager> game = GameManager::Instance;
  if (grounds.empty() || !game) return;
  // The specific theme overrides the level's number and does not need the theme files.
  const ThemeSOS* theme = isUseSpecificTheme ? &specificTheme : GetThemeAtLevel(game->currentLevel);
  if (!theme) return;
  for (const Ref<Node>& ground : grounds) {
    // Only the direct children are tinted, not the tagged parent or deeper nodes.
    for (const Ref<Node>& child : ground->Children()) TintNode(child, theme->groundMaterial);
  }
  if (const Ref<GridManager> grid = GridManager::Instance) {
    for (const Ref<Node>& wall : grid->fake3DWalls) {
      if (!wall) continue;
      TintNode(wall, IsMiniWallName(wall->Name()) ? theme->miniSideWallsMaterial : theme->sideWallsMaterial);
    }
  }
  const Ref<CannonManager> cannon = CannonManager::Instance;
  if (theme->skyParticleEffect && cannon) {
    // An effect name without a template is skipped silently, and the tints still apply.
    const auto effect = skyEffectTemplates.find(*theme->skyParticleEffect);
    if (effect != skyEffectTemplates.end()) {
      // The effect becomes a child of the cannon's node, so its position is relative to the
      // cannon. Each call creates another one, so a cannon should be dressed once.
      Instantiate(effect->second, cannon->node)->SetLocalPosition(theme->effectPositionInsideCannon);
    }
  }
}

}  // namespace popcomb
