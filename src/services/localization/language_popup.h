// The popup in which the player picks one of the game's eleven languages for the rest of the run. It stays open
// after a choice, so the player sees the popup itself change language.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/injection/di_container.h"
#include "framework/ui/ui_screen.h"
#include "kit/button.h"
#include "services/localization/localization.h"

namespace popcomb {

class LanguagePopup final : public Ombrelix::UIScreen<>, public Ombrelix::Injectable {
 public:
  // Each language by its own name, in the order the popup shows them, with the code it chooses.
  static const std::vector<std::pair<std::string, std::string>>& ButtonTextToLanguageCode();

  void InjectFields(Ombrelix::Injector& in) override { in(_localization); }

  // Set by the view.
  Ref<Node> _buttonsContainer;
  // Makes one language button with its label under the given parent.
  std::function<Kit::ButtonParts(Ref<Node> parent, std::string label)> _buttonTemplate;
  Ref<popcomb::Button> _closeButton;

  void ChooseLanguage(std::string_view displayName);

 protected:
  void OnCreated() override;
  void OnOpening() override;
  void OnClosing() override;

 private:
  Ref<Localization> _localization;
  int _closeSubscription = 0;
};

}  // namespace popcomb
