/*
 * Sets and reads a card's letter and tile colour; without a label or image, setters do nothing and
 * getters give an empty string or white.
 */
#include "events/race/race_scene_card.h"

namespace popcomb {

void BRRacePlayerCard::SetName(const std::string& text) {
  if (nameText) nameText->text = text;
}

void BRRacePlayerCard::SetBgColor(Color color) {
  if (bg) bg->color = color;
}

std::string BRRacePlayerCard::Name() const { return nameText ? nameText->text : std::string(); }

Color BRRacePlayerCard::BgColor() const { return bg ? bg->color : kWhite; }

}  // namespace popcomb
