// What a level board starts, in words on the board panel: while the
// player's vehicle is inside the board's trigger volume, the shared caption
// text (tag "BoardCaption") shows this board's caption; leaving the volume,
// or the board being hidden, clears it.
#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/gui.h"
#include "platform/physics.h"

class BoardCaption : public rl::Component {
 public:
  std::string ms_caption;                 // e.g. "LEVEL 3", set in the scene
  rl::Ref<rl::ScreenText> mtext_caption;  // found by tag when enabled

  void onEnable() override;
  void onDisable() override;
  void onTriggerEnter(rl::Collider& other) override;
  void onTriggerExit(rl::Collider& other) override;

  static void reflect(rl::ClassBuilder<BoardCaption>& c);

 private:
  void show(bool shown);
  bool m_showing = false;
};
