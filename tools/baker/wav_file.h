// Writes 16-bit PCM WAV files, the form the game's sound loader reads.
#pragma once

#include <string>
#include <vector>

namespace baker {

// `samples` are interleaved, -1 to 1. Throws when the file cannot be written.
void WriteWav(const std::string& path, const std::vector<float>& samples, int channels, int sampleRate);

}  // namespace baker
