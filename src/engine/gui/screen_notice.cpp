/*
 * Keeps one timed line of text and turns it into two draw list entries, the panel and then the
 * words over it. Both entries share one box and one alpha, worked out afresh on each draw from the
 * screen size and the time left. The times given to show and draw must come from the same clock.
 */
#include "engine/gui/screen_notice.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/screen_layout.h"
#include "platform/gui/text_metrics.h"

namespace rl {
namespace {

// Design pixels, grown with the screen as the rest of the HUD.
constexpr float kTextPixels = 26;
constexpr float kPadding = 18;
// Below the row of buttons every screen keeps along its top.
constexpr float kTopGap = 130;
// The last half second fades it out.
constexpr double kFadeSeconds = 0.5;

GuiDraw& next(GuiDrawList& list, size_t& n, GuiDraw::Kind kind) {
  // Entries left from earlier use are overwritten and the list grows only at its end; the reset
  // below keeps old fields from showing through.
  if (n == list.size()) list.emplace_back();
  GuiDraw& d = list[n++];
  d = GuiDraw{};
  d.kind = kind;
  return d;
}

}  // namespace

void ScreenNotice::show(std::string text, double now, float seconds) {
  m_text = std::move(text);
  m_until = now + seconds;
}

void ScreenNotice::draw(GuiDrawList& list, size_t& n, double now, int screenWidth, int screenHeight) const {
  if (!showing(now)) return;
  const float u = ScreenLayout::scale(screenWidth, screenHeight);
  const Rect safe = ScreenLayout::safeArea(screenWidth, screenHeight);
  const float pad = kPadding * u;
  // One pad stays free on each side of the panel and another inside it, so at scale 1 the words
  // get the safe width less 72.
  const float widest = safe.width - 2 * pad;
  const int pixels = TextMetrics::fitting(m_text, std::max(1, static_cast<int>(std::lround(kTextPixels * u))),
                                          Vec2(widest - 2 * pad, static_cast<float>(screenHeight)));
  const Vec2 size = TextMetrics::measure(m_text, static_cast<float>(pixels));
  const float w = std::min(widest, size.x + 2 * pad), h = size.y + 2 * pad * 0.6f;
  const Rect box{safe.x + (safe.width - w) / 2, static_cast<float>(screenHeight) - kTopGap * u - h, w, h};
  // With 0.25 seconds left alpha is 0.5; with 0.5 or more it is 1.
  const float alpha = static_cast<float>(std::clamp((m_until - now) / kFadeSeconds, 0.0, 1.0));

  GuiDraw& panel = next(list, n, GuiDraw::Kind::Element);
  panel.objectPath = "notice";
  panel.rect = box;
  panel.color = Color{1, 1, 1, alpha};
  // The panel is filled in before this call, which may grow the list and move its entries.
  GuiDraw& words = next(list, n, GuiDraw::Kind::ElementText);
  words.objectPath = "notice";
  words.rect = box;
  words.text = m_text;
  words.anchor = TextAnchor::MiddleCenter;
  words.color = Color{0.12f, 0.12f, 0.14f, alpha};
  words.fontSize = pixels;
}

}  // namespace rl
