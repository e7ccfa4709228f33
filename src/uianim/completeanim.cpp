/*
 * Hands the level-complete panel's five objects, each paired with its field name, to the shared
 * scale entrance when the panel starts, title first.
 */
#include "uianim/completeanim.h"

#include "uianim/scale_entrance.h"

void completeanim::reflect(rl::ClassBuilder<completeanim>& c) {
  c.field("title", &completeanim::title)
      .field("back", &completeanim::back)
      .field("next", &completeanim::next)
      .field("home", &completeanim::home)
      .field("more", &completeanim::more);
}

void completeanim::start() {
  game::startScaleEntrance(*this, {{{"title", title}, {"back", back}, {"next", next}, {"home", home}, {"more", more}}});
}
