/*
 * Shows one privacy card at a time; a request while it is up only queues its callback.
 */
#include "platform/local_privacy.h"

namespace popcomb {

void LocalPrivacy::ShowPrivacySettings(Action closed) {
  if (_card.node) {
    if (closed) After(0, std::move(closed));
    return;
  }
  if (!_layer) _layer = NewStandInLayer(node, "Privacy Stand-in");
  _card = BuildPlainCard(_layer, "Privacy Settings", "Privacy",
                         "A stand-in for the privacy settings. Events stay in this device's data folder.");
  _card.close->onClick.Add(this, [this, closed = std::move(closed)] {
    Kit::ClosePopup(_card);
    // Emptied before the callback, which may then open a new card.
    _card = {};
    if (closed) closed();
  });
}

}  // namespace popcomb
