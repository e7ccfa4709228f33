// One sliding element of a menu panel: pushed off its designed place at
// creation, brought back in (slide, pop, pulse, fade, move) and taken out
// again by tweens. Panel groups (UIparent) and ButtonAnims drive it.
// Every slide is measured from the one recorded number _val (the y place
// when both axes slide; popup and scale may change it to their amount).
#pragma once

#include "platform/engine.h"
#include "platform/tween.h"

class MoveUIBase : public rl::Component {
 public:
  bool xDir = false;
  bool yDir = false;
  bool left = false;
  bool up = false;
  bool scale = false;
  bool popup = false;
  bool directPlay = false;
  float distance = 0;
  float time = 0;
  float delay = 0;
  float revdelay = 0;
  float _val = 0;
  rl::EaseType effectType = rl::EaseType::Linear;
  rl::LoopType loopType = rl::LoopType::None;
  int addValue = 0;
  rl::Vec3 _pos{0, 0, 0};
  bool alphaFade = false;
  bool withReverse = false;
  bool moveToPos = false;

  // The exit always leaves by this much, whatever addValue pushed it by.
  static constexpr float kExitDistance = 1;
  static constexpr float kExitFadeTime = 0.5f;
  static constexpr float kPopFromWhenZero = -0.1f;
  static constexpr float kPulseWhenZero = -0.02f;
  static constexpr float kReturnPause = 1;

  void awake() override;

  void CallStart();
  void Call();
  void Reverse();
  void CallWithReverse();
  // Runs the hide step unless it already ran. Every entry and exit runs it
  // first: a group or panel enabled before its elements woke up would
  // otherwise measure from places not yet recorded.
  void EnsureHidden();

  static void reflect(rl::ClassBuilder<MoveUIBase>& c);

 private:
  rl::TweenArgs slideArgs(float wait) const;
  bool m_hidden = false;
};
