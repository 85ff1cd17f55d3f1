// Markers that settings records and components may carry for a field editor: labels, headers, notes and spaces.
// The game itself does nothing with them at run time.
#pragma once

#include <string>
#include <utility>

#include "engine/scene/component.h"

namespace popcomb {

struct CustomLabelAndValueAttribute {
  CustomLabelAndValueAttribute(std::string name, bool separator) : Name(std::move(name)), Separator(separator) {}
  std::string Name;
  bool Separator;
};

struct CustomLabelAttribute {
  explicit CustomLabelAttribute(std::string name) : Name(std::move(name)) {}
  std::string Name;
};

struct ExplanationTextAttribute {
  explicit ExplanationTextAttribute(std::string text) : Text(std::move(text)) {}
  std::string Text;
};

struct LargeHeaderAttribute {
  LargeHeaderAttribute(std::string subHeaderText, std::string headerText)
      : subHeader(std::move(subHeaderText)), header(std::move(headerText)) {}
  std::string subHeader;
  std::string header;
};

struct SubHeaderAttribute {
  explicit SubHeaderAttribute(std::string headerText) : header(std::move(headerText)) {}
  std::string header;
};

struct WarningMessageAttribute {
  explicit WarningMessageAttribute(std::string text) : message(std::move(text)) {}
  std::string message;
};

struct ReadOnlyAttribute {};
struct SeparatorAttribute {};

struct SpacerAttribute {
  virtual ~SpacerAttribute() = default;
  float Size = 0;

 protected:
  explicit SpacerAttribute(float size) : Size(size) {}
};

struct MediumSpacerAttribute final : SpacerAttribute {
  static constexpr float SIZE = 20.0F;
  MediumSpacerAttribute() : SpacerAttribute(SIZE) {}
};

// Carries nothing and does nothing: a place-holder component a scene may hold.
class EditorDifficultyTuneInserter final : public Component {};

}  // namespace popcomb
