// Runs one of the built programs as a child process, the way a player or a script starts it, and collects what it
// wrote and how it ended.
#pragma once

#include <string>
#include <vector>

#include "tests/support/engine_test.h"

namespace popcomb {

struct ProgramRun {
  int exitCode = -1;
  std::vector<std::string> outputLines;
  std::vector<std::string> errorLines;
};

// `program` lies beside the test program. It gets `input` on standard input and no display; its output goes
// through files in `folder`. A program that has not ended after half a minute is killed and fails the test.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments, const TempFolder& folder,
                      const std::string& input = {});

}  // namespace popcomb
