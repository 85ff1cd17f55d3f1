/*
 * Builds the pool duel's match and tutorial scenes through one shared routine; only the flag
 * handed to the table tells them apart.
 */
#include "app/pool_scenes.h"

#include "app/installers.h"
#include "minigames/pool/pool_meta_view.h"
#include "minigames/pool/pool_table_view.h"

namespace popcomb {

Ombrelix::UISettings PoolUISettings() {
  Ombrelix::UISettings settings;
  AddPoolMatchScreens(settings);
  return settings;
}

namespace {

void BuildPoolScene(bool isTutorial) {
  const Ref<PoolInstaller> installer = NewNode("PoolInstaller")->Add<PoolInstaller>();
  // Set right after the installer is made, because its Setup builds the frame from them.
  installer->_UISettings = PoolUISettings();
  BuildPoolTable(NewNode("Game Manager"), isTutorial);
}

}  // namespace

void BuildPoolMatchScene() { BuildPoolScene(false); }
void BuildPoolTutorialScene() { BuildPoolScene(true); }

}  // namespace popcomb
