// A sound recipe: readable text that the baker turns into a clip.
//
//   # A bubble popping.
//   scale C4 major pentatonic     root and mode; numbers in `notes` are its degrees, 1 the root, 6 an octave up
//   length 24                     seconds; without it the clip ends when the last voice has rung out
//   loop                          the end meets the start: what rings past the end comes back in at the start
//   peak 0.8                      the loudest sample once normalised
//   reverb 0.2 0.7                mix, room size (0 to 1)
//   echo 0.18 0.3 0.25            delay in seconds, feedback, mix
//
//   voice sine                    sine, triangle, square, saw or noise
//     notes 5 8 10:2 _ C5+E5      degrees or names (C5, F#4, Bb3); ":N" lasts N steps; "_" rests; "+" plays together
//     step 0.25                   seconds a step
//     start 0                     seconds
//     hold 0.2                    how long each note is held; by default its steps
//     envelope 0.005 0.1 0.5 0.3  attack, decay, sustain level, release
//     gain 0.5
//     lowpass 3000                Hz
//     slide 7                     semitones up (or down) over each held note
//     detune 8                    cents; adds a second oscillator this far apart
//     repeat 2                    plays the notes this many times over
#pragma once

#include <string>
#include <vector>

namespace baker {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };

struct Note {
  std::vector<double> frequencies;  // Empty for a rest.
  int steps = 1;
};

struct Voice {
  Waveform waveform = Waveform::Sine;
  std::vector<Note> notes;
  double step = 0.25;
  double start = 0;
  double hold = -1;  // Below 0: the note's steps.
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 0.6;
  double release = 0.2;
  double gain = 0.5;
  double lowpass = 0;  // 0: none.
  double slide = 0;
  double detune = 0;
  int repeat = 1;
};

struct Recipe {
  std::string name;
  double length = 0;  // 0: as long as the voices ring.
  bool isLooping = false;
  double peak = 0.8;
  double reverbMix = 0;
  double reverbRoom = 0.5;
  double echoDelay = 0;
  double echoFeedback = 0;
  double echoMix = 0;
  std::vector<Voice> voices;
};

// Throws std::runtime_error naming the file and line of the first fault.
Recipe ReadRecipe(const std::string& path);
Recipe ParseRecipe(const std::string& name, const std::string& text);

// A note name (C4 is middle C, A4 440 Hz) as a MIDI number; throws when it is none.
int NoteNumber(const std::string& name);

}  // namespace baker
