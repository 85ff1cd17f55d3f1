// popcomb-level-report: plays every record of every list under content/levels with the bot over several seeds,
// at its full moves and at the moves a long win streak leaves, and writes the win rates (win_rates.md) and a
// contact sheet of all grids (contact_sheet.png) into the output folder. With --measure 1 it also writes the
// bot's average moves used and moves left on a win back into each level file.
//
//   build/release/popcomb-level-report --seeds 3 --jobs 3 --out build/level-report
//   build/release/popcomb-level-report --list LV5 --records 8,12,15 --measure 1
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/png.h"
#include "engine/core/log.h"
#include "engine/core/paths.h"
#include "engine/options/options.h"
#include "tools/level_report/contact_sheet.h"
#include "tools/level_report/level_trial.h"

namespace popcomb {
namespace {

// Indexes from 0 into the shipped lists and a list's records. Workers write them to their part
// files, and they mean the same in the parent because the lists are loaded before the fork.
struct Task {
  size_t list = 0;
  size_t record = 0;
};

// Sums over the seeds of one record. The shots and moves left count only wins at full moves, so
// winsAtShots is the divisor for both averages.
struct Tally {
  int winsAtShots = 0;
  int winsAtStreak = 0;
  int shotsOnWins = 0;
  int leftOnWins = 0;
  // How each play at full moves ended, in seed order.
  std::string ends;
};

// Plays seeds 1 to `seeds`, the same for every record, so that records and repeated runs compare
// on equal terms.
Tally PlayRecord(const LevelInfo& record, int seeds) {
  Tally tally;
  const int streakMoves = StreakMoves(record);
  const auto full = std::make_shared<LevelInfo>(record);
  const std::shared_ptr<LevelInfo> cut = WithMoves(record, streakMoves);
  for (int seed = 1; seed <= seeds; ++seed) {
    const TrialOutcome atShots = PlayTrial(full, static_cast<uint64_t>(seed));
    tally.ends += (tally.ends.empty() ? "" : " ") + atShots.result;
    if (atShots.result == "won") {
      ++tally.winsAtShots;
      tally.shotsOnWins += atShots.shots;
      tally.leftOnWins += atShots.movesLeft;
    }
    // The same game with fewer moves: a win that used no more than the cut leaves is a win there too.
    const bool isSame = streakMoves >= record.shotsCount;
    // With 30 shots and 24 on a streak, a win in 22 counts for both without a second game. A win
    // in 27, or a loss, is played again on the cut record, since the bot may fare differently
    // there. When the streak takes nothing away, the first result stands for both.
    const bool wonAtStreak = isSame ? atShots.result == "won"
                                    : (atShots.result == "won" && atShots.shots <= streakMoves) ||
                                          PlayTrial(cut, static_cast<uint64_t>(seed)).result == "won";
    if (wonAtStreak) ++tally.winsAtStreak;
  }
  return tally;
}

// The level numbers of a comma list ("8,12,15"); empty for every record.
std::set<size_t> RecordNumbers(const std::string& text) {
  // A set drops repeats, and empty items as in "8,,12" are skipped. An item that is no number
  // makes stoi throw, which ends the run in main like the error below.
  std::set<size_t> numbers;
  std::istringstream items(text);
  std::string item;
  while (std::getline(items, item, ',')) {
    if (item.empty()) continue;
    const int number = std::stoi(item);
    if (number < 1) throw std::invalid_argument("--records counts levels from 1, not " + item);
    numbers.insert(static_cast<size_t>(number));
  }
  return numbers;
}

// Worker and parent both build the name here, so the parent finds what each job wrote.
std::string PartPath(const std::string& out, int job) { return out + "/part-" + std::to_string(job) + ".tsv"; }

// One forked worker: every `jobs`-th task from `job`, a line each.
void RunJob(const std::vector<ShippedList>& lists, const std::vector<Task>& tasks, int job, int jobs, int seeds,
            const std::string& out) {
  std::ofstream part(PartPath(out, job));
  // The stride shares out tasks without any talk between workers: of 3 jobs, job 1 takes tasks 1,
  // 4, 7 and so on.
  for (size_t i = static_cast<size_t>(job); i < tasks.size(); i += static_cast<size_t>(jobs)) {
    const Task& task = tasks[i];
    const std::shared_ptr<LevelInfo>& record = lists[task.list].records[task.record];
    // A missing record writes no line, so it gets no row in the report and is not counted as a
    // failure.
    if (!record) continue;
    const Tally tally = PlayRecord(*record, seeds);
    // Run reads these fields back in this same order. The ends come last because they contain
    // spaces.
    part << task.list << '\t' << task.record << '\t' << tally.winsAtShots << '\t' << tally.winsAtStreak << '\t'
         << tally.shotsOnWins << '\t' << tally.leftOnWins << '\t' << tally.ends << '\n';
    // Flushed after each record, so finished results stay on disk if a later game brings the
    // worker down.
    part.flush();
  }
}

std::string Percent(int wins, int plays) {
  // Adding half the divisor rounds to the nearest whole: 2 wins of 3 give (200 + 1) / 3 = 67, and
  // 1 of 3 gives 33.
  return plays == 0 ? "-" : std::to_string((wins * 100 + plays / 2) / plays) + "%";
}

// Sets a top-level number of a level file in place, keeping its layout; adds it after shotsCount when missing.
void WriteNumber(const std::filesystem::path& file, const std::string& key, int value) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  std::string content = text.str();
  in.close();
  const std::string entry = "\"" + key + "\": " + std::to_string(value);
  std::smatch found;
  const std::regex pattern("\"" + key + "\"\\s*:\\s*-?[0-9]+");
  const size_t tiles = content.find("\"Tiles\"");
  const size_t phases = content.find("\"levelPhases\"");
  // A key found after the tiles or phases begin is not taken for the record's own. A missing
  // marker gives npos, the largest value, so min ignores it.
  const size_t ownEnd = std::min(tiles, phases);
  if (std::regex_search(content, found, pattern) && static_cast<size_t>(found.position(0)) < ownEnd) {
    content.replace(static_cast<size_t>(found.position(0)), static_cast<size_t>(found.length(0)), entry);
  } else {
    const std::regex shots("\"shotsCount\"\\s*:\\s*[0-9]+");
    // Without a shotsCount to follow, or when the file could not be read, nothing is written.
    if (!std::regex_search(content, found, shots)) return;
    // For example, "shotsCount": 30 becomes "shotsCount": 30, "avgMovesUsed": 21.
    content.insert(static_cast<size_t>(found.position(0) + found.length(0)), ", " + entry);
  }
  std::ofstream(file, std::ios::binary) << content;
}

int Run(int argc, const char* const* argv) {
  int seeds = 3;
  int jobs = 3;
  int measure = 0;
  std::string out = "build/level-report";
  std::string onlyList;
  std::string onlyRecords;
  Options commandLine("popcomb-level-report");
  commandLine.Add("--seeds", seeds, "Plays of each record, one seed each");
  commandLine.Add("--jobs", jobs, "Worker processes");
  commandLine.Add("--out", out, "The folder for win_rates.md and contact_sheet.png");
  commandLine.Add("--list", onlyList, "Play only the list of this folder name");
  commandLine.Add("--records", onlyRecords, "Play only these level numbers of the list, a comma list");
  commandLine.Add("--measure", measure, "1 writes the measured averages back into the level files");
  const Options::Outcome outcome = commandLine.Parse(argc, argv);
  if (!outcome.shouldRun) return outcome.Finish();
  // At least one seed and one job: a stride of 0 in RunJob would never end.
  seeds = std::max(1, seeds);
  jobs = std::max(1, jobs);
  std::filesystem::create_directories(out);

  const std::set<size_t> records = RecordNumbers(onlyRecords);
  const std::vector<ShippedList> lists = ShippedLists();
  ContactSheet sheet;
  std::vector<Task> tasks;
  for (size_t l = 0; l < lists.size(); ++l) {
    // Added before the --list filter, so the sheet shows every list even when only one is played.
    sheet.AddSection(lists[l].name, lists[l].records);
    if (!onlyList.empty() && lists[l].name != onlyList) continue;
    for (size_t r = 0; r < lists[l].records.size(); ++r) {
      if (records.empty() || records.contains(r + 1)) tasks.push_back({l, r});
    }
  }
  const RgbaImage picture = sheet.Render();
  WritePng(out + "/contact_sheet.png", picture.size, picture.rgba);

  // Each worker starts its games from scratch, so the engine's singletons are never shared.
  std::vector<pid_t> workers;
  for (int job = 0; job < jobs; ++job) {
    const pid_t pid = fork();
    if (pid == 0) {
      RunJob(lists, tasks, job, jobs, seeds, out);
      // The child must stop here. Going on would have it fork workers of its own and write the
      // report; _Exit also skips the exit handlers and stream buffers inherited from the parent.
      std::_Exit(0);
    }
    if (pid > 0) workers.push_back(pid);
  }
  // The part files are complete only once their workers have ended, so all are awaited before any
  // is read.
  for (const pid_t pid : workers) waitpid(pid, nullptr, 0);

  // Ordered by list and then record, so the report's rows do not depend on which worker played
  // what.
  std::map<std::pair<size_t, size_t>, Tally> tallies;
  for (int job = 0; job < jobs; ++job) {
    std::ifstream part(PartPath(out, job));
    std::string line;
    while (std::getline(part, line)) {
      std::istringstream fields(line);
      size_t list = 0;
      size_t record = 0;
      Tally tally;
      fields >> list >> record >> tally.winsAtShots >> tally.winsAtStreak >> tally.shotsOnWins >> tally.leftOnWins;
      // Skips the tab, then takes the rest of the line, spaces included.
      std::getline(fields >> std::ws, tally.ends);
      tallies[{list, record}] = tally;
    }
    std::filesystem::remove(PartPath(out, job));
  }

  std::ofstream report(out + "/win_rates.md");
  report << "# Win rates\n\nThe bot's plays of every record over " << seeds
         << " seeds, without boosters or revives: at the record's `shotsCount`, and at the moves that dynamic "
            "difficulty leaves on a long win streak.\n\n";
  report << "| list | level | shots | streak moves | won at shots | won at streak | moves used | moves left | ends |\n"
            "|---|---|---|---|---|---|---|---|---|\n";
  int failures = 0;
  for (const auto& [key, tally] : tallies) {
    const LevelInfo& record = *lists[key.first].records[key.second];
    // Moves used round up and moves left round down, so together they make up the grant: wins in
    // 20, 21 and 21 of 30 shots give 62 / 3, up to 21, and 28 / 3, down to 9. Without a win both
    // are 0.
    const int used = tally.winsAtShots ? (tally.shotsOnWins + tally.winsAtShots - 1) / tally.winsAtShots : 0;
    const int left = tally.winsAtShots ? tally.leftOnWins / tally.winsAtShots : 0;
    report << "| " << lists[key.first].name << " | " << key.second + 1 << " | " << record.shotsCount << " | "
           << StreakMoves(record) << " | " << Percent(tally.winsAtShots, seeds) << " | "
           << Percent(tally.winsAtStreak, seeds) << " | " << used << " | " << left << " | " << tally.ends << " |\n";
    if (tally.winsAtShots == 0) ++failures;
    // A record the bot never won has no average, so its file keeps the numbers it had.
    if (measure == 1 && tally.winsAtShots > 0) {
      // Takes the record at index r to come from the file named r + 1. Only the file changes; the
      // loaded records, and the streak moves reported from them, stay as they were played.
      const std::filesystem::path file =
          Paths::Content() + "/levels/" + lists[key.first].name + "/" + std::to_string(key.second + 1) + ".json";
      WriteNumber(file, "avgMovesUsed", used);
      WriteNumber(file, "avgRemainingMovesOnWin", left);
    }
  }
  std::cout << tallies.size() << " records played, " << failures << " never won; see " << out << "/win_rates.md\n";
  // The exit status lets a script tell a list with a record never won at full moves, 1, from a run
  // in which each played record was won, 0.
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace popcomb

int main(int argc, char** argv) {
  try {
    return popcomb::Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "popcomb-level-report: " << error.what() << '\n';
  }
  // Reached only after an exception, so 2 sets a run that broke off apart from one that found
  // unwon levels.
  return 2;
}
