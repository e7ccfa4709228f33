/*
 * Drives the splash screen from tweens, a repeating text tick and a per-frame turn, all set going
 * in awake. Each reference is optional, and a missing one skips only the steps that depend on it.
 */
#include "loading/promise_loading.h"

#include "platform/tween.h"

using namespace rl;

namespace {
const char* const kMessage = "Loading.";
constexpr size_t kLongestMessage = 10;
}  // namespace

void PromiseLoading::awake() {
  if (loadingTxt) loadingTxt->setText(kMessage);
  // changeCamColor is called when this fade completes, so without plystore the background and text
  // keep their colours.
  if (plystore) {
    TweenArgs out;
    out.time = 0.5f;
    out.onComplete = "changeCamColor";
    out.onCompleteTarget = &gameObject();
    Tween::fadeTo(*plystore, 0, out);
  }
  if (velorlogo) {
    TweenArgs in;
    in.time = 0.5f;
    // The badge is gone at 0.5 s; the logo starts at 1 s and is fully shown at 1.5 s.
    in.delay = 1;
    Tween::fadeFrom(*velorlogo, 0, in);
  }
  invokeRepeating("loadingprogress", 1, 0.5f);
}

// The turn is a fixed step per frame, so its speed follows the frame rate.
void PromiseLoading::update() { transform().rotate(Vec3(0, 0, -3), Space::Self); }

void PromiseLoading::changeCamColor() {
  if (thisCam) thisCam->setBackgroundColor({1, 1, 1, 1});
  if (loadingTxt) loadingTxt->setColor({0, 0, 0, 1});
}

void PromiseLoading::loadingprogress() {
  if (!loadingTxt) return;
  std::string text = loadingTxt->text() + ".";
  // "Loading." has 8 characters; two ticks bring it to 10, and the third would make 11, so it
  // starts over.
  loadingTxt->setText(text.size() > kLongestMessage ? kMessage : text);
}

void PromiseLoading::reflect(ClassBuilder<PromiseLoading>& c) {
  c.field("velorlogo", &PromiseLoading::velorlogo)
      .field("plystore", &PromiseLoading::plystore)
      .field("loadingTxt", &PromiseLoading::loadingTxt)
      .field("thisCam", &PromiseLoading::thisCam)
      .op("changeCamColor", &PromiseLoading::changeCamColor)
      .op("loadingprogress", &PromiseLoading::loadingprogress);
}
