// The 3D view's own rules: a box shows three faces in three shades, objects come back to front
// whatever order they are listed in, the piece is drawn over the box it stands on, and the ground
// reaching behind the camera is cut at the near plane instead of flipping across the screen.
#include "games/jump/screen/StageRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

namespace gb {
namespace {

constexpr engine::Color kRed{220, 40, 40, 255};
constexpr engine::Color kBlue{40, 40, 220, 255};

StageFrame Looking() {
  StageFrame f;
  f.camera = {-5.5f, 8.5f, 9.5f};
  f.focus = {0, 0.5f, 0};
  return f;
}

StageFrame::Box BoxAt(float x, engine::Color tint) {
  StageFrame::Box b;
  b.centre = {x, 0.5f, 0};
  b.yawDegrees = -180;
  b.tint = tint;
  return b;
}

// Ground (and an empty piece) only, to know where the boxes' triangles begin.
std::size_t GroundTriangles(StageRenderer& r, StageFrame f) {
  f.boxes.clear();
  f.piece.centre = {0, -50, 0};  // under the ground, far from any box: no shadow on a box
  std::vector<engine::ColoredVertex> out;
  r.Build(f, out);
  return out.size();
}

// The index of the first triangle whose colour is a shade of `tint` (same hue ratios).
std::size_t FirstOf(const std::vector<engine::ColoredVertex>& out, engine::Color tint) {
  for (std::size_t i = 0; i < out.size(); i += 3) {
    const engine::Color c = out[i].color;
    if ((tint.r > tint.b) == (c.r > c.b + 50) && (tint.b > tint.r) == (c.b > c.r + 50)) return i;
  }
  return out.size();
}

TEST(StageRenderer, ABoxShowsThreeFacesInThreeShades) {
  const Mesh box = BuiltInBox();
  const Mesh piece;
  StageRenderer r(box, piece);
  StageFrame f = Looking();
  f.piece.centre = {0, -50, 0};
  const std::size_t ground = GroundTriangles(r, f);
  f.boxes = {BoxAt(0, {200, 200, 200, 255})};
  std::vector<engine::ColoredVertex> out;
  r.Build(f, out);
  std::vector<engine::ColoredVertex> solid, faded;
  for (std::size_t i = ground; i + 2 < out.size(); i += 3) {
    const bool opaque =
        out[i].color.a == 255 && out[i + 1].color.a == 255 && out[i + 2].color.a == 255;
    (opaque ? solid : faded).insert((opaque ? solid : faded).end(), &out[i], &out[i + 3]);
  }
  ASSERT_EQ(solid.size(), 3u * 2u * 3u);  // three faces, two triangles each
  std::set<std::tuple<int, int, int>> shades;
  for (const auto& v : solid) shades.insert({v.color.r, v.color.g, v.color.b});
  EXPECT_EQ(shades.size(), 3u);
  // Every edge fades out within a fringe of about a pixel instead of ending in stair steps.
  ASSERT_FALSE(faded.empty());
  const auto nearestEdge = [&](engine::Vec2 p) {
    float best = 1e9f;
    for (std::size_t t = 0; t < solid.size(); t += 3) {
      for (int k = 0; k < 3; ++k) {
        const engine::Vec2 a = solid[t + static_cast<std::size_t>(k)].position;
        const engine::Vec2 b = solid[t + static_cast<std::size_t>((k + 1) % 3)].position;
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float len2 = dx * dx + dy * dy;
        const float u =
            len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0f, 1.0f) : 0;
        best = std::min(best, std::hypot(p.x - a.x - u * dx, p.y - a.y - u * dy));
      }
    }
    return best;
  };
  for (const auto& v : faded) {
    if (v.color.a == 0) {
      EXPECT_LE(nearestEdge(v.position), StageRenderer::kFringe + 0.01f);
    }
  }
}

TEST(StageRenderer, ObjectsAreDrawnBackToFrontWhateverTheirOrder) {
  const Mesh box = BuiltInBox();
  const Mesh piece;
  StageRenderer r(box, piece);
  for (bool nearFirst : {true, false}) {
    StageFrame f = Looking();
    f.piece.centre = {0, -50, 0};
    const StageFrame::Box nearBox = BoxAt(0, kBlue), farBox = BoxAt(4.8f, kRed);
    f.boxes = nearFirst ? std::vector{nearBox, farBox} : std::vector{farBox, nearBox};
    std::vector<engine::ColoredVertex> out;
    r.Build(f, out);
    EXPECT_LT(FirstOf(out, kRed), FirstOf(out, kBlue)) << nearFirst;
    EXPECT_LT(FirstOf(out, kBlue), out.size());
  }
}

TEST(StageRenderer, ThePieceIsDrawnOverTheBoxItStandsOn) {
  const Mesh box = BuiltInBox();
  Mesh piece = BuiltInPiece();
  for (MeshPart& part : piece.parts) {
    for (MeshFace& face : part.faces) face.color = kRed;
  }
  StageRenderer r(box, piece);
  for (float x : {-0.55f, 0.0f, 0.55f}) {  // anywhere on its top, even near the far edge
    StageFrame f = Looking();
    f.boxes = {BoxAt(0, kBlue)};
    f.piece.centre = {x, 1.5f, 0};
    f.piece.headHeight = 1.5f;
    std::vector<engine::ColoredVertex> out;
    r.Build(f, out);
    EXPECT_LT(FirstOf(out, kBlue), FirstOf(out, kRed)) << x;
  }
}

TEST(StageRenderer, GroundBehindTheCameraIsCutAtTheNearPlane) {
  const Mesh box = BuiltInBox();
  const Mesh piece;
  StageRenderer r(box, piece);
  StageFrame f;
  f.camera = {0, 0.5f, 0};  // low over the ground, which reaches far behind it
  f.focus = {10, 0, 0};
  f.piece.centre = {0, -50, 0};
  std::vector<engine::ColoredVertex> out;
  r.Build(f, out);
  ASSERT_FALSE(out.empty());
  // The horizon lies 2.9 degrees above the middle of the view (about 97 design units up). Ground
  // in front of the camera is all below it; a corner behind the camera, projected without the
  // cut, would come out mirrored above it.
  for (const auto& v : out) {
    ASSERT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
    EXPECT_LT(v.position.y, 100.0f);
  }
  engine::Vec2 design;
  EXPECT_FALSE(r.Project(f, {-5, 0, 0}, design));  // behind the camera
  ASSERT_TRUE(r.Project(f, f.focus, design));
  EXPECT_NEAR(design.x, 0, 1e-3);
  EXPECT_NEAR(design.y, 0, 1e-3);
}

}  // namespace
}  // namespace gb
