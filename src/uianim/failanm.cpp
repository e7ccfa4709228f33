/*
 * Hands the level-failed panel's five objects, each with its field name, to the shared scale
 * entrance at start, title first.
 */
#include "uianim/failanm.h"

#include "uianim/scale_entrance.h"

void failanm::reflect(rl::ClassBuilder<failanm>& c) {
  c.field("title", &failanm::title)
      .field("back", &failanm::back)
      .field("retry", &failanm::retry)
      .field("home", &failanm::home)
      .field("more", &failanm::more);
}

void failanm::start() {
  game::startScaleEntrance(*this, {{{"title", title}, {"back", back}, {"retry", retry}, {"home", home}, {"more", more}}});
}
