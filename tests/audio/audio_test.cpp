/*
 * Checks the audio service through the engine's own components and without a sound device: tests
 * play, stop or change volume, then step frames and read back the service's records, a source's
 * playing state or the log. The fixture's clips have only a name and a length, which is enough to
 * decide when a sound ends. The last two tests build their own world over temporary asset folders,
 * because there the lengths and described sounds must come from files.
 */
#include <string>
#include <vector>

#include "engine/audio/audio_service.h"
#include "platform/audio.h"
#include "support/temp_assets.h"
#include "support/world_fixture.h"

namespace rl {
namespace {

class AudioTest : public test::WorldTest {
 protected:
  AudioService& audio() { return *world.service<AudioService>(); }
  // Runs before each test, so both clips have a known length by the time a source plays them.
  void SetUp() override {
    audio().addClip("rain", 2.0f);
    audio().addClip("win", 0.5f);
  }
};

TEST_F(AudioTest, SourcesPlayOnAwakeStopAndRecord) {
  world.addScene("S", R"({"objects":[
    {"name":"RainSound","components":[{"type":"AudioSource","fields":{"clip":"rain","loop":true,"volume":0.8}}]},
    {"name":"Quiet","components":[{"type":"AudioSource","fields":{"clip":"rain","playOnAwake":false}}]}]})");
  // Loading wakes the sources: RainSound leaves playOnAwake at its default and starts, while Quiet
  // turns it off and must leave no record.
  ASSERT_EQ(world.loadSceneNow("S").error(), "");
  AudioSource& rain = *world.find("RainSound")->getComponent<AudioSource>();
  AudioSource& quiet = *world.find("Quiet")->getComponent<AudioSource>();
  EXPECT_TRUE(rain.isPlaying());
  EXPECT_FALSE(quiet.isPlaying());
  // 200 frames at 60 a second are about 3.3 s, past the 2 s length of the clip.
  frames(200);  // over three seconds: a looping clip keeps playing
  EXPECT_TRUE(rain.isPlaying());
  rain.stop();
  EXPECT_FALSE(rain.isPlaying());
  // One play and one stop; the loop's wrap past its end adds no record.
  ASSERT_EQ(audio().records().size(), 2u);
  EXPECT_EQ(audio().records()[0].kind, AudioRecord::Kind::Play);
  EXPECT_EQ(audio().records()[0].objectPath, "RainSound");
  EXPECT_EQ(audio().records()[0].volume, 0.8f);
  EXPECT_TRUE(audio().records()[0].loop);
  EXPECT_EQ(audio().records()[1].kind, AudioRecord::Kind::Stop);
}

TEST_F(AudioTest, AClipThatDoesNotLoopEndsAfterItsLengthInRealTime) {
  GameObject* go = world.createObject("Src");
  auto* s = go->addComponent<AudioSource>();
  s->setClip(AudioClip::named("win"));
  world.setTimeScale(0);  // a paused game still plays its sounds out
  s->play();
  frames(29);  // 29/60 s < 0.5 s
  EXPECT_TRUE(s->isPlaying());
  // The 30th frame brings the total to 30/60 s, exactly the clip's 0.5 s, and that already counts
  // as ended.
  frames(1);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, OneShotsAndListenerVolumeAreRecorded) {
  AudioSource::playClipAtPoint(AudioClip::named("win"), {0, 0, 0});
  AudioSource::playClipAtPoint(AudioClip(), {0, 0, 0});  // no clip, nothing plays
  AudioListener::setVolume(0);
  AudioListener::setVolume(3);
  EXPECT_EQ(AudioListener::volume(), 1.0f) << "clamped";
  EXPECT_EQ(audio().playedClips(), (std::vector<std::string>{"win"}));
  // One play and two volume changes; the call with an empty clip leaves no record.
  ASSERT_EQ(audio().records().size(), 3u);
  EXPECT_EQ(audio().records()[1].kind, AudioRecord::Kind::Volume);
  EXPECT_EQ(audio().records()[1].volume, 0.0f);
}

