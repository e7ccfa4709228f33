#include "app/change_reporting_store.h"

#include "state/game_save_data.h"

namespace app {

void ChangeReportingStore::changed(const std::string& key) {
  if (m_report) m_report(key == GameSaveData::prefs_driven ? StoreChange::distance : StoreChange::progress);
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
  if (m_report) m_report(StoreChange::progress);
}

void ChangeReportingStore::deleteAll() {
  m_inner->deleteAll();
  if (m_report) m_report(StoreChange::progress);
}

void ChangeReportingStore::foldJournal() {
  m_inner->foldJournal();
  if (m_report) m_report(StoreChange::distance);
}

}  // namespace app
