// The build-time baker: SVG art into atlas pages, sound recipes into clips.
//
//   popcomb-baker art <art folder> <out folder> [name=file.svg@WIDTHxHEIGHT ...]
//   popcomb-baker sound <recipe.sound> <out.wav>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "tools/baker/art_atlas.h"
#include "tools/baker/sound_recipe.h"
#include "tools/baker/synth.h"
#include "tools/baker/wav_file.h"

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  // The program's own name counts in argc, so four means two arguments after the mode: art may
  // take more, since its extras are optional, while sound takes exactly two. The exit status is 2
  // for bad usage, 1 for a bake that threw and 0 for success.
  if ((mode == "art" && argc < 4) || (mode == "sound" && argc != 4) || (mode != "art" && mode != "sound")) {
    std::fprintf(stderr,
                 "usage: popcomb-baker art <art folder> <out folder> [name=file.svg@WIDTHxHEIGHT ...]\n"
                 "       popcomb-baker sound <recipe.sound> <out.wav>\n");
    return 2;
  }
  try {
    if (mode == "art") {
      std::vector<baker::ExtraPicture> extras;
      for (int i = 4; i < argc; ++i) extras.push_back(baker::ParseExtraPicture(argv[i]));
      baker::BakeAtlas(argv[2], argv[3], extras);
    } else {
      const baker::Recipe recipe = baker::ReadRecipe(argv[2]);
      // Synthesise returns mono samples made at kSampleRate; another rate here would change the
      // clip's pitch and speed.
      baker::WriteWav(argv[3], baker::Synthesise(recipe), 1, baker::kSampleRate);
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
