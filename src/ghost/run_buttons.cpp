/*
 * Polls the win page every frame and switches the children only when its state changes. This
 * object itself stays active, because its own update has to bring them back.
 */
#include "ghost/run_buttons.h"

#include "driving/game_manager.h"
#include "driving/level_manager.h"

namespace {

bool winPageUp() {
  const rl::GameObject* page = nullptr;
  if (const LevelManager* stunt = LevelManager::mscript_levelManager.get()) page = stunt->mscript_levelWinUI.get();
  else if (const GameManager* open = GameManager::mstatic_gameManager.get()) page = open->mscript_levelWinUI.get();
  // A page under an inactive parent counts as down.
  return page && page->activeInHierarchy();
}

}  // namespace

void RunButtons::start() { show(false); }

void RunButtons::update() {
  if (winPageUp() != m_shown) show(!m_shown);
}

void RunButtons::show(bool shown) {
  m_shown = shown;
  for (rl::Transform* child : transform().children()) child->gameObject().setActive(shown);
}
