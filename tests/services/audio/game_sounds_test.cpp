// The baked sounds as a whole: each recipe is a sound of its own, not a copy of another under a new name.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/paths.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

struct Shape {
  std::string name;
  std::vector<float> samples;  // The first second, mono, every fourth sample.
};

Shape ShapeOf(const AudioClip& clip) {
  Shape shape{clip.Name(), {}};
  const std::vector<int16_t>& samples = clip.Samples();
  const size_t stride = static_cast<size_t>(clip.Channels()) * 4;
  const size_t end = std::min(samples.size(), static_cast<size_t>(clip.SampleRate() * clip.Channels()));
  for (size_t i = 0; i < end; i += stride) shape.samples.push_back(samples[i]);
  return shape;
}

// How alike two sounds are over the shorter one, from 0 (unrelated) to 1 (the same wave).
double Likeness(const Shape& a, const Shape& b) {
  const size_t length = std::min(a.samples.size(), b.samples.size());
  double both = 0;
  double first = 0;
  double second = 0;
  for (size_t i = 0; i < length; ++i) {
    both += static_cast<double>(a.samples[i]) * b.samples[i];
    first += static_cast<double>(a.samples[i]) * a.samples[i];
    second += static_cast<double>(b.samples[i]) * b.samples[i];
  }
  return first > 0 && second > 0 ? std::abs(both) / std::sqrt(first * second) : 0;
}

TEST(GameSounds, NoTwoSoundsAreTheSameWave) {
  ErrorTrap log;
  std::vector<Shape> shapes;
  for (const auto& entry : std::filesystem::directory_iterator(Paths::Assets() + "/sound")) {
    const AudioClip clip = AudioClip::Load(entry.path().stem().string());
    ASSERT_TRUE(clip) << entry.path();
    shapes.push_back(ShapeOf(clip));
  }
  ASSERT_GE(shapes.size(), 60U);
  // A pop and a coin, a win and a loss, the cannon and the tower's water: the closest pair of recipes so far
  // shares under 0.8 of its wave, while a copied recipe shares all of it.
  for (size_t i = 0; i < shapes.size(); ++i) {
    for (size_t j = i + 1; j < shapes.size(); ++j) {
      EXPECT_LT(Likeness(shapes[i], shapes[j]), 0.85) << shapes[i].name << " sounds like " << shapes[j].name;
    }
  }
}

// The sounds that scenes load by name rather than through the sound managers.
TEST(GameSounds, TheScenesOwnSoundsAreBaked) {
  ErrorTrap log;
  for (const char* name : {"rolling", "cup_drop", "energy", "button", "whoosh", "music_home", "music_capture"}) {
    EXPECT_TRUE(AudioClip::Load(name)) << name;
  }
  EXPECT_TRUE(log.TakeErrors().empty());
}

}  // namespace
}  // namespace popcomb
