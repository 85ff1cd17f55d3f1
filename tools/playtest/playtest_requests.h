// The playtest driver's language: one JSON request a line in, one JSON reply a line out. A reply holds "ok": true
// and the request's answers, or "ok": false and an "error" that says what was wrong; either way the game goes on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/store/store.h"
#include "levels/level_lists.h"
#include "tools/playtest/playtest_driver.h"

namespace popcomb {

// Answers one line of input, which need not be valid JSON.
std::string AnswerRequest(PlaytestDriver& driver, std::string_view line);

// Reads a JSON object of settings-store keys with numbers or texts. Throws LaunchError naming the file, and the
// key when a value is of another kind.
std::vector<Store::Entry> ReadStoreFile(const std::string& path);

// Reads a JSON array of level records, read as the game reads its level files: a record that the game would refuse
// is named in the log with the reason and stays in the list as a missing record. Throws LaunchError naming the
// file when it cannot be read or holds no array.
LevelList ReadLevelsFile(const std::string& path);

}  // namespace popcomb
