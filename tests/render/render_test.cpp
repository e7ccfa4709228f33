/*
 * Loads small scenes and checks what the render components hand over for drawing. Changes made to
 * components reach the frame of RenderService when the world steps, so the tests first change
 * something, then run a frame, then read the lists of draws, cameras, lights and texts. Draws
 * stand in the order in which their renderers were enabled, and several checks rely on that order
 * by index. Materials are the shared state: renderers naming the same one see each other's changes
 * until one takes its own.
 */
#include <cmath>

#include "engine/render/render_service.h"
#include "platform/render.h"
#include "support/world_fixture.h"

namespace rl {
namespace {

class RenderTest : public test::WorldTest {
 protected:
  void loadArrowScene() {
    // Order matters here: Arrow, Road and Sky are drawn in this sequence. Arrow and Road name the
    // same material, while Sky brings its own inline and has no mesh filter.
    world.addScene("S", R"({"objects":[
      {"name":"Arrow","position":[1,2,3],"components":[
        {"type":"MeshFilter","fields":{"mesh":"arrow"}},
        {"type":"MeshRenderer","fields":{"material":"Road"}}]},
      {"name":"Road","components":[{"type":"MeshRenderer","fields":{"material":"Road"}}]},
      {"name":"Sky","components":[{"type":"MeshRenderer","fields":{"material":{"name":"Sky","color":[0,0,1,1],"texture":null,"offset":[0.5,0]}}}]},
      {"name":"Cam","tag":"MainCamera","components":[{"type":"Camera","fields":{"backgroundColor":[0,0,0,1],"orthographic":true,"orthographicSize":5}}]},
      {"name":"Other","components":[{"type":"Camera","fields":{"depth":-1}}]},
      {"name":"Sun","tag":"Light","components":[{"type":"Light","fields":{"intensity":0.5}}]},
      {"name":"Loading","components":[{"type":"TextMesh","fields":{"text":"Loading.","anchor":"MiddleCenter"}}]}]})");
    // A failed ASSERT leaves only this helper; the test that called it runs on.
    ASSERT_EQ(world.loadSceneNow("S").error(), "");
  }
  // Only for objects and components the scene holds, as the result is dereferenced at once. Asking
  // for the base type Renderer also finds a MeshRenderer.
  template <class T>
  T& get(const char* name) {
    return *world.find(name)->getComponent<T>();
  }
};

TEST_F(RenderTest, ANamedMaterialIsSharedUntilARendererTakesItsOwn) {
  loadArrowScene();
  Renderer& arrow = get<Renderer>("Arrow");
  Renderer& road = get<Renderer>("Road");
  EXPECT_EQ(arrow.sharedMaterial(), road.sharedMaterial());
  road.sharedMaterial().clone();  // cloning alone changes nothing
  // A Material is a handle: the change made through this copy shows up on Arrow too.
  Material shared = road.sharedMaterial();
  shared.setTextureOffset("_MainTex", {0.25f, 0});
  EXPECT_EQ(arrow.sharedMaterial().mainTextureOffset(), Vec2(0.25f, 0));

  // The first call to material() gives Arrow its own copy; the next call returns that same copy,
  // so the offset is still there.
  arrow.material().setMainTextureOffset({1, 1});
  EXPECT_EQ(arrow.material().mainTextureOffset(), Vec2(1, 1));
  EXPECT_EQ(road.sharedMaterial().mainTextureOffset(), Vec2(0.25f, 0)) << "the other renderer keeps the shared one";
  EXPECT_EQ(get<Renderer>("Sky").sharedMaterial().mainTextureOffset(), Vec2(0.5f, 0));
  EXPECT_EQ(get<Renderer>("Sky").sharedMaterial().color(), (Color{0, 0, 1, 1}));
}

TEST_F(RenderTest, FadingARendererTouchesItsOwnMaterialOnly) {
  loadArrowScene();
  Fadable& arrow = get<Renderer>("Arrow");
  // Fading goes through the renderer's own material, so Road, which names the same one, stays
  // opaque.
  arrow.setAlpha(0.25f);
  EXPECT_EQ(arrow.alpha(), 0.25f);
  EXPECT_EQ(get<Renderer>("Road").alpha(), 1.0f);
}

