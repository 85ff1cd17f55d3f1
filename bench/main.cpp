// popcomb-bench: first the table of the game against its floor, then the engine's benchmarks (which take the
// benchmark library's options; --table-only stops after the table). It counts the process's allocations for the
// aiming row (tools/counting_new).
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/targets.h"
#include "tools/counting_new/counting_new.h"

int main(int argc, char** argv) {
  bool isTableOnly = false;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--table-only") == 0) {
      isTableOnly = true;
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  popcomb::PrintTargets([] { return popcomb::CountedAllocations(); });
  if (isTableOnly) return 0;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
