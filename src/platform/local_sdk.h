// The stand-in for the SDK's own core: it reports its start after the settings' delay (at once by default,
// never with -1), and shows a plain card for the privacy settings.
#pragma once

#include "engine/scene/component.h"
#include "platform/publisher_services.h"
#include "platform/stand_in_view.h"

namespace popcomb {

class LocalSdk final : public Component, public ISdkCore {
 public:
  bool HasStarted() const override { return _hasStarted; }
  const OrvaneInitCallbackResult& StartResult() const override { return _result; }
  Event<const OrvaneInitCallbackResult&>& Started() override { return _started; }
  void ShowPrivacySettings(Action closed) override;

  void OnWake() override;

 private:
  void Start();

  bool _hasStarted = false;
  OrvaneInitCallbackResult _result;
  Event<const OrvaneInitCallbackResult&> _started;
  Ref<Node> _layer;
  Kit::PopupParts _privacy;
};

}  // namespace popcomb
