/*
 * Follows the shared SoundsManager::_instance pointer through registering, disabling, enabling and
 * destroying two components, and checks what the static PlayAtOrigin does with it. The steps run
 * in one world and build on each other, so their order matters.
 */
#include "state/sounds_manager.h"
#include "support/game_fixture.h"

namespace rl::test {
namespace {

using Sounds = GameTest;

TEST_F(Sounds, TheFirstEnabledRegistryServesUntilEitherIsDisabled) {
  EXPECT_FALSE(SoundsManager::PlayAtOrigin(&SoundsManager::_levelWin)) << "nothing registered, nothing played";
  GameObject* first = world.createObject("First");
  auto* a = first->addComponent<SoundsManager>();
  a->_levelWin = AudioClip::named("win");
  GameObject* second = world.createObject("Second");
  auto* b = second->addComponent<SoundsManager>();
  // A different clip from the first registry's, so the recorded name "win" proves which one
  // served.
  b->_levelWin = AudioClip::named("fail");
  EXPECT_EQ(SoundsManager::_instance.get(), a);

  EXPECT_TRUE(SoundsManager::PlayAtOrigin(&SoundsManager::_levelWin));
  ASSERT_EQ(audio().records().size(), 1u);
  EXPECT_EQ(audio().records()[0].clip, "win");
  EXPECT_EQ(audio().records()[0].position, Vec3(0, 0, 0));

  second->setActive(false);
  EXPECT_FALSE(SoundsManager::_instance) << "another registry's disabling clears it too";
  EXPECT_FALSE(SoundsManager::PlayAtOrigin(&SoundsManager::_levelWin));
  // The first registry stayed enabled throughout, yet the second takes the empty slot.
  second->setActive(true);
  EXPECT_EQ(SoundsManager::_instance.get(), b);
  destroy(second);
  frames(1);
  EXPECT_FALSE(SoundsManager::_instance) << "a destroyed registry is not registered";
}

}  // namespace
}  // namespace rl::test
