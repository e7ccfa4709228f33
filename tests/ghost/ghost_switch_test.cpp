// The settings panel's Ghosts switch: shown as stored (on unless turned off), stored as the
// player changes it, and never stored for only being shown.
#include "ghost/ghost_switch.h"

#include "ghost/run_ghost.h"
#include "platform/gui.h"
#include "uianim/ui_test_support.h"

namespace rl::test {
namespace {

constexpr const char* kPanel = R"(
  {"id":1,"name":"Panel","components":[{"type":"GhostSwitch","fields":{"mtoggle_ghosts":{"ref":2}}}]},
  {"id":2,"name":"Ghosts","components":[{"type":"Toggle","fields":{"isOn":false,
     "onValueChanged":[{"target":{"ref":1},"op":"Set_Ghosts"}]}}]})";

class GhostSwitchTest : public UiTest {};

TEST_F(GhostSwitchTest, TheSwitchShowsTheStoredChoiceAndStoresTheNewOne) {
  const struct {
    const char* what;
    std::optional<int> stored;
    bool shown;
  } rows[] = {{"never chosen", std::nullopt, true}, {"turned off", 1, false}, {"turned on again", 0, true}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    Prefs::deleteKey(RunGhost::kHideKey);
    if (r.stored) Prefs::setInt(RunGhost::kHideKey, *r.stored);
    ASSERT_EQ(load(kPanel), "");
    frames(1);
    Toggle& toggle = get<Toggle>("Ghosts");
    EXPECT_EQ(toggle.isOn(), r.shown);
    EXPECT_EQ(Prefs::hasKey(RunGhost::kHideKey), r.stored.has_value()) << "showing the choice stores nothing";
    toggle.onClick();
    EXPECT_EQ(Prefs::getInt(RunGhost::kHideKey), r.shown ? 1 : 0) << "a change is stored";
  }
}

}  // namespace
}  // namespace rl::test
