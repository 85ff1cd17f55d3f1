// The installers of the start-up scenes and of the main menu. The project installer binds what lasts the whole
// run; each scene's installer binds what lives and goes with its scene.
#pragma once

#include "framework/injection/installer.h"
#include "framework/ui/ui_settings.h"

namespace popcomb {

// Made once per run from the template "ProjectInstaller".
class ProjectInstaller final : public Ombrelix::Installer {
 public:
  // Template copies whose components live for the run.
  Template LocalizationManagerTemplate;
  Template BackendTemplate;
  Template BlackoutFaderTemplate;

 protected:
  void Setup() override;

 private:
  // A copy of the template that survives every scene load, and its component of class T bound.
  template <class T>
  Ref<T> BindTemplateCopy(const Template& source);
};

// "Loading": its scene's own components need the project's services only.
class LoadingInstaller final : public Ombrelix::Installer {
 protected:
  void Setup() override {}
};

// "MainMenu".
class MainInstaller final : public Ombrelix::Installer {
 public:
  Ombrelix::UISettings _UISettings;
  Ombrelix::UISettings _NewArtUISettings;

 protected:
  void Setup() override;
};

// "Game": the level's own services and its screen frame.
class GameInstaller final : public Ombrelix::Installer {
 public:
  Ombrelix::UISettings _UISettings;
  Ombrelix::UISettings _NewArtUISettings;

 protected:
  void Setup() override;
};

// "Vozoz Azur Game Scene" and "Vozoz Azur Tutorial Scene": the pool duel's screen frame.
class PoolInstaller final : public Ombrelix::Installer {
 public:
  Ombrelix::UISettings _UISettings;

 protected:
  void Setup() override;
};

// The template the project context makes its installer from.
void ProjectInstallerTemplate(Ref<Node> root);

}  // namespace popcomb
