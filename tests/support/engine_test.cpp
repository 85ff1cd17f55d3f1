/*
 * Gathers log lines as they arrive, keeps a scratch folder for the length of a test and moves the
 * engine forward in fixed frames of 1/60 s.
 */
#include "tests/support/engine_test.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace popcomb {

ErrorTrap::ErrorTrap()
    : _listener([this](Log::Level level, std::string_view line) {
        _lines.emplace_back(line);
        if (level == Log::Level::Error) _errors.emplace_back(line);
      }) {
  Log::SetPrintedLevel(std::getenv("POPCOMB_TEST_LOG") ? Log::Level::Info : Log::Level::Error);
}

ErrorTrap::~ErrorTrap() {
  for (const std::string& error : _errors) ADD_FAILURE() << "Unexpected error: " << error;
}

// Leaves the list empty, so the destructor reports only errors logged after the last call.
std::vector<std::string> ErrorTrap::TakeErrors() { return std::exchange(_errors, {}); }

int ErrorTrap::CountLines(std::string_view text) const {
  return static_cast<int>(std::count_if(_lines.begin(), _lines.end(),
                                        [text](const std::string& line) { return line.find(text) != line.npos; }));
}

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "popcomb-XXXXXX") {
  // mkdtemp replaces the six X characters inside _path itself, so _path then names the real
  // folder.
  if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot make " + _path);
}

TempFolder::~TempFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

std::string TempFolder::Write(const std::string& name, std::string_view text) const {
  std::string path = _path + "/" + name;
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

void EngineTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine->Step(1.0 / 60);
}

// Rounds to whole frames: 0.5 s is 30 frames, 0.02 s is 1.2 and so one.
void EngineTest::StepSeconds(double seconds) { Step(RoundToInt(seconds * 60)); }

void EngineTest::Restart(const EngineOptions& options) {
  engine.reset();
  engine.emplace(options);
}

}  // namespace popcomb
