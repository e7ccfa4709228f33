// Per-iteration times of a benchmark, reported as median, 99th percentile and
// maximum counters beside Google Benchmark's own mean: the tail is what a
// player feels as a stalled frame. Repetitions show the spread between runs.
#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "app/backends.h"

namespace bench {

class Samples {
 public:
  // `unit` names the counters ("us" gives median_us, p99_us, max_us); a
  // sample of `seconds` counts seconds * perSecond / items of it.
  Samples(std::string unit, double perSecond, double items = 1)
      : m_unit(std::move(unit)), m_scale(perSecond / items) {}

  template <class F>
  void time(F&& f) {
    const auto a = std::chrono::steady_clock::now();
    f();
    const auto b = std::chrono::steady_clock::now();
    add(std::chrono::duration<double>(b - a).count());
  }
  void add(double seconds) { m_values.push_back(seconds * m_scale); }
  // The latest sample, in seconds.
  double lastSeconds() const { return m_values.back() / m_scale; }

  // As time(), also telling apart what stalled a sample: the thread blocking (on the disk, a
  // lock: counted as "blocked") or its core given to another process (counted as "preempted";
  // a virtual machine's host takes it without a count). The sample's own CPU time, in
  // "max_cpu_<unit>", is what the code costs whatever else the machine runs.
  template <class F>
  void timeOnThread(F&& f) {
    const Switches before = Switches::now();
    time(std::forward<F>(f));
    const Switches after = Switches::now();
    m_blocked += after.voluntary > before.voluntary ? 1 : 0;
    m_preempted += after.involuntary > before.involuntary ? 1 : 0;
    m_maxCpu = std::max(m_maxCpu, (after.cpuSeconds - before.cpuSeconds) * m_scale);
    m_switchesCounted = true;
  }

  void report(benchmark::State& state) {
    if (m_values.empty()) return;
    std::sort(m_values.begin(), m_values.end());
    const auto at = [&](double q) { return m_values[static_cast<size_t>(q * double(m_values.size() - 1))]; };
    state.counters["median_" + m_unit] = at(0.5);
    state.counters["p99_" + m_unit] = at(0.99);
    state.counters["max_" + m_unit] = m_values.back();
    if (m_switchesCounted) {
      state.counters["max_cpu_" + m_unit] = m_maxCpu;
      state.counters["blocked"] = m_blocked;
      state.counters["preempted"] = m_preempted;
    }
  }

 private:
  struct Switches {
    long voluntary = 0, involuntary = 0;
    double cpuSeconds = 0;
    static Switches now() {
      rusage u{};
      getrusage(RUSAGE_THREAD, &u);
      timespec cpu{};
      clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
      return {u.ru_nvcsw, u.ru_nivcsw, double(cpu.tv_sec) + double(cpu.tv_nsec) * 1e-9};
    }
  };

  std::string m_unit;
  double m_scale;
  std::vector<double> m_values;
  bool m_switchesCounted = false;
  int m_blocked = 0, m_preempted = 0;
  double m_maxCpu = 0;
};

inline constexpr int kRepetitions = 5;

// The main of every benchmark: the game's backends first, as the program has them.
inline int run(int argc, char** argv) {
  app::installBackends();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
