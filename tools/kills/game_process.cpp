/*
 * Runs the playtest program as a child and talks to it in lines of JSON: requests go to its
 * standard input, replies come from its standard output, and its standard error goes to a log
 * file. Ask joins Send and ReadLine, so a reply belongs to a request by order alone. The child
 * ends through Finish, which lets it close by itself, or through Kill. Both set _child to -1,
 * which means there is no process left to signal or wait for.
 */
#include "tools/kills/game_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <thread>

#include <fmt/format.h>

// POSIX leaves this declaration to the program.
extern char** environ;

namespace popcomb {

std::vector<std::string> EnvironmentWithoutDisplay() {
  std::vector<std::string> environment;
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view entry(*variable);
    // The "=" is part of the match, so a variable whose name merely begins like one of these
    // stays.
    const bool isDisplay =
        entry.starts_with("DISPLAY=") || entry.starts_with("WAYLAND_DISPLAY=") || entry.starts_with("SDL_VIDEODRIVER=");
    if (!isDisplay) environment.emplace_back(entry);
  }
  return environment;
}

std::string ProgramBeside(const std::string& name) {
  // The link names the running executable, so the result does not depend on the working directory.
  // It needs Linux's /proc.
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

GameProcess::GameProcess(const std::vector<std::string>& arguments, const std::string& logFile) {
  const std::string path = ProgramBeside("popcomb-playtest");
  std::vector<std::string> argumentTexts{path};
  argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
  // These pointers lead into the strings of argumentTexts, which must stay unchanged until the
  // exec. Both lists are built before the fork, because allocating memory in the child may
  // deadlock, and both end in the null that execve requires.
  std::vector<char*> argv;
  for (std::string& argument : argumentTexts) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<std::string> environment = EnvironmentWithoutDisplay();
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);

  int toChild[2];
  int fromChild[2];
  // Close-on-exec keeps these ends out of other children; one that held a copy would delay the end
  // of input or output. The copies made by dup2 do not carry the flag.
  if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) {
    throw std::runtime_error(fmt::format("Cannot make pipes: {}", std::strerror(errno)));
  }
  const int log = open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  _child = fork();
  if (_child == 0) {
    // Only calls that are safe between fork and exec.
    dup2(toChild[0], STDIN_FILENO);
    dup2(fromChild[1], STDOUT_FILENO);
    // Without a log file the child keeps this process's standard error.
    if (log >= 0) dup2(log, STDERR_FILENO);
    execve(argv[0], argv.data(), envp.data());
    // Reached only when execve fails. _exit skips the exit handlers and stream buffers inherited
    // from the parent.
    _exit(127);
  }
  // If the parent kept the child's writing end open, read would never report the end of the
  // output.
  close(toChild[0]);
  close(fromChild[1]);
  if (log >= 0) close(log);
  if (_child < 0) {
    close(toChild[1]);
    close(fromChild[0]);
    throw std::runtime_error(fmt::format("Cannot start {}: {}", path, std::strerror(errno)));
  }
  _input = toChild[1];
  _output = fromChild[0];
}

GameProcess::~GameProcess() {
  Kill();
  if (_output >= 0) close(_output);
}

void GameProcess::Send(const Json::Value& request) {
  const std::string line = Json::Dump(request) + "\n";
  size_t written = 0;
  // write may take only part of the line, so the loop goes on from the first byte not yet taken.
  while (written < line.size()) {
    const ssize_t wrote = write(_input, line.data() + written, line.size() - written);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) throw GameGone(fmt::format("The game took no more input at {}", line));
    written += static_cast<size_t>(wrote);
  }
}

// Gives nothing both when the time is up and when the output ends. Bytes after the newline wait in
// _buffered for the next call.
std::optional<std::string> GameProcess::ReadLine(std::chrono::milliseconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  for (;;) {
    if (const size_t end = _buffered.find('\n'); end != std::string::npos) {
      std::string line = _buffered.substr(0, end);
      _buffered.erase(0, end + 1);
      return line;
    }
    // Counted anew from one fixed deadline, so output that trickles in does not extend the
    // patience.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    pollfd ready{.fd = _output, .events = POLLIN, .revents = 0};
    const int polled = poll(&ready, 1, static_cast<int>(left.count()));
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) return std::nullopt;
    char chunk[65536];
    const ssize_t got = read(_output, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return std::nullopt;
    _buffered.append(chunk, static_cast<size_t>(got));
  }
}

Json::Value GameProcess::Ask(const Json::Value& request, std::chrono::milliseconds patience) {
  if (_child < 0) throw GameGone("The game is not running");
  Send(request);
  const auto asked = std::chrono::steady_clock::now();
  const std::optional<std::string> line = ReadLine(patience);
  if (!line && std::chrono::steady_clock::now() - asked < patience) {
    throw GameGone(fmt::format("The game ended while it was asked {}", Json::Dump(request)));
  }
  if (!line) {
    throw GameGone(fmt::format("The game gave no answer to {} within {} s", Json::Dump(request),
                               std::chrono::duration_cast<std::chrono::seconds>(patience).count()));
  }
  return Json::Parse(*line, "the game's reply");
}

// The reply is not read; `after` sets how far into the request the game is killed.
void GameProcess::SendAndKill(const Json::Value& request, std::chrono::microseconds after) {
  Send(request);
  std::this_thread::sleep_for(after);
  Kill();
}

// The game sees the end of its input. The -1 makes a second call harmless and a later Send fail.
void GameProcess::CloseInput() {
  if (_input >= 0) close(_input);
  _input = -1;
}

void GameProcess::Kill() {
  CloseInput();
  if (_child < 0) return;
  kill(_child, SIGKILL);
  int status = 0;
  // Collects the killed child, which would otherwise remain as a zombie.
  waitpid(_child, &status, 0);
  _child = -1;
}

// Gives the exit code only for a normal exit. A game already ended, killed by a signal or still
// running at the deadline gives nothing, and in the last case it is killed here.
std::optional<int> GameProcess::Finish(std::chrono::milliseconds patience) {
  CloseInput();
  if (_child < 0) return std::nullopt;
  const auto deadline = std::chrono::steady_clock::now() + patience;
  int status = 0;
  // With WNOHANG, waitpid returns 0 while the child runs, so this looks every 5 ms.
  while (waitpid(_child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      Kill();
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // The child is already collected and its process id may be reused, so the destructor's Kill must
  // not signal it.
  _child = -1;
  if (!WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}

}  // namespace popcomb
