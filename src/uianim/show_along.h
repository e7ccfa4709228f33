// Shows a list of objects while its own object is shown and hides them when
// it is hidden: screen items that belong to a moment of a screen (a text
// beside a turntable) without riding on that moment's object, whose motion
// they must not share.
#pragma once

#include <vector>

#include "platform/engine.h"

class ShowAlong : public rl::Component {
 public:
  std::vector<rl::Ref<rl::GameObject>> _objects;

  void onEnable() override;
  void onDisable() override;

  static void reflect(rl::ClassBuilder<ShowAlong>& c);

 private:
  void showAll(bool shown);
};
