// An on/off switch. Changing its state runs the bound change operations,
// only when the state really changes; a click flips it.
// Scene fields: "rect", "interactable", "isOn", "graphic" (object shown
// while on), "onValueChanged" (list of bindings).
#pragma once

#include <vector>

#include "platform/gui/op_binding.h"
#include "platform/gui/ui_element.h"

namespace rl {

class Toggle : public UIElement {
 public:
  bool isOn() const { return m_isOn; }
  void setIsOn(bool on);
  void addBinding(OpBinding b) { m_onValueChanged.push_back(std::move(b)); }
  void onClick() override;
  void onEnable() override;
  bool clickable() const override { return true; }
  static void reflect(ClassBuilder<Toggle>& c);

 private:
  void showGraphic();
  bool m_isOn = true;
  Ref<GameObject> m_graphic;
  std::vector<OpBinding> m_onValueChanged;
};

}  // namespace rl