TEST_F(RenderTest, TheMainCameraIsTheEnabledOneTaggedMainCamera) {
  loadArrowScene();
  Camera* main = Camera::main();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->gameObject().name(), "Cam");
  EXPECT_TRUE(main->orthographic());
  EXPECT_EQ(main->orthographicSize(), 5);
  // The camera on Other is still enabled, but without the tag it does not step in.
  main->setEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderTest, TheDrawListHoldsWhatIsEnabledThisFrame) {
  loadArrowScene();
  get<Renderer>("Road").setEnabled(false);
  get<Light>("Sun").setIntensity(0.1f);
  get<Camera>("Cam").setBackgroundColor({1, 1, 1, 1});
  frames(1);
  const RenderFrame& f = world.service<RenderService>()->frame();
  // Three renderers less the disabled Road, so Sky moves up to index 1.
  ASSERT_EQ(f.draws.size(), 2u);
  EXPECT_EQ(f.draws[0].objectPath(), "Arrow");
  EXPECT_EQ(f.draws[0].mesh, "arrow");
  EXPECT_EQ(f.draws[0].material, "Road");
  // world[3] is the matrix column that holds the translation.
  EXPECT_EQ(Vec3(f.draws[0].world[3]), Vec3(1, 2, 3));
  EXPECT_EQ(f.draws[1].objectPath(), "Sky");
  // A renderer without a mesh is still listed, with an empty mesh name.
  EXPECT_EQ(f.draws[1].mesh, "");
  ASSERT_EQ(f.cameras.size(), 2u);
  // Other has depth -1 and so comes first, although Cam stands before it in the scene.
  EXPECT_EQ(f.cameras[0].objectPath, "Other") << "cameras in depth order";
  EXPECT_TRUE(f.cameras[1].main);
  EXPECT_EQ(f.cameras[1].backgroundColor, (Color{1, 1, 1, 1}));
  ASSERT_EQ(f.lights.size(), 1u);
  EXPECT_EQ(f.lights[0].intensity, 0.1f);
  ASSERT_EQ(f.texts.size(), 1u);
  EXPECT_EQ(f.texts[0].text, "Loading.");
  EXPECT_EQ(get<TextMesh>("Loading").anchor(), TextAnchor::MiddleCenter);
}

TEST_F(RenderTest, CopiesOfAnObjectShareItsMeshButDrawOnTheirOwn) {
  loadArrowScene();
  GameObject* copy = world.createObject("DuplicatedObstacle");
  copy->addComponent<MeshFilter>()->setSharedMesh(get<MeshFilter>("Arrow").sharedMesh());
  copy->addComponent<MeshRenderer>();
  copy->setLayer(9);
  frames(1);
  const RenderFrame& f = world.service<RenderService>()->frame();
  // The three renderers of the scene plus the copy, which was enabled last and so has index 3.
  ASSERT_EQ(f.draws.size(), 4u);
  EXPECT_EQ(f.draws[3].mesh, "arrow");
  EXPECT_EQ(f.draws[3].layer, 9);
  EXPECT_EQ(f.draws[3].material, "") << "no material of its own";
}

TEST_F(RenderTest, TheDrawListFollowsChangesBetweenFrames) {
  loadArrowScene();
  GameObject* car = world.createObject("Car");
  GameObject* body = world.createObject("Body", &car->transform());
  body->transform().setLocalPosition({0, 1, 0});
  auto* bodyRenderer = body->addComponent<MeshRenderer>();  // before its mesh filter
  frames(1);
  // Returns a copy of the list of the latest frame, so it must be called again after each step.
  auto draws = [&] { return world.service<RenderService>()->frame().draws; };
  auto find = [&](const std::string& path) {
    for (const RenderDraw& d : draws())
      if (d.objectPath() == path) return d;
    // A missing path fails the test but still returns an empty draw, so the remaining checks run.
    ADD_FAILURE() << path << " is not drawn";
    return RenderDraw{};
  };
  EXPECT_EQ(find("Car/Body").mesh, "");
  body->addComponent<MeshFilter>()->setSharedMesh(get<MeshFilter>("Arrow").sharedMesh());
  car->transform().setPosition({10, 0, 0});  // the parent moves: the child's cached matrix follows
  frames(1);
  EXPECT_EQ(find("Car/Body").mesh, "arrow");
  EXPECT_EQ(Vec3(find("Car/Body").world[3]), Vec3(10, 1, 0));
  // With false the car keeps its local position (10, 0, 0) under Arrow at (1, 2, 3). The body, 1
  // higher, lands on (1+10, 2+0+1, 3) = (11, 3, 3), and its path gains the new parent.
  car->transform().setParent(&world.find("Arrow")->transform(), false);
  frames(1);
  EXPECT_EQ(Vec3(find("Arrow/Car/Body").world[3]), Vec3(11, 3, 3));

  // This turns off Arrow's renderer, not its object, so the body below it in the hierarchy is
  // still drawn.
  get<Renderer>("Arrow").setEnabled(false);
  frames(1);
  EXPECT_EQ(draws().size(), 3u) << "Road, Sky and the body";
  get<Renderer>("Arrow").setEnabled(true);
  // The body had no material; asking for its own makes one, and its offset reaches the draw.
  bodyRenderer->material().setMainTextureOffset({0.5f, 0.25f});
  frames(1);
  ASSERT_EQ(draws().size(), 4u);
  EXPECT_EQ(draws().back().objectPath(), "Arrow") << "enabled again: drawn after the others";
  EXPECT_EQ(find("Arrow/Car/Body").textureOffset, Vec2(0.5f, 0.25f));
  // The body goes with its parent, which leaves Road, Sky and Arrow.
  world.destroy(car);
  frames(2);  // drawn in the frame that destroys it
  EXPECT_EQ(draws().size(), 3u);
}

