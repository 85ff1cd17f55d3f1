/*
 * Registers the services the settings screens use in the project-wide container, then builds a
 * frame with one popup layer and opens one of its two screens. Services come first and screens
 * last, since a screen can only be given what is already registered.
 */
#include "debug/settings_sheet_view.h"

#include "engine/ui/build.h"
#include "framework/injection/project_context.h"
#include "framework/ui/ui_frame.h"
#include "services/localization/localization.h"
#include "services/settings/settings_screens.h"

namespace popcomb {

void BuildSettingsSheet(Ref<Node> layer, bool isInLevel) {
  RectOf(NewImage(layer, Sprite("kit/backdrop"), Anchors::Stretch())->node)->SetInsets(-180, 0, -180, 0);
  // This is the shared project container, so the registrations are not private to the sheet.
  const Ref<Ombrelix::DiContainer> container = Ombrelix::ProjectContext::Instance().GetDiContainer();
  container->RegisterInstance(NewNode("Localization")->Add<Localization>(LocalizationPool::Default()));
  container->CreateFromNew<SettingsManager>()->Init();
  container->RegisterInstance(Instantiate(BackendTemplate)->GetInChildren<BackendManager>());
  container->RegisterInstance(Instantiate(BlackoutFaderTemplate)->Get<BlackoutFader>());

  Ombrelix::UISettings settings;
  Ombrelix::LayerInfo& popups = settings.layers.Add({"Popups", Ombrelix::LayerType::Popup});
  popups.Screens.Add({.Template = SettingsNavBarScreenTemplate()});
  popups.Screens.Add({.Template = SettingsNavBarScreenInGameTemplate()});
  const Ref<Ombrelix::UIFrame> frame = settings.BuildUIFrame();
  // Registered before Initialize and Open, so that anything injected while a screen is created can
  // already find the frame.
  container->RegisterInstance(frame);
  frame->Initialize();
  // Both templates are in the layer either way; the flag only chooses which one opens.
  if (isInLevel) {
    frame->Open<SettingsNavBarScreenInGame>();
  } else {
    frame->Open<SettingsNavBarScreen>();
  }
}

}  // namespace popcomb
