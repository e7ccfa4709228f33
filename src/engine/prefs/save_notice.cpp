/*
 * Shows a single notice the first time a GUI pass finds changes still waiting to be saved.
 */
#include "engine/prefs/save_notice.h"

#include "engine/gui/gui_service.h"
#include "engine/prefs/pref_store.h"
#include "platform/prefs.h"

namespace rl {

void SaveNoticeService::beforeGUI() {
  if (m_told || !rl::activePrefStore().savingHeldBack()) return;
  m_told = true;
  if (auto* gui = m_world.service<GuiService>()) gui->showNotice(kText, kSeconds);
}

}  // namespace rl
