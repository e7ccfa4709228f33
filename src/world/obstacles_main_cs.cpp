#include "world/obstacles_main_cs.h"

#include <string>

#include "platform/render.h"
#include "world/scene_lookup.h"

using namespace rl;

void ObstaclesMainCs::start() {
  // The list is also a scene field; entries that came from scene data are dropped in favour of the
  // tag search.
  obstacles.clear();
  for (GameObject* go : GameObject::findGameObjectsWithTag("Obstacle")) obstacles.emplace_back(go);
  eyeCamLayer = Layers::nameToLayer("EyeCamLayer");
  if (eyeCamLayer < 0) {
    // Copies on another layer would be drawn twice by the main camera.
    rl::Debug::logError(*this, "no layer named \"EyeCamLayer\"; no obstacle copies made");
    return;
  }
  for (const Ref<GameObject>& obstacle : obstacles)
    if (obstacle) copyObstacle(*obstacle);
}

void ObstaclesMainCs::copyObstacle(GameObject& obstacle) {
  auto* filter = obstacle.getComponent<MeshFilter>();
  if (!filter) {
    rl::Debug::logError(*this, "obstacle '" + obstacle.path() + "' has no MeshFilter; not copied");
    return;
  }
  const Mesh mesh = filter->sharedMesh();
  GameObject* copy = createObject("DuplicatedObstacle");
  Transform& t = copy->transform();
  t.setPosition(obstacle.transform().position());
  t.setRotation(obstacle.transform().rotation());
  // The obstacle's own local scale: under a scaled parent the copy keeps the
  // obstacle's place and turn but not the parent's scale.
  t.setLocalScale(obstacle.transform().localScale());
  t.setParent(&obstacle.transform(), true);
  copy->addComponent<MeshFilter>()->setSharedMesh(mesh);
  copy->addComponent<MeshRenderer>();
  copy->setLayer(eyeCamLayer);
  copy->setTag("DuplicatedObstacle");
}

void ObstaclesMainCs::reflect(ClassBuilder<ObstaclesMainCs>& c) {
  c.field("obstacles", &ObstaclesMainCs::obstacles).field("eyeCamLayer", &ObstaclesMainCs::eyeCamLayer);
}
