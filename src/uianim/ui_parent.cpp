#include "uianim/ui_parent.h"

#include <string>


void UIparent::reflect(rl::ClassBuilder<UIparent>& c) {
  c.field("_moveGUI", &UIparent::_moveGUI)
      .op("MoveInGUI", &UIparent::MoveInGUI)
      .op("MoveOutGUI", &UIparent::MoveOutGUI);
}

void UIparent::onEnable() {
  _moveGUI.clear();
  for (rl::Transform* child : transform().children()) {
    MoveUIBase* element = child->gameObject().getComponent<MoveUIBase>();
    if (!element) rl::Debug::logError(*this, "child '" + child->gameObject().name() + "' has no MoveUIBase");
    _moveGUI.emplace_back(element);
  }
  MoveOutGUI();
}

// A group operation ends at the first empty entry (a child without
// MoveUIBase, or one destroyed since): the elements before it have started,
// the later ones do not move. Every child needs its MoveUIBase.
void UIparent::MoveInGUI() {
  for (auto& element : _moveGUI) {
    if (!element) return;
    element->CallStart();
  }
}

void UIparent::MoveOutGUI() {
  for (auto& element : _moveGUI) {
    if (!element) return;
    element->Reverse();
  }
}
