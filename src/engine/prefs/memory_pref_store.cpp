// The store for unit tests: values live only as long as the object.
#include "engine/prefs/cached_pref_store.h"
#include "engine/prefs/pref_store.h"

namespace rl {
namespace {

class MemoryPrefStore final : public CachedPrefStore {
 public:
  bool persistent() const override { return false; }
  bool savingHeldBack() const override { return false; }

 protected:
  void saveValue(const std::string&, const PrefValue&) override {}
  void saveDelete(const std::string&) override {}
  void saveDeleteAll() override {}
  void saveRun(const std::string&, const std::string&) override {}
};

}  // namespace

std::unique_ptr<PrefStore> makeMemoryPrefStore() { return std::make_unique<MemoryPrefStore>(); }

}  // namespace rl
