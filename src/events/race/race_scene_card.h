// A player's card in the race scene and on the race popups: a coloured tile with a letter. The player's own card
// shows the first letter of the player's name.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace popcomb {

class BRRacePlayerCard final : public Component {
 public:
  // Set by its view.
  Ref<Label> nameText;
  Ref<Image> bg;
  // Sent into the water: the escape's boat leaves it behind.
  bool isSinking = false;

  void SetName(const std::string& text);
  void SetBgColor(Color color);
  std::string Name() const;
  Color BgColor() const;
};

}  // namespace popcomb