TEST_F(AudioTest, ADisabledSourceDoesNotPlay) {
  GameObject* go = world.createObject("Src");
  auto* s = go->addComponent<AudioSource>();
  s->setClip(AudioClip::named("rain"));
  // Hiding the object has to come before play(), which then logs a warning instead of starting the
  // clip.
  go->setActive(false);
  s->play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_TRUE(logged("[warning] audio source on 'Src' is disabled or hidden; play ignored"));
}

TEST(AudioCatalogueTest, LengthsComeFromTheIndexThenTheWaveHeader) {
  test::TempAssets assets("sounds");
  assets.write("sounds.json", R"({"hit": 0.25, "win": {"kind": "jingle", "seconds": 1.5}, "bad": "long", "odd": {"kind": "ding"}})");
  // 8000 bytes per second, 4000 data bytes: half a second.
  std::string wav = "RIFF";
  // Writes a number as four bytes, lowest first, as WAVE headers store it: 4000 is 0x0FA0 and
  // becomes A0 0F 00 00.
  auto u32 = [](uint32_t v) { return std::string{char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24 & 0xff)}; };
  // The RIFF size counts all that follows it: 4 bytes for WAVE, 24 for the fmt chunk, 8 for the
  // data chunk's header, then the 4000 data bytes.
  wav += u32(36 + 4000) + "WAVE" + "fmt " + u32(16);
  // The explicit length 4 keeps the zero bytes, at which a plain C string would end. The fields
  // say PCM, one channel, 8000 samples a second, one byte a sample.
  wav += std::string("\x01\0\x01\0", 4) + u32(8000) + u32(8000) + std::string("\x01\0\x08\0", 4);
  wav += "data" + u32(4000) + std::string(4000, '\0');
  assets.write("sounds/level_win.wav", wav);
  World world(WorldConfig{assets.root()});
  EXPECT_EQ(AudioClip::named("hit").length(), 0.25f);
  EXPECT_EQ(AudioClip::named("win").length(), 1.5f);
  EXPECT_EQ(AudioClip::named("level_win").length(), 0.5f);
  EXPECT_EQ(AudioClip::named("missing").length(), 0.0f);
  // Nothing asks for 'bad' or 'odd' by name, so these errors come from reading the index itself.
  EXPECT_TRUE(world.log().contains("[error] sounds.json: entry 'bad' needs \"seconds\": a length >= 0; skipped"));
  EXPECT_TRUE(world.log().contains("[error] sounds.json: entry 'odd' needs \"seconds\": a length >= 0; skipped"));
  EXPECT_TRUE(world.log().contains(
      "[error] sound 'missing' is neither in sounds.json nor a readable sounds/missing.wav; its length reads 0"));
}

// A playing backend makes the described sounds one a frame: each once, in
// name order, leaving out one a scene already asked for; a sound made of
// nothing describable is not among them.
TEST(ClipBankTest, PreparesEachDescribedSoundOnceOneAtATime) {
  test::TempAssets assets("bank");
  assets.write("sounds.json", R"({"b_tick": {"kind": "click", "seconds": 0.1}, "a_ding": {"kind": "ding", "seconds": 0.2},
    "c_hum": {"kind": "engine", "seconds": 0.48, "rpm": 1500}, "bare": 0.5})");
  WorldConfig c;
  c.assetRoot = assets.root();
  World world(c);
  ClipBank& bank = world.service<AudioService>()->clips();
  // Asking for a sound makes it at once, which takes it out of what prepareNext still has to do.
  ASSERT_TRUE(bank.samples("b_tick"));
  EXPECT_EQ(bank.prepareNext(), "a_ding");
  EXPECT_EQ(bank.prepareNext(), "c_hum") << "b_tick was made when a scene asked for it";
  // Only 'bare' is left, which has a length but no kind to make samples from; asking again changes
  // nothing.
  EXPECT_EQ(bank.prepareNext(), std::nullopt);
  EXPECT_EQ(bank.prepareNext(), std::nullopt);
  EXPECT_EQ(bank.samples("c_hum")->samples.size(), synth::sampleCount(0.48));
  EXPECT_TRUE(bank.samples("c_hum")->loops);
}

}  // namespace
}  // namespace rl
