// The game's localisation service for the main menu: texts by id for the nav bar and the screens, and word to
// its listeners when the player picks another language.
//
// It lives with the main menu's scene. It listens to the run's Localization only while that scene lives: once
// its installer goes, choosing a language must not reach the listeners of a menu that is no more.
#pragma once

#include <string>
#include <string_view>

#include "framework/injection/di_container.h"
#include "framework/localization/localization_service.h"
#include "services/localization/localization.h"

namespace popcomb {

class GameLocService final : public Entity,
                             public Ombrelix::ILocalizationService,
                             public Ombrelix::Injectable,
                             public Ombrelix::IDisposable {
 public:
  using Interfaces = Ombrelix::InterfaceList<Ombrelix::ILocalizationService>;

  void InjectFields(Ombrelix::Injector& in) override { in(_localization); }

  void Init() override;
  std::string Localize(std::string_view id) override;
  void ChangeLanguage() override;
  // Its scene goes.
  void Dispose() override;

 private:
  Ref<Localization> _localization;
  // The subscription to the run's language change, 0 when there is none.
  int _subscription = 0;
};

}  // namespace popcomb
