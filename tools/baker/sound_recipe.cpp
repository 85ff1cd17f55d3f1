/*
 * Turns recipe text into a Recipe in one pass over its lines, carrying two pieces of state from
 * line to line: the current scale and the voice started last. Notes become frequencies in Hz as
 * they are read, so a `scale` line affects only the `notes` lines below it, and a voice's settings
 * must follow its `voice` line. Helpers throw plain messages, and ParseRecipe puts the recipe's
 * name and the line number in front.
 */
#include "tools/baker/sound_recipe.h"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace baker {
namespace {

// Semitones above the root for one octave; the list's size is how many degrees Degree counts
// before it moves up an octave.
const std::map<std::string, std::vector<int>>& Modes() {
  static const std::map<std::string, std::vector<int>> modes = {
      {"major", {0, 2, 4, 5, 7, 9, 11}},
      {"minor", {0, 2, 3, 5, 7, 8, 10}},
      {"major pentatonic", {0, 2, 4, 7, 9}},
      {"minor pentatonic", {0, 3, 5, 7, 10}},
  };
  return modes;
}

// Equal temperament around note 69 at 440 Hz: 60 gives 440 * 2^(-9/12), about 261.6 Hz.
double Frequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

struct Scale {
  int root = 60;
  std::vector<int> intervals = {0, 2, 4, 7, 9};

  int Degree(int degree) const {
    const int count = static_cast<int>(intervals.size());
    const int index = degree - 1;
    // Rounds down for degrees below 1 too, where plain division would round towards zero and leave
    // a negative index. With root 60 and the default five intervals, degree 6 is index 5, octave
    // 1, note 72; degree 0 is index -1, octave -1, interval 9, note 57.
    const int octave = index >= 0 ? index / count : -((-index + count - 1) / count);
    return root + 12 * octave + intervals[static_cast<size_t>(index - octave * count)];
  }
};

double Number(std::istringstream& words, const std::string& what) {
  double value = 0;
  if (!(words >> value)) throw std::runtime_error("expected a number for " + what);
  return value;
}

Waveform WaveformNamed(const std::string& name) {
  if (name == "sine") return Waveform::Sine;
  if (name == "triangle") return Waveform::Triangle;
  if (name == "square") return Waveform::Square;
  if (name == "saw") return Waveform::Saw;
  if (name == "noise") return Waveform::Noise;
  throw std::runtime_error("unknown waveform '" + name + "' (sine, triangle, square, saw, noise)");
}

Note ParseNote(const std::string& token, const Scale& scale) {
  Note note;
  std::string pitches = token;
  const size_t colon = token.find(':');
  if (colon != std::string::npos) {
    pitches = token.substr(0, colon);
    note.steps = std::stoi(token.substr(colon + 1));
    if (note.steps < 1) throw std::runtime_error("a note lasts at least one step: " + token);
  }
  // A rest keeps its step count and has no frequencies, so `_:2` is two steps of silence.
  if (pitches == "_") return note;
  std::istringstream parts(pitches);
  std::string part;
  while (std::getline(parts, part, '+')) {
    // Note names start with a capital letter, so a digit or a minus marks a degree. An empty part,
    // as in `5++8`, goes to NoteNumber, which throws.
    const bool isDegree = !part.empty() && (std::isdigit(static_cast<unsigned char>(part[0])) || part[0] == '-');
    note.frequencies.push_back(Frequency(isDegree ? scale.Degree(std::stoi(part)) : NoteNumber(part)));
  }
  return note;
}

}  // namespace

int NoteNumber(const std::string& name) {
  static const std::map<char, int> letters = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
  if (name.empty() || !letters.contains(name[0])) throw std::runtime_error("not a note: '" + name + "'");
  int semitone = letters.at(name[0]);
  size_t at = 1;
  while (at < name.size() && (name[at] == '#' || name[at] == 'b')) semitone += name[at++] == '#' ? 1 : -1;
  if (at >= name.size()) throw std::runtime_error("a note needs its octave: '" + name + "'");
  size_t used = 0;
  const int octave = std::stoi(name.substr(at), &used);
  // stoi stops at the first character it cannot use, so trailing text such as in `C4x` is caught
  // here.
  if (at + used != name.size()) throw std::runtime_error("not a note: '" + name + "'");
  // Accidentals may carry a note over an octave's edge: Bb3 is 12 * 4 + 10 = 58, and Cb4 is 12 * 5
  // - 1 = 59, the same as B3.
  return 12 * (octave + 1) + semitone;
}

