// A button of the button-based screens: a click runs its bound operations.
// Scene fields: "rect", "interactable", "onClick" (list of bindings),
// "clickOnAnyRelease" (a finger lifted over it clicks it wherever it went
// down, as the screen-texture dispatcher counts ended touches: for a button
// that must answer the same touches as a dispatcher button under it),
// "hitArea" (draws nothing: a click area over a picture drawn by something
// else, which a button without a picture of its own would cover with a
// plain panel).
#pragma once

#include <vector>

#include "platform/gui/op_binding.h"
#include "platform/gui/ui_element.h"

namespace rl {

class Button : public UIElement {
 public:
  // Runs the bindings as a click does; nothing while not interactable.
  void click();
  const std::vector<OpBinding>& onClickBindings() const { return m_onClick; }
  void addBinding(OpBinding b) { m_onClick.push_back(std::move(b)); }
  void onClick() override { click(); }
  bool clickable() const override { return true; }
  bool clicksOnAnyRelease() const override { return m_clickOnAnyRelease; }
  bool hitArea() const { return m_hitArea; }
  static void reflect(ClassBuilder<Button>& c);

 private:
  std::vector<OpBinding> m_onClick;
  bool m_clickOnAnyRelease = false;
  bool m_hitArea = false;
};

}  // namespace rl
