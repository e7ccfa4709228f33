/*
 * Moves one panel element between its designed place and a place beside it. EnsureHidden records
 * the designed coordinate in _val and shifts the element away; the entries then tween to _val, and
 * Reverse tweens past it to the exit side. Each entry and exit calls EnsureHidden first, so the
 * place is recorded before a tween uses it.
 */
#include "uianim/move_ui_base.h"

using rl::Tween;
using rl::TweenArgs;

void MoveUIBase::reflect(rl::ClassBuilder<MoveUIBase>& c) {
  c.field("xDir", &MoveUIBase::xDir)
      .field("yDir", &MoveUIBase::yDir)
      .field("left", &MoveUIBase::left)
      .field("up", &MoveUIBase::up)
      .field("scale", &MoveUIBase::scale)
      .field("popup", &MoveUIBase::popup)
      .field("directPlay", &MoveUIBase::directPlay)
      .field("distance", &MoveUIBase::distance)
      .field("time", &MoveUIBase::time)
      .field("delay", &MoveUIBase::delay)
      .field("revdelay", &MoveUIBase::revdelay)
      .field("_val", &MoveUIBase::_val)
      .field("effectType", &MoveUIBase::effectType)
      .field("loopType", &MoveUIBase::loopType)
      .field("addValue", &MoveUIBase::addValue)
      .field("_pos", &MoveUIBase::_pos)
      .field("alphaFade", &MoveUIBase::alphaFade)
      .field("withReverse", &MoveUIBase::withReverse)
      .field("moveToPos", &MoveUIBase::moveToPos)
      .op("CallStart", &MoveUIBase::CallStart)
      .op("Call", &MoveUIBase::Call)
      .op("Reverse", &MoveUIBase::Reverse)
      .op("CallWithReverse", &MoveUIBase::CallWithReverse);
}

void MoveUIBase::awake() { EnsureHidden(); }

// m_hidden is set before any work because directPlay calls CallStart, which comes back here; a
// second pass would record the shifted place as the designed one. Example: x = 0.5 with left set
// and addValue 0 becomes _val = 0.5 and a start at x = -0.5.
void MoveUIBase::EnsureHidden() {
  if (m_hidden) return;
  m_hidden = true;
  if (addValue == 0) addValue = 1;
  if (time == 0) time = 1;
  rl::Transform& t = transform();
  rl::Vec3 p = t.position();
  if (xDir) {
    _val = p.x;
    p.x += left ? -static_cast<float>(addValue) : static_cast<float>(addValue);
  }
  // Runs after the x branch, so with both axes set _val ends up holding y.
  if (yDir) {
    _val = p.y;
    p.y += up ? static_cast<float>(addValue) : -static_cast<float>(addValue);
  }
  if (xDir || yDir) t.setPosition(p);
  if (directPlay) CallStart();
}

TweenArgs MoveUIBase::slideArgs(float wait) const {
  TweenArgs a;
  a.time = time;
  a.delay = wait;
  a.ease = effectType;
  a.loop = loopType;
  return a;
}

// The effects are not exclusive: popup, scale and fade can start together. The plain slide through
// Call runs only when neither alphaFade nor moveToPos is set.
void MoveUIBase::CallStart() {
  EnsureHidden();
  if (popup) {
    if (_val == 0) _val = kPopFromWhenZero;
    TweenArgs a = slideArgs(delay);
    a.x = _val;
    a.y = _val;
    Tween::scaleFrom(gameObject(), a);
  }
  if (scale) {
    if (_val == 0) _val = kPulseWhenZero;
    TweenArgs a = slideArgs(delay);
    a.x = _val;
    a.y = _val;
    Tween::scaleAdd(gameObject(), a);
  }
  if (alphaFade) Tween::fadeTo(gameObject(), 1, {.time = time, .delay = delay});
  if (moveToPos) {
    // A second move tween would end this one when it begins, so the slide
    // shares it: _pos on the other axes, _val on the slide axes.
    TweenArgs a = slideArgs(delay);
    a.x = _pos.x;
    a.y = _pos.y;
    a.z = _pos.z;
    if (!alphaFade) {
      if (xDir) a.x = _val;
      if (yDir) a.y = _val;
    }
    Tween::moveTo(gameObject(), a);
    return;
  }
  if (!alphaFade) Call();
}

void MoveUIBase::Call() {
  EnsureHidden();
  if (!xDir && !yDir) return;
  TweenArgs a = slideArgs(delay);
  if (xDir) a.x = _val;
  if (yDir) a.y = _val;
  Tween::moveTo(gameObject(), a);
}

// Leaves towards the side the element was hidden on: with left set and _val = 0.5 it goes to x =
// -0.5.
void MoveUIBase::Reverse() {
  EnsureHidden();
  if (xDir || yDir) {
    TweenArgs a = slideArgs(revdelay);
    if (xDir) a.x = left ? _val - kExitDistance : _val + kExitDistance;
    if (yDir) a.y = up ? _val + kExitDistance : _val - kExitDistance;
    Tween::moveTo(gameObject(), a);
  }
  if (alphaFade) Tween::fadeTo(gameObject(), 0, {.time = kExitFadeTime, .delay = revdelay});
}

void MoveUIBase::CallWithReverse() {
  EnsureHidden();
  if (xDir || yDir) {
    TweenArgs a = slideArgs(delay);
    // Lets the slide in run even while game time is stopped.
    a.ignoreTimeScale = true;
    if (xDir) a.x = _val;
    if (yDir) a.y = _val;
    Tween::moveTo(gameObject(), a);
  }
  // Reverse is called by the name bound in reflect, so the two must match. The wait does not
  // include `delay`: with time 1 and delay 0.5 the slide ends at 1.5 and the exit is called at 2.
  invoke("Reverse", time + kReturnPause);
}
