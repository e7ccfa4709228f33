// A drop-down list. Selecting an entry runs the bound change operations,
// only when the selection really changes; an index past the last entry
// selects the last one, a negative index the first. Its box and chosen
// entry are drawn with its alpha, so a panel's fade takes the list along.
// Scene fields: "rect", "interactable", "options" (texts), "value",
// "fontSize" (design pixels of the chosen entry; 0 for the default size,
// shrunk to stay in the box), "onValueChanged" (list of bindings).
#pragma once

#include <string>
#include <vector>

#include "platform/fadable.h"
#include "platform/gui/op_binding.h"
#include "platform/gui/ui_element.h"

namespace rl {

class Dropdown : public UIElement, public Fadable {
 public:
  int value() const { return m_value; }
  void setValue(int index);
  const std::vector<std::string>& options() const { return m_options; }
  int fontSize() const { return m_fontSize; }
  void setOptions(std::vector<std::string> options);
  void addBinding(OpBinding b) { m_onValueChanged.push_back(std::move(b)); }
  // A click moves to the next entry, after the last back to the first.
  void onClick() override;
  // Scene data with an index past the list is brought onto it, silently.
  void awake() override;
  bool clickable() const override { return true; }
  float alpha() const override { return m_alpha; }
  void setAlpha(float alpha) override { m_alpha = alpha; }
  static void reflect(ClassBuilder<Dropdown>& c);

 private:
  std::vector<std::string> m_options;
  int m_value = 0;
  int m_fontSize = 0;
  float m_alpha = 1;
  std::vector<OpBinding> m_onValueChanged;
};

}  // namespace rl
