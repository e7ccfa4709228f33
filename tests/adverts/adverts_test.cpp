/*
 * Drives the advert calls of the platform layer inside a test world and reads back what the
 * service recorded: interstitial requests, store page openings and log lines. The world's service
 * holds a recording opener, so the store page address can be read back from a list; the tests of
 * the system opener build their own. The last test runs the start-up component through scene
 * loading and frame stepping.
 */
#include "engine/adverts/advert_service.h"
#include "platform/adverts.h"
#include "prefs/pref_test_support.h"
#include "support/world_fixture.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace rl {
namespace {

class AdvertsTest : public test::WorldTest {
 protected:
  AdvertService& ads() { return *world.service<AdvertService>(); }
};

TEST_F(AdvertsTest, InterstitialRequestsAreRecordedWithoutLogLines) {
  frames(3);
  Adverts::requestInterstitial("pause");
  Adverts::requestInterstitial("busselection");
  ASSERT_EQ(ads().requests().size(), 2u);
  EXPECT_EQ(ads().requests()[0].placement, "pause");
  // Three frames ran before the request, so its recorded frame is 3.
  EXPECT_EQ(ads().requests()[0].frame, 3u);
  EXPECT_TRUE(ads().requests()[1].served);
  EXPECT_TRUE(logLines().empty());
}

TEST_F(AdvertsTest, AnUnservedPlacementIsRecordedAndReported) {
  // Differs from the "pause" used above only in its capital, so placement names are matched by
  // case.
  Adverts::requestInterstitial("Pause");
  ASSERT_EQ(ads().requests().size(), 1u);
  EXPECT_FALSE(ads().requests()[0].served);
  EXPECT_TRUE(logged("[error] advert placement 'Pause' is not one the advert service serves; no advert"));
}

TEST_F(AdvertsTest, TheStorePageGoesToTheOpenerAsSet) {
  ASSERT_TRUE(ads().setStorePageUrl("market://dev?id=ridgeline"));
  Adverts::openStorePage();
  EXPECT_EQ(ads().storeOpens(), (std::vector<std::string>{"market://dev?id=ridgeline"}));
  auto& opener = dynamic_cast<RecordingUrlOpener&>(ads().opener());
  EXPECT_EQ(opener.opened(), (std::vector<std::string>{"market://dev?id=ridgeline"}));
}

TEST_F(AdvertsTest, UnsafeStoreAddressesAreRefused) {
  // A refused address must leave the earlier one in place, so the two are compared after each
  // attempt.
  const std::string before = ads().storePageUrl();
  for (const char* url : {"", "-h", "file:///etc/passwd", "https://a b", "https://x\n", "javascript:alert(1)",
                          "https://"}) {
    EXPECT_FALSE(ads().setStorePageUrl(url)) << url;
    EXPECT_EQ(ads().storePageUrl(), before);
  }
  EXPECT_TRUE(AdvertService::isSafeUrl("https://example.org/dev?id=1&x=$(reboot)")) << "no shell reads it";
  SystemUrlOpener opener;
  EXPECT_FALSE(opener.open("--help")) << "an option is never handed to the opener";
}

// The opener is one fixed program that gets the address as its one argument, no shell between.
TEST_F(AdvertsTest, TheSystemOpenerHandsTheAddressToItsProgramAsOneArgument) {
  EXPECT_EQ(SystemUrlOpener().program(), "/usr/bin/xdg-open");
  test::TempFolder dir;
  const std::string program = dir.file("opener"), out = dir.file("out");
  // The script prints its argument count and then each argument, every one followed by a bar. It
  // writes to a .part file and renames it, so the wait below cannot find a half-written result.
  test::writeBytes(program, "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > '" + out + ".part' && mv '" + out + ".part' '" + out + "'\n");
  ASSERT_EQ(chmod(program.c_str(), 0700), 0);
  const std::string url = "https://example.org/dev?id=1&x=$(id);`id`|y*";
  {
    SystemUrlOpener opener(program);
    ASSERT_TRUE(opener.open(url));
    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(test::readBytes(out), "1|" + url + "|");
  EXPECT_FALSE(SystemUrlOpener(dir.file("nothing")).open(url)) << "a missing program is reported, not run";
  // Headless runs and tests keep the recording opener.
  EXPECT_NE(dynamic_cast<RecordingUrlOpener*>(&ads().opener()), nullptr);
}

TEST_F(AdvertsTest, StartUpLeavesForMenuOneSecondAfterItStarts) {
  world.addScene("Splash", R"({"objects":[{"name":"Ads","components":[{"type":"AdvertStartup"}]}]})");
  world.addScene("Menu", R"({"objects":[]})");
  ASSERT_EQ(world.loadSceneNow("Splash").error(), "");
  // 59 frames of 1/60 s make about 0.983 s, just short of the second; two more make about 1.017 s,
  // just past it.
  frames(59, 1.0f / 60.0f);
  EXPECT_EQ(world.activeSceneName(), "Splash");
  frames(2, 1.0f / 60.0f);
  EXPECT_EQ(world.activeSceneName(), "Menu");
}

}  // namespace
}  // namespace rl
