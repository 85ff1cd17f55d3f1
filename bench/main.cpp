// popcomb-bench: first the table of the game against its floor, then the engine's benchmarks (which take the
// benchmark library's options; --table-only stops after the table, and each --rows GROUP keeps only that group of
// the table's rows, for profiling one of them). It counts the process's allocations for the
// aiming row (tools/counting_new).
#include <benchmark/benchmark.h>

#include <cstring>
#include <set>
#include <string>

#include "bench/targets.h"
#include "tools/counting_new/counting_new.h"

int main(int argc, char** argv) {
  bool isTableOnly = false;
  std::set<std::string> groups;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--table-only") == 0) {
      isTableOnly = true;
    } else if (std::strcmp(argv[i], "--rows") == 0 && i + 1 < argc) {
      groups.insert(argv[++i]);
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  popcomb::PrintTargets([] { return popcomb::CountedAllocations(); }, groups);
  if (isTableOnly) return 0;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
