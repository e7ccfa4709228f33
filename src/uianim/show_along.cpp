/*
 * Passes the component's own enable and disable on to the objects in its list, stepping over empty
 * entries.
 */
#include "uianim/show_along.h"

void ShowAlong::reflect(rl::ClassBuilder<ShowAlong>& c) { c.field("_objects", &ShowAlong::_objects); }

void ShowAlong::showAll(bool shown) {
  for (auto& o : _objects)
    if (o) o->setActive(shown);
}

void ShowAlong::onEnable() {
  // Gaps are reported here and not in showAll, so hiding does not log them a second time.
  for (auto& o : _objects)
    if (!o) rl::Debug::logError(*this, "an entry of _objects is empty");
  showAll(true);
}

void ShowAlong::onDisable() { showAll(false); }
