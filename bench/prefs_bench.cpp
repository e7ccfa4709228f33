// What one saved preference write costs the frame that makes it (the time until the call
// returns with the change committed), beside a bare SQLite insert with the same journal
// settings; the drive's periodic distance store; a read of the saved store, beside one of the
// in-memory store; the journal fold that writes leave to scene loads and pauses; and the state
// record of a store of many keys.
#include <sqlite3.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench_samples.h"
#include "temp_folder.h"
#include "app/state_record.h"
#include "engine/world.h"
#include "game/register_all.h"
#include "engine/prefs/pref_store.h"
#include "platform/prefs.h"
#include "progression/achievement_handler.h"
#include "state/game_save_data.h"

namespace {

using bench::TempFolder;

constexpr int kWrites = 5000;

std::unique_ptr<rl::PrefStore> savedStore(benchmark::State& state, const TempFolder& folder) {
  std::string problem;
  auto store = rl::openPrefStore(folder.path(), [&](const std::string& line) { problem = line; });
  if (!store->persistent()) {
    state.SkipWithError(("no saved store: " + problem).c_str());
    return nullptr;
  }
  return store;
}

// Writes between two folds, as a stay in a scene makes them between its load and a pause.
constexpr int kWritesPerStay = 1000;

// `write` makes one change that differs from the stored value, as the game's writes do. Every
// stay begins with a fold (untimed: the load pays it), so the first write into a folded journal
// is among those measured.
template <typename Write>
void measureWrites(benchmark::State& state, Write write) {
  TempFolder folder;
  auto store = savedStore(state, folder);
  if (!store) return;
  bench::Samples us("us", 1e6);
  int i = 0;
  for (auto _ : state) {
    if (i % kWritesPerStay == kWritesPerStay - 1) {
      state.PauseTiming();
      store->foldJournal();
      state.ResumeTiming();
    }
    us.timeOnThread([&] { write(*store, ++i); });
  }
  us.report(state);
}

// A diamond picked up: the score float written again.
void BM_DurableFloatWrite(benchmark::State& state) {
  measureWrites(state, [](rl::PrefStore& s, int i) { s.setFloat("z1", static_cast<float>(i)); });
}
BENCHMARK(BM_DurableFloatWrite)->Iterations(kWrites)->Repetitions(bench::kRepetitions);

// Settings and unlock flags spread over many keys.
void BM_DurableIntWriteManyKeys(benchmark::State& state) {
  // The keys are made before timing, so only the store's work is measured.
  std::vector<std::string> keys;
  for (int k = 0; k < 50; ++k) keys.push_back(std::string("c").append(std::to_string(k)));
  measureWrites(state, [&keys](rl::PrefStore& s, int i) { s.setInt(keys[static_cast<size_t>(i % 50)], i); });
}
BENCHMARK(BM_DurableIntWriteManyKeys)->Iterations(kWrites)->Repetitions(bench::kRepetitions);

// Baseline: the same insert straight into SQLite, write-ahead journal, synchronous=NORMAL,
// the lock held, no automatic fold.
void BM_BareSqliteInsert(benchmark::State& state) {
  TempFolder folder;
  sqlite3* db = nullptr;
  if (sqlite3_open((folder.path() + "/bare.db").c_str(), &db) != SQLITE_OK) {
    state.SkipWithError("cannot open a database");
    sqlite3_close(db);
    return;
  }
  sqlite3_exec(db,
               "PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
               "PRAGMA wal_autocheckpoint=0; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, value) VALUES('z1', ?1)", -1, &st, nullptr);
  bench::Samples us("us", 1e6);
  int i = 0;
  for (auto _ : state)
    us.timeOnThread([&] {
      sqlite3_bind_double(st, 1, ++i);
      sqlite3_step(st);
      sqlite3_reset(st);
    });
  us.report(state);
  sqlite3_finalize(st);
  sqlite3_close(db);
}
BENCHMARK(BM_BareSqliteInsert)->Iterations(kWrites)->Repetitions(bench::kRepetitions);

// The stay's distance stored while a vehicle drives at 100 km/h: each iteration is one frame's
// bookkeeping after the drive (a check, and every 0.1 km one saved write). The counters give the
// frames that wrote and what such a frame cost, and the worst frame's own CPU time.
void BM_DrivingDistanceStore(benchmark::State& state) {
  TempFolder folder;
  auto store = rl::openPrefStore(folder.path(), nullptr);
  if (!store->persistent()) {
    state.SkipWithError("no saved store");
    return;
  }
  rl::setPrefStore(store.get());
  game::registerAll();
  {
    rl::World world{rl::WorldConfig{}};
    auto* handler = world.createObject("Achievements")->addComponent<AchievementHandler>();
    const float dt = 1.0f / 60.0f;
    world.step(dt);
    const float metresPerFrame = 100.0f / 3.6f * dt;
    bench::Samples all("frame_us", 1e6), writing("write_us", 1e6);
    int writes = 0;
    for (auto _ : state) {
      const float before = rl::Prefs::getFloat(GameSaveData::prefs_driven);
      all.timeOnThread([&] {
        handler->DistanceDriven(metresPerFrame);
        handler->lateUpdate();
      });
      if (rl::Prefs::getFloat(GameSaveData::prefs_driven) != before) {
        writing.add(all.lastSeconds());
        ++writes;
      }
    }
    all.report(state);
    writing.report(state);
    state.counters["writes"] = writes;
    world.shutdown();
  }
  rl::setPrefStore(nullptr);
}
BENCHMARK(BM_DrivingDistanceStore)->Iterations(60 * 60 * 5)->Repetitions(bench::kRepetitions);

// Reads of the saved store come from its copy in memory, so they should cost what a read of the
// in-memory store (the baseline) does. Reads are timed in batches, a clock read being as slow as
// one of them.
constexpr int kReadsPerSample = 1000;

void measureReads(benchmark::State& state, const rl::PrefStore& store) {
  bench::Samples ns("ns", 1e9, kReadsPerSample);
  for (auto _ : state)
    ns.time([&] {
      for (int k = 0; k < kReadsPerSample; ++k) benchmark::DoNotOptimize(store.getInt("z2"));
    });
  ns.report(state);
}

void BM_CachedRead(benchmark::State& state) {
  TempFolder folder;
  auto store = savedStore(state, folder);
  if (!store) return;
  store->setInt("z2", 4);
  measureReads(state, *store);
}
BENCHMARK(BM_CachedRead)->Repetitions(bench::kRepetitions);

// Baseline: the same read of the in-memory store.
void BM_MemoryStoreRead(benchmark::State& state) {
  auto store = rl::makeMemoryPrefStore();
  store->setInt("z2", 4);
  measureReads(state, *store);
}
BENCHMARK(BM_MemoryStoreRead)->Repetitions(bench::kRepetitions);

// What a scene load or a pause pays: folding the journal of a play session's writes.
void BM_JournalFold(benchmark::State& state) {
  TempFolder folder;
  auto store = savedStore(state, folder);
  if (!store) return;
  bench::Samples ms("ms", 1e3);
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int k = 0; k < 200; ++k) store->setFloat("z1", static_cast<float>(++i));
    state.ResumeTiming();
    ms.time([&] { store->foldJournal(); });
  }
  ms.report(state);
}
BENCHMARK(BM_JournalFold)->Iterations(20)->Repetitions(bench::kRepetitions);

// The state record (--state) of a store of many keys: its time per key stays the same from 10k
// to 100k keys when the record is laid out in one pass.
void BM_StateRecord(benchmark::State& state) {
  const int keys = static_cast<int>(state.range(0));
  auto store = rl::makeMemoryPrefStore();
  for (int k = 0; k < keys; ++k) store->setInt("key" + std::to_string(k), k);
  rl::setPrefStore(store.get());
  {
    rl::World world{rl::WorldConfig{}};
    bench::Samples ms("ms", 1e3), perKey("us_per_key", 1e6, keys);
    for (auto _ : state) {
      const auto a = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(app::finalStateJson(world).size());
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
      ms.add(seconds);
      perKey.add(seconds);
    }
    ms.report(state);
    perKey.report(state);
    world.shutdown();
  }
  rl::setPrefStore(nullptr);
}
BENCHMARK(BM_StateRecord)->Arg(10000)->Arg(100000)->Iterations(5)->Repetitions(bench::kRepetitions);

}  // namespace

int main(int argc, char** argv) { return bench::run(argc, argv); }
