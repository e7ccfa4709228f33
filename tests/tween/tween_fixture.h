// A world for tween tests: objects at a place, a fadable
// stand-in for screen textures, and a receiver that records completion calls.
#pragma once

#include <string>
#include <vector>

#include "platform/fadable.h"
#include "platform/tween.h"
#include "support/world_fixture.h"

namespace rl::test {

// Stands in for a screen texture, screen text or renderer.
class FakeSprite : public Component, public Fadable {
 public:
  float a = 1;
  float alpha() const override { return a; }
  void setAlpha(float v) override { a = v; }
};

class CompletionRecorder : public Component {
 public:
  static inline std::vector<std::string> calls;
  void Done() { calls.push_back(gameObject().name() + ".Done"); }
  void DoneWith(int v) { calls.push_back(gameObject().name() + ".DoneWith " + std::to_string(v)); }
  // Starts another tween from inside a completion call.
  void Chain() {
    calls.push_back(gameObject().name() + ".Chain");
    Tween::moveTo(gameObject(), Vec3(0, 0, 0), {.time = 0, .onComplete = "Done"});
  }
  static void reflect(ClassBuilder<CompletionRecorder>& c) {
    c.op("Done", &CompletionRecorder::Done)
        .op("DoneWith", &CompletionRecorder::DoneWith)
        .op("Chain", &CompletionRecorder::Chain);
  }
};

class TweenTest : public WorldTest {
 protected:
  void SetUp() override {
    registerClass<CompletionRecorder>("CompletionRecorder");
    CompletionRecorder::calls.clear();
  }
  GameObject* make(const std::string& name, Vec3 position = Vec3(0), Transform* parent = nullptr) {
    GameObject* go = world.createObject(name, parent);
    go->transform().setPosition(position);
    return go;
  }
  GameObject* receiver(const std::string& name) {
    GameObject* go = make(name);
    go->addComponent<CompletionRecorder>();
    return go;
  }
  // Frames of a quarter second: exact in binary, so ends fall on frames.
  void quarters(int n) { frames(n, 0.25f); }
  std::vector<std::string>& calls() { return CompletionRecorder::calls; }
};

inline void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace rl::test
