// The preference store behind `Prefs`: its interface, the stores the app can open, and the
// one the game's calls go to. Engine and app only; game code reads and writes through `Prefs`.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/prefs.h"

namespace rl {

// A stored value; its alternative is the type it was written with.
using PrefValue = std::variant<int, float, std::string>;

// Receives one line per problem with the store (the app routes it to the debug log).
using PrefLogFn = std::function<void(const std::string&)>;

// Keys are any byte strings (the empty string included). A key holds one value of one type at a
// time: writing it with another type replaces value and type. Reading a key that is missing, or
// that holds another type, gives 0, 0.0f or "" (getInt of a key written by setFloat reads 0).
// Reads come from memory. Main thread only.
class PrefStore {
 public:
  virtual ~PrefStore() = default;

  virtual int getInt(const std::string& key) const = 0;
  virtual float getFloat(const std::string& key) const = 0;
  virtual std::string getString(const std::string& key) const = 0;

  // A persistent store has saved the change when the call returns.
  virtual void setInt(const std::string& key, int value) = 0;
  virtual void setFloat(const std::string& key, float value) = 0;
  virtual void setString(const std::string& key, const std::string& value) = 0;

  virtual bool hasKey(const std::string& key) const = 0;
  virtual void deleteKey(const std::string& key) = 0;
  virtual void deleteAll() = 0;

  // Every key, in byte order, and the stored value of one (empty when missing); for dumping
  // the store.
  virtual std::vector<std::string> keys() const = 0;
  virtual std::optional<PrefValue> value(const std::string& key) const = 0;

  // The best run of each level: one recorded run (its bytes) per level name, kept in a table of
  // its own beside the values and saved as they are. Empty when the level has none.
  virtual std::optional<std::string> bestRun(const std::string& level) const = 0;
  virtual void setBestRun(const std::string& level, const std::string& run) = 0;
  // The levels that have a best run, in byte order.
  virtual std::vector<std::string> bestRunLevels() const = 0;

  // False while values live only in memory: the in-memory store, or a database that could not
  // be used (already reported through the log).
  virtual bool persistent() const = 0;

  // True while changes the file did not take (a full disk) wait in memory to be saved again:
  // at the next change and at each fold. Reads give them all along.
  virtual bool savingHeldBack() const = 0;

  // Saves again the changes that wait, then folds saved changes from the store's journal into
  // its file. Costs a device flush, so the engine calls it where a frame may take long (a scene
  // load, a pause, the game sent to the background, the quit), never inside a write (but for a
  // backstop past about 40 MB of journal).
  virtual void foldJournal() {}
};

// A store that never touches disk, for tests.
std::unique_ptr<PrefStore> makeMemoryPrefStore();

// The store saved in `folder`/prefs.db; the folder is created when missing. Never fails: a
// damaged file is moved aside and the store starts empty; a file that cannot be used otherwise
// is left as it is and the store keeps values in memory. Each case is one line through `log`.
std::unique_ptr<PrefStore> openPrefStore(const std::string& folder, PrefLogFn log);

// The user's data folder for the game: $XDG_DATA_HOME/ridgeline, else ~/.local/share/ridgeline
// (empty when there is no home folder). Not created here; openPrefStore creates it.
std::string defaultPrefFolder();

// The database file name inside the folder.
inline constexpr const char* kPrefFileName = "prefs.db";

// Where `Prefs` calls go. The store is not owned and must outlive its use; nullptr goes back
// to the in-memory store of the process.
void setPrefStore(PrefStore* store);
PrefStore& activePrefStore();
// Folds the active store's journal (see PrefStore::foldJournal).
void foldPrefJournal();

}  // namespace rl
