// The themes a running manager hands out: loaded on first use once the switch is on, and none while it is off.
#include <gtest/gtest.h>

#include "grid/themes_manager.h"
#include "services/remote/ab_manager.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

class ThemesManagerTest : public EngineTest {
 protected:
  ThemesConfig saved = ABManager::ThemesConfig();
  ~ThemesManagerTest() override {
    ABManager::_ThemesConfig() = saved;
    ThemesManager::Instance = {};
  }
};

TEST_F(ThemesManagerTest, ThemesSwitchedOnAfterStartLoadOnFirstUse) {
  ABManager::_ThemesConfig().ThemesConfigEnabled = false;
  const Ref<ThemesManager> themes = NewNode("Themes")->Add<ThemesManager>();
  Step();
  // Off: no themes, and the callers keep their own picture.
  EXPECT_EQ(themes->GetThemeAtLevel(21), nullptr);

  ABManager::_ThemesConfig().ThemesConfigEnabled = true;
  ABManager::_ThemesConfig().levelsPerTheme = 20;
  const ThemeSOS* theme = themes->GetThemeAtLevel(21);
  ASSERT_GE(themes->maxThemes, 2);
  EXPECT_EQ(theme, &themes->allThemes[1]);

  ABManager::_ThemesConfig().levelsPerTheme = 0;
  EXPECT_EQ(themes->GetThemeAtLevel(21), &themes->allThemes[0]);
}

}  // namespace
}  // namespace popcomb