Recipe ParseRecipe(const std::string& name, const std::string& text) {
  Recipe recipe;
  recipe.name = name;
  Scale scale;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    const size_t hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::string key;
    if (!(words >> key)) continue;
    try {
      // Looked up afresh for each line, because adding a voice may move the others in memory.
      Voice* voice = recipe.voices.empty() ? nullptr : &recipe.voices.back();
      auto needVoice = [&voice, &key] {
        if (!voice) throw std::runtime_error("'" + key + "' belongs to a voice; start one with 'voice'");
        return voice;
      };
      if (key == "scale") {
        std::string root;
        words >> root;
        scale.root = NoteNumber(root);
        std::string mode;
        std::string word;
        while (words >> word) mode += (mode.empty() ? "" : " ") + word;
        // The words are joined by single spaces to match the two-word keys however the line is
        // spaced.
        if (!Modes().contains(mode)) throw std::runtime_error("unknown scale '" + mode + "'");
        scale.intervals = Modes().at(mode);
      } else if (key == "length") {
        recipe.length = Number(words, key);
      } else if (key == "loop") {
        recipe.isLooping = true;
      } else if (key == "peak") {
        recipe.peak = Number(words, key);
      } else if (key == "reverb") {
        recipe.reverbMix = Number(words, key);
        recipe.reverbRoom = Number(words, key);
      } else if (key == "echo") {
        recipe.echoDelay = Number(words, key);
        recipe.echoFeedback = Number(words, key);
        recipe.echoMix = Number(words, key);
      } else if (key == "voice") {
        std::string waveform;
        words >> waveform;
        recipe.voices.push_back({});
        recipe.voices.back().waveform = WaveformNamed(waveform);
      } else if (key == "notes") {
        std::string token;
        while (words >> token) needVoice()->notes.push_back(ParseNote(token, scale));
      } else if (key == "step") {
        needVoice()->step = Number(words, key);
      } else if (key == "start") {
        needVoice()->start = Number(words, key);
      } else if (key == "hold") {
        needVoice()->hold = Number(words, key);
      } else if (key == "envelope") {
        Voice* v = needVoice();
        v->attack = Number(words, key);
        v->decay = Number(words, key);
        v->sustain = Number(words, key);
        v->release = Number(words, key);
      } else if (key == "gain") {
        needVoice()->gain = Number(words, key);
      } else if (key == "lowpass") {
        needVoice()->lowpass = Number(words, key);
      } else if (key == "slide") {
        needVoice()->slide = Number(words, key);
      } else if (key == "detune") {
        needVoice()->detune = Number(words, key);
      } else if (key == "repeat") {
        needVoice()->repeat = static_cast<int>(Number(words, key));
      } else {
        throw std::runtime_error("unknown word '" + key + "'");
      }
    } catch (const std::exception& error) {
      // Also catches what std::stoi throws, so a malformed number in a note is reported with its
      // line as well.
      throw std::runtime_error(name + ":" + std::to_string(number) + ": " + error.what());
    }
  }
  if (recipe.voices.empty()) throw std::runtime_error(name + ": a recipe needs at least one voice");
  // Synthesise folds a loop's sound around this length, so it cannot fall back on how long the
  // voices ring.
  if (recipe.isLooping && recipe.length <= 0) throw std::runtime_error(name + ": a loop needs its length");
  return recipe;
}

Recipe ReadRecipe(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("Cannot read " + path);
  std::stringstream text;
  text << file.rdbuf();
  return ParseRecipe(path, text.str());
}

}  // namespace baker
