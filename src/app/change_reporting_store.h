// A preference store that forwards to the one the game opened and reports each change once it
// has returned: whether it is progress a player would miss (a diamond, a win, an unlock, a
// setting, a best run) or only the distance driven, which is written every few hundred metres and may wait
// for the next save. The browser build carries each report to IndexedDB.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/pref_store.h"
#include "platform/prefs.h"

namespace app {

enum class StoreChange { progress, distance };

class ChangeReportingStore final : public rl::PrefStore {
 public:
  using Report = std::function<void(StoreChange)>;
  // `heldBack`, when given, tells whether whoever keeps the store's file (the browser's page)
  // cannot save it right now: changes then wait there, as they do in a store that holds them back.
  ChangeReportingStore(std::unique_ptr<rl::PrefStore> inner, Report report, std::function<bool()> heldBack = {})
      : m_inner(std::move(inner)), m_report(std::move(report)), m_heldBack(std::move(heldBack)) {}

  int getInt(const std::string& key) const override { return m_inner->getInt(key); }
  float getFloat(const std::string& key) const override { return m_inner->getFloat(key); }
  std::string getString(const std::string& key) const override { return m_inner->getString(key); }

  void setInt(const std::string& key, int value) override;
  void setFloat(const std::string& key, float value) override;
  void setString(const std::string& key, const std::string& value) override;

  bool hasKey(const std::string& key) const override { return m_inner->hasKey(key); }
  void deleteKey(const std::string& key) override;
  void deleteAll() override;

  std::vector<std::string> keys() const override { return m_inner->keys(); }
  std::optional<rl::PrefValue> value(const std::string& key) const override { return m_inner->value(key); }

  std::optional<std::string> bestRun(const std::string& level) const override { return m_inner->bestRun(level); }
  void setBestRun(const std::string& level, const std::string& run) override;
  std::vector<std::string> bestRunLevels() const override { return m_inner->bestRunLevels(); }

  bool persistent() const override { return m_inner->persistent(); }
  bool savingHeldBack() const override { return m_inner->savingHeldBack() || (m_heldBack && m_heldBack()); }
  // Folding rewrites the file but changes no value: it waits like the distance.
  void foldJournal() override;

 private:
  void changed(const std::string& key);
  void report(StoreChange change);

  std::unique_ptr<rl::PrefStore> m_inner;
  Report m_report;
  std::function<bool()> m_heldBack;
};

}  // namespace app
