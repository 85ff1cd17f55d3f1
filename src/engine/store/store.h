// The settings store: the player's small values (options, counters, the save record's text) by key.
//
//   Store::SetInt("opt.Music", 0);
//   if (Store::GetInt("firstRun") == 0) ...
//
// Reads and writes touch only memory. Everything written in a frame is committed together at the frame's end, so a
// purchase that writes coins and the item is stored whole or not at all. A commit that fails stays pending and is
// tried again at the next frame's end; AfterCommit runs only once the writes before it are committed, so that a
// game killed at any moment after that keeps them, and BeforeCommit lets a writer that gathers a frame's changes
// put them in at the last moment. A frame does not wait for the disk itself: a power cut may take back the last
// few frames (whole), but nothing from before the last suspension or close.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace popcomb::Store {

// An integer, a float or a text.
using Value = std::variant<int, float, std::string>;

struct Entry {
  std::string key;
  Value value;
};

// A value of another kind than the one asked for reads as the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

// Every key with its value, in key order.
std::vector<Entry> All();

// Runs `action` once everything written so far is committed: at the end of this frame, or later when the disk
// refused. It does not run when its owner is gone by then.
void AfterCommit(Owner owner, Action action);
// Runs `action` once, just before the next commit writes: at the end of this frame, on suspension or on close.
// What it writes is part of that commit. For writers that gather a frame's changes into one value.
void BeforeCommit(Owner owner, Action action);
// Whether writes wait for a commit.
bool HasPending();

// For the frame loop. Open throws LaunchError when the folder cannot be written or another game holds it;
// an empty folder keeps the store in memory.
void Open(const std::string& folder);
// Commits and lets the folder go.
void Close();
// Last in the frame. Returns whether nothing is left pending.
bool CommitFrame();
// On suspension: commits the frame and waits until everything committed is on the disk.
bool CommitToDisk();

}  // namespace popcomb::Store
