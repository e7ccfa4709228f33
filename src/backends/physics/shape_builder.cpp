/*
 * Turns a collider component into a Bullet shape with the scale already worked into its
 * dimensions. buildShape clears the holder, picks the builder for the collider's type and returns
 * an empty string on success or the error text. The holder also owns the vertex, index, height and
 * edge data, because Bullet's mesh and terrain shapes keep pointers into it. That data must
 * therefore live, unmoved in memory, as long as the shape does.
 */
#include "backends/physics/shape_builder.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>

#include "backends/physics/bt_convert.h"

namespace rl::physics_detail {

namespace {

float maxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }

// Bullet keeps a collision margin inside convex shapes; small shapes get a
// smaller one so they keep their size.
void fitMargin(btCollisionShape& s, float smallestHalf) {
  // Takes 40% of the smallest half size, kept between 0.001 and 0.04: a half size of 0.5 gives
  // 0.04, and 0.05 gives 0.02.
  s.setMargin(std::min(0.04f, std::max(0.001f, smallestHalf * 0.4f)));
}

std::string buildBox(const BoxCollider& c, Vec3 scale, ShapeHolder& out) {
  // The absolute value lets a mirrored object with negative scale keep a valid box.
  Vec3 half = glm::abs(c.size() * scale) * 0.5f;
  if (half.x <= 0 || half.y <= 0 || half.z <= 0) return "size must be above 0 on every axis";
  auto box = std::make_unique<btBoxShape>(toBt(half));
  // btBoxShape::setMargin keeps the outer size.
  fitMargin(*box, std::min({half.x, half.y, half.z}));
  out.shape = std::move(box);
  return {};
}

std::string buildSphere(const SphereCollider& c, Vec3 scale, ShapeHolder& out) {
  // A sphere cannot be stretched, so the largest axis wins: radius 0.5 at scale (1, 2, -3) gives
  // 1.5.
  float r = c.radius() * std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  if (r <= 0) return "radius must be above 0";
  out.shape = std::make_unique<btSphereShape>(r);
  return {};
}

std::string buildCapsule(float radius, float height, int axis, Vec3 scale, ShapeHolder& out) {
  if (axis < 0 || axis > 2) return "direction must be 0 (x), 1 (y) or 2 (z)";
  const float along = std::fabs(scale[axis]);
  // The radius follows the larger of the two scales across the axis, and the length follows the
  // scale along it.
  const float across = axis == 0 ? maxAbs(scale.y, scale.z) : axis == 1 ? maxAbs(scale.x, scale.z) : maxAbs(scale.x, scale.y);
  const float r = radius * across;
  if (r <= 0) return "radius must be above 0";
  // The height includes both round caps, while Bullet wants only the straight part. Radius 0.5 and
  // height 2 leave 1; a height below the diameter leaves 0, which is a sphere.
  const float cyl = std::max(0.0f, height * along - 2 * r);
  if (axis == 0) out.shape = std::make_unique<btCapsuleShapeX>(r, cyl);
  else if (axis == 1) out.shape = std::make_unique<btCapsuleShape>(r, cyl);
  else out.shape = std::make_unique<btCapsuleShapeZ>(r, cyl);
  return {};
}

std::string buildMesh(const MeshCollider& c, Vec3 scale, bool forBody, ShapeHolder& out) {
  const auto& verts = c.vertices();
  const auto& tris = c.triangles();
  if (verts.empty()) return "has no vertices";
  // Bullet's triangle mesh shape is for static objects only, so a mesh on a body becomes its
  // convex hull even if it is not marked convex. The triangles are not used, and so not checked,
  // on this path.
  if (c.convex() || forBody) {
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds update for each point; recalcLocalAabb then does it once.
    for (const Vec3& v : verts) hull->addPoint(toBt(v * scale), false);
    hull->recalcLocalAabb();
    hull->setMargin(0.01f);
    out.shape = std::move(hull);
    return {};
  }
  if (tris.empty() || tris.size() % 3 != 0)
    return "triangles must hold three vertex indices per triangle (has " + std::to_string(tris.size()) + ")";
  // Bullet reads vertices through raw pointers without range checks, so a bad index has to be
  // stopped here.
  for (size_t i = 0; i < tris.size(); ++i)
    if (tris[i] < 0 || static_cast<size_t>(tris[i]) >= verts.size())
      return "triangle index " + std::to_string(i) + " names vertex " + std::to_string(tris[i]) + " of " +
             std::to_string(verts.size());
  out.floats.reserve(verts.size() * 3);
  for (const Vec3& v : verts) {
    Vec3 s = v * scale;
    out.floats.insert(out.floats.end(), {s.x, s.y, s.z});
  }
  // Bullet gets pointers to these two arrays and not copies, so both must be filled completely
  // before their addresses are taken below.
  out.ints = tris;
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(tris.size() / 3);
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(out.ints.data());
  part.m_triangleIndexStride = 3 * sizeof(int);
  part.m_numVertices = static_cast<int>(verts.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(out.floats.data());
  part.m_vertexStride = 3 * sizeof(float);
  part.m_indexType = PHY_INTEGER;
  part.m_vertexType = PHY_FLOAT;
  auto array = std::make_unique<btTriangleIndexVertexArray>();
  array->addIndexedMesh(part, PHY_INTEGER);
  auto shape = std::make_unique<btBvhTriangleMeshShape>(array.get(), true, true);
  // The edge map marks edges shared by neighbouring triangles, so that bodies sliding over a flat
  // seam do not catch on it. The shape keeps a pointer to the map.
  out.edges = std::make_unique<btTriangleInfoMap>();
  btGenerateInternalEdgeInfo(shape.get(), out.edges.get());
  out.shape = std::move(shape);
  // The shape refers to this array, so the holder has to keep both.
  out.mesh = std::move(array);
  return {};
}

std::string buildTerrain(const TerrainCollider& c, Vec3 scale, ShapeHolder& out) {
  const int cols = c.columns(), rows = c.rows();
  if (cols < 2 || rows < 2) return "columns and rows must be at least 2 (are " + std::to_string(cols) + " and " + std::to_string(rows) + ")";
  if (c.spacing() <= 0) return "spacing must be above 0";
  out.floats = c.heights();
  // A heightmap that failed to load is reported with its own error, which says more than a count
  // of 0 heights.
  if (out.floats.empty() && !c.heightmapError().empty()) return c.heightmapError();
  // Multiplied as size_t so that large grids do not overflow int.
  const size_t need = static_cast<size_t>(cols) * static_cast<size_t>(rows);
  if (out.floats.size() != need)
    return "has " + std::to_string(out.floats.size()) + " heights; columns x rows needs " + std::to_string(need);
  for (float h : out.floats)
    if (!std::isfinite(h)) return "heights must be finite numbers";
  auto [lo, hi] = std::minmax_element(out.floats.begin(), out.floats.end());
  float minH = *lo, maxH = *hi;
  // Gives a flat field a little thickness: all heights at 3 become the range 2.995 to 3.005.
  if (maxH - minH < 0.01f) {
    minH -= 0.005f;
    maxH += 0.005f;
  }
  auto hf = std::make_unique<btHeightfieldTerrainShape>(cols, rows, out.floats.data(), 1.0f, minH, maxH, 1, PHY_FLOAT,
                                                       false);
  // Bullet's grid has a step of 1, so spacing goes into the scaling. With 5 columns, spacing 2 and
  // scale 1, the field is 8 wide and its centre moves to x = 4.
  const float sx = c.spacing() * std::fabs(scale.x), sz = c.spacing() * std::fabs(scale.z);
  hf->setLocalScaling(btVector3(sx, std::fabs(scale.y), sz));
  hf->setMargin(0.01f);
  // Wheel and camera rays walk the grid instead of testing every cell.
  hf->buildAccelerator();
  // Bodies resting across cell corners must be pushed up, not sideways.
  out.edges = std::make_unique<btTriangleInfoMap>();
  btGenerateInternalEdgeInfo(hf.get(), out.edges.get());
  // Bullet centres the field on its bounds; the object sits at the corner.
  out.local.setOrigin(btVector3(sx * float(cols - 1) * 0.5f, (minH + maxH) * 0.5f * std::fabs(scale.y),
                                sz * float(rows - 1) * 0.5f));
  out.shape = std::move(hf);
  return {};
}

}  // namespace

std::string buildShape(const Collider& collider, Vec3 scale, bool forBody, ShapeHolder& out) {
  // Resetting first means an early return leaves no shape from an earlier build behind.
  out = ShapeHolder{};
  out.scale = scale;
  out.local.setOrigin(toBt(collider.center() * scale));
  std::string err;
  if (auto* b = dynamic_cast<const BoxCollider*>(&collider)) err = buildBox(*b, scale, out);
  else if (auto* s = dynamic_cast<const SphereCollider*>(&collider)) err = buildSphere(*s, scale, out);
  else if (auto* cap = dynamic_cast<const CapsuleCollider*>(&collider))
    err = buildCapsule(cap->radius(), cap->height(), cap->direction(), scale, out);
  else if (auto* cc = dynamic_cast<const CharacterController*>(&collider))
    err = buildCapsule(cc->radius(), cc->height(), 1, scale, out);
  else if (auto* m = dynamic_cast<const MeshCollider*>(&collider)) err = buildMesh(*m, scale, forBody, out);
  else if (auto* t = dynamic_cast<const TerrainCollider*>(&collider)) {
    if (forBody) return "a terrain cannot move with a Rigidbody";
    // buildTerrain overwrites the local origin with its own centring offset, so the collider's
    // centre is saved and added back afterwards.
    btVector3 centre = out.local.getOrigin();
    err = buildTerrain(*t, scale, out);
    out.local.setOrigin(out.local.getOrigin() + centre);
  } else {
    err = "unknown collider kind";
  }
  // Callers can rely on a null shape whenever an error text is returned.
  if (!err.empty()) out.shape.reset();
  return err;
}

}  // namespace rl::physics_detail
