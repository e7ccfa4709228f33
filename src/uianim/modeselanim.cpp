/*
 * Hands the mode-selection panel's five objects, each paired with its field name, to the shared
 * scale entrance when the panel starts, title first.
 */
#include "uianim/modeselanim.h"

#include "uianim/scale_entrance.h"

void Modeselanim::reflect(rl::ClassBuilder<Modeselanim>& c) {
  c.field("title", &Modeselanim::title)
      .field("trafic", &Modeselanim::trafic)
      .field("freemode", &Modeselanim::freemode)
      .field("check", &Modeselanim::check)
      .field("home", &Modeselanim::home);
}

void Modeselanim::start() {
  game::startScaleEntrance(*this, {{{"title", title}, {"trafic", trafic}, {"freemode", freemode}, {"check", check}, {"home", home}}});
}
