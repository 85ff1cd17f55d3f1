// Colours with straight alpha, and gradients between them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace popcomb {

// Channels run from 0 to 1; a tint above 1 brightens.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255, static_cast<float>((rgb >> 8) & 0xff) / 255,
            static_cast<float>(rgb & 0xff) / 255, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  bool operator==(const Color&) const = default;
};

// "#rrggbb" or "#rrggbbaa", as content writes colours; nothing for any other text.
std::optional<Color> ParseHexColor(std::string_view text);

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{1, 1, 1, 0};

// Colours at places from 0 to 1, in rising order. Without keys it is white.
struct Gradient {
  struct Key {
    float at = 0;
    Color color;
  };
  std::vector<Key> keys;

  Gradient() = default;
  Gradient(std::initializer_list<Key> list) : keys(list) {}
  Gradient(Color from, Color to) : keys{{0, from}, {1, to}} {}
  Color At(float place) const;
};

}  // namespace popcomb
