// The stand-in for the SDK's privacy consent: its settings screen is a plain card that says what it is.
#pragma once

#include "engine/scene/component.h"
#include "platform/publisher_services.h"
#include "platform/stand_in_view.h"

namespace popcomb {

class LocalPrivacy final : public Component, public IPrivacyConsent {
 public:
  void ShowPrivacySettings(Action closed) override;

 private:
  Ref<Node> _layer;
  Kit::PopupParts _card;
};

}  // namespace popcomb
