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

// An element without MoveUIBase (or destroyed since) is skipped: the other
// elements of the group still move.
void UIparent::MoveInGUI() {
  for (auto& element : _moveGUI)
    if (element) element->CallStart();
}

void UIparent::MoveOutGUI() {
  for (auto& element : _moveGUI)
    if (element) element->Reverse();
}
