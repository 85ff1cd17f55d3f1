/*
 * Opens the language popup outside the menu by building the few things it needs: a localisation
 * set to the given language, and a UI frame whose one layer holds the popup's template.
 */
#include "debug/language_sheet_view.h"

#include "engine/ui/build.h"
#include "framework/injection/project_context.h"
#include "framework/ui/ui_frame.h"
#include "services/localization/language_popup.h"
#include "services/localization/language_popup_view.h"
#include "services/localization/localization.h"

namespace popcomb {

void BuildLanguageSheet(Ref<Node> layer, const std::string& language) {
  RectOf(NewImage(layer, Sprite("kit/backdrop"), Anchors::Stretch())->node)->SetInsets(-180, 0, -180, 0);
  const Ref<Localization> localization = NewNode("Localization")->Add<Localization>(LocalizationPool::Default());
  localization->SetLanguage(language, false);
  // Registered before the frame is built and the popup opened, so that whatever they inject can
  // already find it.
  Ombrelix::ProjectContext::Instance().GetDiContainer()->RegisterInstance(localization);

  Ombrelix::UISettings settings;
  settings.layers.Add({"Popups", Ombrelix::LayerType::Popup}).Screens.Add({.Template = LanguagePopupTemplate()});
  const Ref<Ombrelix::UIFrame> frame = settings.BuildUIFrame();
  frame->Initialize();
  frame->Open<LanguagePopup>();
}

}  // namespace popcomb
