// What the settings store costs: reads and writes in memory, and the frame's commit of a whole save record.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/store/store.h"

namespace popcomb {
namespace {

// A data folder that goes with the benchmark.
class BenchFolder {
 public:
  BenchFolder() : _path((std::filesystem::temp_directory_path() / "popcomb-bench-XXXXXX").string()) {
    if (!mkdtemp(_path.data())) std::abort();
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

void ReadAndWriteInMemory(benchmark::State& state) {
  Store::Open("");
  for (int key = 0; key < 100; ++key) Store::SetInt("key" + std::to_string(key), key);
  int sum = 0;
  for (auto _ : state) {
    Store::SetInt("coins", sum);
    sum += Store::GetInt("key50") + Store::GetInt("coins");
  }
  benchmark::DoNotOptimize(sum);
  Store::Close();
}
BENCHMARK(ReadAndWriteInMemory);

// A frame that saves the record several times commits it once.
void CommitASaveRecord(benchmark::State& state) {
  const BenchFolder folder;
  Store::Open(folder.Path());
  const std::string record(static_cast<size_t>(state.range(0)), 'r');
  for (auto _ : state) {
    for (int save = 0; save < 4; ++save) Store::SetString("GameData", record);
    Store::SetInt("opt.Music", 1);
    Store::CommitFrame();
  }
  Store::Close();
}
BENCHMARK(CommitASaveRecord)->Arg(4 * 1024)->Arg(64 * 1024)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace popcomb
