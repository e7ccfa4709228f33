// In a window, "More" reaches the desktop's opener program.
#include <gtest/gtest.h>

#include "app/desktop/desktop_loop.h"
#include "engine/adverts/advert_service.h"
#include "engine/world.h"

namespace rl {
namespace {

// The advert service starts with the recording opener, and installDesktopOpener() replaces it with
// the system one. The opener is therefore fetched again after the call. No page is opened here;
// only the program name and address are checked.
TEST(DesktopOpenerTest, TheWindowedGameOpensTheStorePageWithTheSystemOpener) {
  World world{WorldConfig{}};
  auto& ads = *world.service<AdvertService>();
  ASSERT_NE(dynamic_cast<RecordingUrlOpener*>(&ads.opener()), nullptr);
  app::installDesktopOpener(world);
  auto* opener = dynamic_cast<SystemUrlOpener*>(&ads.opener());
  ASSERT_NE(opener, nullptr);
  EXPECT_EQ(opener->program(), SystemUrlOpener::kProgram);
  EXPECT_TRUE(AdvertService::isSafeUrl(ads.storePageUrl()));
}

}  // namespace
}  // namespace rl