// A traffic wheel's spin is the draw's: the draw turns with game time, the transform stays.
TEST_F(RenderTest, ADrawnSpinTurnsTheDrawWithGameTimeAndLeavesTheTransform) {
  world.addScene("W", R"({"objects":[
    {"name":"Hub","position":[1,0,0],"components":[{"type":"MeshFilter","fields":{"mesh":"Wheel"}},
      {"type":"MeshRenderer"},{"type":"DrawnSpin","fields":{"axis":[1,0,0],"degreesPerSecond":200}}]},
    {"name":"Slow","components":[{"type":"MeshRenderer"},{"type":"DrawnSpin","fields":{"degreesPerSecond":-30}}]},
    {"name":"Still","components":[{"type":"MeshRenderer"}]}]})");
  ASSERT_EQ(world.loadSceneNow("W").error(), "");
  GameObject* hub = world.find("Hub");
  // Taken before any frame: a spin written into the transform would raise this number.
  const uint64_t version = hub->transform().worldVersion();
  auto draw = [&](size_t i) { return world.service<RenderService>()->frame().draws.at(i); };
  for (int f = 0; f < 3; ++f) {
    frames(30);
    const double t = world.time().time;
    SCOPED_TRACE(t);
    // The angle is wrapped to one turn and keeps its sign: at 2 s, 200 * 2 = 400 gives 40, and -30
    // * 2 gives -60.
    EXPECT_NEAR(draw(0).spinDegrees, std::fmod(200 * t, 360.0), 1e-3);
    EXPECT_EQ(draw(0).spinAxis, Vec3(1, 0, 0));
    EXPECT_NEAR(draw(1).spinDegrees, std::fmod(-30 * t, 360.0), 1e-3) << "each rate its own turn";
    EXPECT_EQ(draw(2).spinDegrees, 0);
  }
  EXPECT_EQ(hub->transform().worldVersion(), version) << "the hierarchy never moved";
  EXPECT_EQ(Vec3(draw(0).world[3]), Vec3(1, 0, 0));
  hub->getComponent<DrawnSpin>()->setEnabled(false);
  frames(1);
  // The angle goes back to 0 and does not stop at the last one drawn.
  EXPECT_EQ(draw(0).spinDegrees, 0) << "a disabled spin holds the wheel still";
  world.destroy(hub->getComponent<DrawnSpin>());
  // Two frames, because what is destroyed still counts in the frame that destroys it.
  frames(2);
  EXPECT_EQ(draw(0).spinDegrees, 0);
}

TEST_F(RenderTest, BadMaterialDataNamesTheKey) {
  world.addScene("B", R"({"objects":[{"name":"R","components":[{"type":"Renderer","fields":{"material":{"colour":[1,1,1]}}}]}]})");
  const std::string err = world.loadSceneNow("B").error();
  // The message lists the accepted keys, so a misspelt one is reported and not silently passed
  // over.
  EXPECT_NE(err.find("material: unknown key 'colour' (name, color, texture, offset)"), std::string::npos) << err;
}

}  // namespace
}  // namespace rl
