// The static preference calls of game code, forwarded to the store the app set.
#include "engine/prefs/pref_store.h"

namespace rl {
namespace {

// Not owned. Null means no store is set, and calls then go to the fallback.
PrefStore* g_store = nullptr;

// Built at the first call that needs it and kept until the process ends. Values written here are
// not passed on when a store is set later, but they are found again after setPrefStore(nullptr).
PrefStore& fallbackStore() {
  static const std::unique_ptr<PrefStore> store = makeMemoryPrefStore();
  return *store;
}

}  // namespace

void setPrefStore(PrefStore* store) { g_store = store; }

PrefStore& activePrefStore() { return g_store ? *g_store : fallbackStore(); }

namespace {
// Looks the store up anew on each call, so a change made by setPrefStore counts from the next
// preference call on.
PrefStore& store() { return activePrefStore(); }
}  // namespace

int Prefs::getInt(const std::string& key) { return store().getInt(key); }
float Prefs::getFloat(const std::string& key) { return store().getFloat(key); }
std::string Prefs::getString(const std::string& key) { return store().getString(key); }
void Prefs::setInt(const std::string& key, int value) { store().setInt(key, value); }
void Prefs::setFloat(const std::string& key, float value) { store().setFloat(key, value); }
void Prefs::setString(const std::string& key, const std::string& value) {
  store().setString(key, value);
}
bool Prefs::hasKey(const std::string& key) { return store().hasKey(key); }
void Prefs::deleteKey(const std::string& key) { store().deleteKey(key); }
std::optional<std::string> Prefs::bestRun(const std::string& level) { return store().bestRun(level); }
void Prefs::setBestRun(const std::string& level, const std::string& run) { store().setBestRun(level, run); }
void foldPrefJournal() { store().foldJournal(); }

}  // namespace rl
