// Cost of one committed write and of one read on the SQLite store, in a temporary folder of its own.
#include "Engine2D/SqliteKeyValueStore.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

// The store in a fresh temporary folder, removed when the benchmark ends.
class ScratchStore {
public:
    ScratchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "dominoes-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot make a temporary folder for the store benchmark");
        }
        _folder = pattern;
        _store.emplace(_folder / "prefs.sqlite3");
    }
    ~ScratchStore() {
        _store.reset();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    ScratchStore(const ScratchStore&) = delete;
    ScratchStore& operator=(const ScratchStore&) = delete;
    Engine2D::SqliteKeyValueStore& Store() { return *_store; }

private:
    std::filesystem::path _folder;
    std::optional<Engine2D::SqliteKeyValueStore> _store;
};

void BM_SqliteSetInt(benchmark::State& state) {
    ScratchStore scratch;
    std::int32_t chips = 0;
    for (auto _ : state) {
        scratch.Store().SetInt("user_chip", ++chips);
    }
    state.counters["writes/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// Wall time, because the cost of a commit is mostly waiting on the file system.
BENCHMARK(BM_SqliteSetInt)->UseRealTime();

void BM_SqliteGetInt(benchmark::State& state) {
    ScratchStore scratch;
    scratch.Store().SetInt("user_chip", 2500);
    for (auto _ : state) {
        benchmark::DoNotOptimize(scratch.Store().GetInt("user_chip"));
    }
    state.counters["reads/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SqliteGetInt)->UseRealTime();

} // namespace
