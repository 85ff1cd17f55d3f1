// Damaged copies of a good file, as a phone may leave them: cut short, a value of the wrong kind, numbers too large
// or below zero, lists emptied, or random bytes. Tests read the game's loaders over every copy of a good file; the
// bad-files run starts the whole game on random ones.
//
//   for (const Damaged& damaged : Truncations(text, 40)) ReadLevel(damaged.text);
//   for (const Damaged& damaged : ValueSwaps(text)) ...
#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace popcomb {

struct Damaged {
  // What was done, for the message of a failing case: "cut at 120", "/coins as \"7\"".
  std::string how;
  std::string text;
};

// The text cut short at `count` points spread over it, its first and last byte included.
std::vector<Damaged> Truncations(std::string_view text, int count);

// The JSON text with one value changed at a time, for every value in it: numbers become texts, huge, negative or
// fractional; texts become numbers, empty or very long; flags become numbers; lists become empty, hold a value of
// the wrong kind or become objects; objects become lists or numbers; anything may become null. Throws
// std::runtime_error when the text is no JSON.
std::vector<Damaged> ValueSwaps(std::string_view json);

// Every value of one kind changed at once.
enum class Sweep {
  // Whole numbers to the largest 32-bit one, fractions to 1e30.
  HugeNumbers,
  // Whole numbers and fractions to a billion: far beyond what play reaches, with room left for sums.
  LargeNumbers,
  // Every number to -1.
  NegativeNumbers,
  EmptyLists,
  EmptyTexts,
};
// Throws std::runtime_error when the text is no JSON.
std::string SweepAll(std::string_view json, Sweep sweep);

// `count` random bytes, zero bytes and broken UTF-8 included.
std::string RandomBytes(std::mt19937_64& random, size_t count);

// One damage picked at random: a cut, a few swaps at once, a swap inside a cut text, or random bytes.
Damaged RandomDamage(std::string_view json, std::mt19937_64& random);

}  // namespace popcomb
