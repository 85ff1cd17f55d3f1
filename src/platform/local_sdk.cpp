/*
 * Announces the SDK's start once, on waking or after a real-time delay, and shows one privacy card
 * at a time.
 */
#include "platform/local_sdk.h"

#include "platform/platform_settings.h"

namespace popcomb {

void LocalSdk::OnWake() {
  const double delay = Platform::Settings().startDelay;
  if (delay == kNeverStarts) return;
  if (delay <= 0) {
    Start();
    return;
  }
  AfterReal(delay, [this] { Start(); });
}

void LocalSdk::Start() {
  if (_hasStarted) return;
  // Set before the event fires, so handlers already see HasStarted as true; they are then dropped,
  // since the start comes once.
  _hasStarted = true;
  _started(_result);
  _started.Clear();
}

void LocalSdk::ShowPrivacySettings(Action closed) {
  if (_privacy.node) {
    if (closed) After(0, std::move(closed));
    return;
  }
  if (!_layer) _layer = NewStandInLayer(node, "Privacy Stand-in");
  _privacy = BuildPlainCard(_layer, "Privacy Settings", "Privacy",
                            "A stand-in for the privacy settings. Events stay in this device's data folder.");
  _privacy.close->onClick.Add(this, [this, closed = std::move(closed)] {
    Kit::ClosePopup(_privacy);
    // Emptied first, so the callback may open the card again.
    _privacy = {};
    if (closed) closed();
  });
}

}  // namespace popcomb
