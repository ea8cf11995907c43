#pragma once
// The jump game's small 3D view: the ground, the boxes and the piece seen through a perspective
// camera, turned into flat-shaded coloured triangles for the draw list. Faces turned away from the
// camera are dropped, those crossing the near plane are cut, and objects are drawn back to front
// (the faces of one convex part never overlap, so sorting whole objects is enough). One
// directional light shades each face, so the three faces of a box that show are three shades.
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/scene/DrawList.h"
#include "games/jump/screen/JumpMesh.h"

namespace gb {

struct StageFrame {
  glm::vec3 camera{0, 5, 10};
  glm::vec3 focus{0};  // the point the camera looks at

  struct Box {
    glm::vec3 centre{0};
    float yawDegrees = 0;
    float sink = 0;  // the top pressed down by this much (world units), the base stays
    float drop = 0;  // raised by this much while it falls into place
    engine::Color tint;
  };
  std::vector<Box> boxes;

  struct Piece {
    glm::vec3 centre{0};  // the body's centre (its centre of mass)
    glm::quat rotation{1, 0, 0, 0};
    float squashY = 1;     // height factor of the body while a press is held
    float headHeight = 0;  // the head's local height, in model units
    float sink = 0;        // lowered with the box under it
  } piece;
};

class StageRenderer {
 public:
  StageRenderer(const Mesh& box, const Mesh& piece);

  // Appends the frame's triangles (design units: 750 x 1334 with the origin at the centre).
  void Build(const StageFrame& frame, std::vector<engine::ColoredVertex>& out);

  // Design point of a world point (for tests and the screen's hit checks); false behind the camera.
  bool Project(const StageFrame& frame, glm::vec3 world, engine::Vec2& design) const;

  static constexpr float kFovDegrees = 38;
  static constexpr float kNear = 0.3f;
  // How far, in design units, a face's edge fades out.
  static constexpr float kFringe = 1.0f;

 private:
  struct Face {
    glm::vec3 corners[16];
    int count = 0;
    engine::Color color;
    bool alwaysFacing = false;  // the ground: drawn from above whatever the winding
  };
  struct Object {
    float depth = 0;                   // view-space distance; larger is farther
    std::size_t first = 0, count = 0;  // its faces in faces_
  };

  void SetCamera(const StageFrame& frame);
  void AddGround(const StageFrame& frame);
  void AddShadow(const StageFrame& frame, bool onGround);
  void AddMesh(const Mesh& mesh, const glm::mat4& model, engine::Color tint,
               const glm::mat4* headModel);
  void BeginObject(glm::vec3 centre);
  void EndObject();
  void Emit(const Face& face, std::vector<engine::ColoredVertex>& out) const;
  static void EmitFringe(const engine::Vec2* outline, int n, engine::Color color,
                         std::vector<engine::ColoredVertex>& out);
  engine::Color Shade(engine::Color base, glm::vec3 normal) const;

  const Mesh& box_;
  const Mesh& piece_;
  glm::mat4 view_{1}, proj_{1};
  glm::vec3 eye_{0};
  std::vector<Face> faces_;
  std::vector<Object> objects_;
};

}  // namespace gb
