/*
 * Forwards each write to the inner store and reports it once that call has returned, so a write
 * that throws is never reported. The set calls pick the kind of change from the key; the other
 * calls have a fixed kind.
 */
#include "app/change_reporting_store.h"

#include "state/game_save_data.h"

namespace app {

void ChangeReportingStore::report(StoreChange change) {
  // An empty callback is allowed: the store then only forwards.
  if (m_report) m_report(change);
}

void ChangeReportingStore::changed(const std::string& key) {
  report(key == GameSaveData::prefs_driven ? StoreChange::distance : StoreChange::progress);
}

void ChangeReportingStore::setInt(const std::string& key, int value) {
  m_inner->setInt(key, value);
  changed(key);
}

void ChangeReportingStore::setFloat(const std::string& key, float value) {
  m_inner->setFloat(key, value);
  changed(key);
}

void ChangeReportingStore::setString(const std::string& key, const std::string& value) {
  m_inner->setString(key, value);
  changed(key);
}

void ChangeReportingStore::deleteKey(const std::string& key) {
  m_inner->deleteKey(key);
  // The key is not looked at here, so even deleting the distance key is reported as progress.
  report(StoreChange::progress);
}

void ChangeReportingStore::deleteAll() {
  m_inner->deleteAll();
  report(StoreChange::progress);
}

void ChangeReportingStore::setBestRun(const std::string& level, const std::string& run) {
  m_inner->setBestRun(level, run);
  report(StoreChange::progress);
}

void ChangeReportingStore::foldJournal() {
  m_inner->foldJournal();
  report(StoreChange::distance);
}

}  // namespace app
