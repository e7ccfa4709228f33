/*
 * Answers every read from maps in memory and passes each real change to a save hook before the
 * maps take it. The preload methods fill the maps without calling those hooks, so loaded data is
 * not written back. Plain values all go through assign(), while best runs have their own map and
 * deleteAll() leaves them alone.
 */
#include "engine/prefs/cached_pref_store.h"
#include "engine/prefs/pref_store.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace rl {
namespace {

// Floats compare by bits, so that -0.0 replaces 0.0 and a repeated NaN is not saved again.
bool sameValue(const PrefValue& a, const PrefValue& b) {
  if (a.index() != b.index()) return false;
  if (const float* f = std::get_if<float>(&a)) {
    // The types already match here, so std::get cannot throw.
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

}  // namespace

int CachedPrefStore::getInt(const std::string& key) const {
  auto it = m_values.find(key);
  if (it == m_values.end()) return 0;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : 0;
}

float CachedPrefStore::getFloat(const std::string& key) const {
  auto it = m_values.find(key);
  if (it == m_values.end()) return 0.0f;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : 0.0f;
}

std::string CachedPrefStore::getString(const std::string& key) const {
  auto it = m_values.find(key);
  if (it == m_values.end()) return {};
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string();
}

void CachedPrefStore::setInt(const std::string& key, int value) { assign(key, PrefValue(value)); }

void CachedPrefStore::setFloat(const std::string& key, float value) {
  assign(key, PrefValue(value));
}

void CachedPrefStore::setString(const std::string& key, const std::string& value) {
  assign(key, PrefValue(value));
}

bool CachedPrefStore::hasKey(const std::string& key) const { return m_values.count(key) != 0; }

// Deleting an absent key returns before the save hook, so it costs no write.
void CachedPrefStore::deleteKey(const std::string& key) {
  auto it = m_values.find(key);
  if (it == m_values.end()) return;
  saveDelete(key);
  m_values.erase(it);
}

void CachedPrefStore::deleteAll() {
  saveDeleteAll();
  m_values.clear();
}

// Sorted, so the result does not depend on the map's own order.
std::vector<std::string> CachedPrefStore::keys() const {
  std::vector<std::string> out;
  out.reserve(m_values.size());
  for (const auto& entry : m_values) out.push_back(entry.first);
  std::sort(out.begin(), out.end());
  return out;
}

std::optional<PrefValue> CachedPrefStore::value(const std::string& key) const {
  auto it = m_values.find(key);
  if (it == m_values.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> CachedPrefStore::bestRun(const std::string& level) const {
  auto it = m_runs.find(level);
  if (it == m_runs.end()) return std::nullopt;
  return it->second;
}

void CachedPrefStore::setBestRun(const std::string& level, const std::string& run) {
  auto it = m_runs.find(level);
  // The same bytes again are not saved. Nothing here judges whether a run is better; the caller
  // decides that, and a different run replaces the old one.
  if (it != m_runs.end() && it->second == run) return;
  saveRun(level, run);
  m_runs[level] = run;
}

std::vector<std::string> CachedPrefStore::bestRunLevels() const {
  std::vector<std::string> out;
  for (const auto& entry : m_runs) out.push_back(entry.first);
  return out;
}

void CachedPrefStore::preloadRun(std::string level, std::string run) { m_runs[std::move(level)] = std::move(run); }

// A key loaded twice keeps the later value.
void CachedPrefStore::preload(std::string key, PrefValue value) {
  m_values.insert_or_assign(std::move(key), std::move(value));
}

void CachedPrefStore::assign(const std::string& key, PrefValue value) {
  auto it = m_values.find(key);
  // Settings write the value they just read; an unchanged value costs no disk write.
  if (it != m_values.end() && sameValue(it->second, value)) return;
  // The iterator found above is used again after this call, so saveValue must not change m_values.
  // It also has to come before the moves below, which empty the value.
  saveValue(key, value);
  if (it != m_values.end()) {
    // Replaces the whole variant, so a key may change type: setString on a key that held an int
    // makes getInt return 0 from then on.
    it->second = std::move(value);
  } else {
    m_values.emplace(key, std::move(value));
  }
}

}  // namespace rl
