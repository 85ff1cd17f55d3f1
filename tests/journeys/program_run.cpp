/*
 * Prepares the arguments, environment and file paths in the parent, then forks, and the child only
 * redirects its three standard streams and execs. The parent polls for the child's end and reads
 * the output files after that, so the lines are complete. Using files rather than pipes means a
 * child that writes a lot cannot block on a full pipe.
 */
#include "tests/journeys/program_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "tools/kills/game_process.h"

namespace popcomb {
namespace {

constexpr auto kLongestRun = std::chrono::seconds(30);

// A last line without a newline still counts, so "a\nb" and "a\nb\n" both give two lines; a file
// that cannot be opened gives none.
std::vector<std::string> LinesOf(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream stream(path);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments, const TempFolder& folder,
                      const std::string& input) {
  const std::string path = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / program).string();
  // These pointers borrow from path and arguments, which must stay unchanged until the exec.
  std::vector<char*> argv{const_cast<char*>(path.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<std::string> environment = EnvironmentWithoutDisplay();
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);

  const std::string inputFile = folder.Write(program + ".in", input);
  const std::string outputFile = folder.Path() + "/" + program + ".out";
  const std::string errorFile = folder.Path() + "/" + program + ".err";
  const pid_t child = fork();
  if (child == 0) {
    // Only calls that are safe between fork and exec.
    const int in = open(inputFile.c_str(), O_RDONLY);
    const int out = open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int errors = open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(errors, STDERR_FILENO);
    execve(argv[0], argv.data(), envp.data());
    // Reached only when execve fails; _exit skips the exit handlers and stdio buffers copied from
    // the parent.
    _exit(127);
  }
  ProgramRun run;
  const auto deadline = std::chrono::steady_clock::now() + kLongestRun;
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      // Reaps the killed child, which would otherwise stay a zombie.
      waitpid(child, &status, 0);
      ADD_FAILURE() << program << " did not stop";
      return run;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // An exit with 3 gives 3, an end by signal gives -1.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.outputLines = LinesOf(outputFile);
  run.errorLines = LinesOf(errorFile);
  return run;
}

}  // namespace popcomb
