// A list that a settings record holds as a named type of its own (the UI frame's layers, the audio database's
// clips), with the list operations forwarded to a std::vector.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace popcomb::Ombrelix {

// The vector is public, so a derived list can work on it directly, as LayerList does for its own
// Add.
template <class T>
class ReorderableArray {
 public:
  ReorderableArray() = default;
  // Reserves room without adding elements: Count() stays 0.
  explicit ReorderableArray(size_t capacity) { array.reserve(capacity); }

  std::vector<T> array;

  // Checked access: a negative index turns into a huge size_t and throws std::out_of_range, as one
  // past the end does.
  T& operator[](int index) { return array.at(static_cast<size_t>(index)); }
  const T& operator[](int index) const { return array.at(static_cast<size_t>(index)); }
  int Count() const { return static_cast<int>(array.size()); }
  int Length() const { return Count(); }
  bool IsReadOnly() const { return false; }

  // May reallocate, which ends references taken to earlier elements.
  void Add(T item) { array.push_back(std::move(item)); }
  void Clear() { array.clear(); }
  // Needs operator== on T, but only where it is called, so records without one can still be held.
  bool Contains(const T& item) const { return std::find(array.begin(), array.end(), item) != array.end(); }
  int IndexOf(const T& item) const {
    const auto found = std::find(array.begin(), array.end(), item);
    return found == array.end() ? -1 : static_cast<int>(found - array.begin());
  }
  // The index must lie in 0 to Count(); Count() itself appends.
  void Insert(int index, T item) { array.insert(array.begin() + index, std::move(item)); }
  void RemoveAt(int index) { array.erase(array.begin() + index); }
  // Takes out the first equal element; later duplicates stay.
  bool Remove(const T& item) {
    const int index = IndexOf(item);
    if (index < 0) return false;
    RemoveAt(index);
    return true;
  }
  // Overwrites without growing: the target must already hold targetIndex + Count() elements.
  void CopyTo(std::vector<T>& target, int targetIndex) const {
    std::copy(array.begin(), array.end(), target.begin() + targetIndex);
  }
  std::vector<T> Clone() const { return array; }
  std::vector<T> ToArray() const { return array; }
  template <class Sequence>
  void CopyFrom(const Sequence& sequence) {
    // The sequence must not be this list itself, since assign may not read from its own vector.
    array.assign(std::begin(sequence), std::end(sequence));
  }

  auto begin() { return array.begin(); }
  auto end() { return array.end(); }
  auto begin() const { return array.begin(); }
  auto end() const { return array.end(); }
};

}  // namespace popcomb::Ombrelix
