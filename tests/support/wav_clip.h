// Short sound files written on the spot, for tests of what plays and for how long.
#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "tests/support/engine_test.h"

namespace popcomb {

// A 16-bit PCM WAV file of `frames` frames of a quiet ramp.
std::string WavBytes(int frames, int channels = 1, int sampleRate = 44100);

// A mono clip of the given length, written into the folder and loaded under its name.
AudioClip WavClip(const TempFolder& folder, const std::string& name, double seconds);

}  // namespace popcomb
