/*
 * Turns a StageFrame into flat-shaded 2D triangles without a depth buffer, by painting far objects
 * before near ones. Build sets the camera, then collects the ground, the boxes and the piece as
 * objects, each a run of world-space faces in faces_. It sorts the objects by depth and hands
 * their faces to Emit, which cuts, projects and splits them. view_, proj_ and eye_ are shared by
 * these steps, so SetCamera has to run first. Within an object the faces keep the order in which
 * they were added, which is why a shadow is added after the surface it lies on.
 */
#include "games/jump/screen/StageRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/base/Geometry.h"
#include "games/jump/rules/JumpDefs.h"

namespace gb {
namespace {

// Light from above, a little from the left and the front: tops brightest, fronts middling, the
// left sides darkest, so a box always shows three shades.
const glm::vec3 kLight = glm::normalize(glm::vec3(-0.3f, 1.0f, 0.55f));
// The two shares add up to 1: a face square to the light keeps its full colour, one turned from it
// keeps half.
constexpr float kAmbient = 0.5f;
constexpr float kDiffuse = 0.5f;

constexpr engine::Color kGroundColor{220, 223, 244, 255};
constexpr engine::Color kShadow{24, 27, 58, 70};
constexpr float kGroundCell = 16;
constexpr int kGroundCells = 6;  // per side, centred on the focus
constexpr float kShadowHalf = 0.3f;
// The piece stands on top of whatever box it touches: it is drawn after it.
constexpr float kPieceNearer = 0.6f;

// Clamps before the cast, since converting an out-of-range float to an integer is undefined;
// fractions are cut off, so 127.9 becomes 127.
std::uint8_t Channel(float v) {
  return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

// White leaves the other colour unchanged, which is how the piece is drawn untinted.
engine::Color Multiply(engine::Color a, engine::Color b) {
  return {Channel(static_cast<float>(a.r) * static_cast<float>(b.r) / 255.0f),
          Channel(static_cast<float>(a.g) * static_cast<float>(b.g) / 255.0f),
          Channel(static_cast<float>(a.b) * static_cast<float>(b.b) / 255.0f),
          Channel(static_cast<float>(a.a) * static_cast<float>(b.a) / 255.0f)};
}

// Newell's normal: robust for any flat polygon whatever its corner count.
glm::vec3 PolygonNormal(const glm::vec3* p, int n) {
  glm::vec3 normal{0};
  for (int i = 0; i < n; ++i) {
    const glm::vec3& a = p[i];
    const glm::vec3& b = p[(i + 1) % n];
    normal.x += (a.y - b.y) * (a.z + b.z);
    normal.y += (a.z - b.z) * (a.x + b.x);
    normal.z += (a.x - b.x) * (a.y + b.y);
  }
  const float len = glm::length(normal);
  // The length is twice the polygon's area; a face with next to none gets an upward normal instead
  // of a division by zero.
  return len > 1e-9f ? normal / len : glm::vec3(0, 1, 0);
}

glm::vec3 Centroid(const glm::vec3* p, int n) {
  glm::vec3 c{0};
  for (int i = 0; i < n; ++i) c += p[i];
  return c / static_cast<float>(std::max(1, n));
}

// Drops w without dividing by it, so this suits moves, turns and scales but not a projection.
glm::vec3 Apply(const glm::mat4& m, glm::vec3 p) {
  return glm::vec3(m * glm::vec4(p, 1));
}

}  // namespace

StageRenderer::StageRenderer(const Mesh& box, const Mesh& piece) : box_(box), piece_(piece) {}

void StageRenderer::SetCamera(const StageFrame& frame) {
  // AddMesh tests facing against this point, and BeginObject measures depth with view_, so both
  // must be current before any object is added.
  eye_ = frame.camera;
  view_ = glm::lookAt(frame.camera, frame.focus, glm::vec3(0, 1, 0));
  proj_ = glm::perspective(glm::radians(kFovDegrees), engine::kDesignWidth / engine::kDesignHeight,
                           kNear, 200.0f);
}

// Works out its own matrices, so it needs no Build before it; they must match those of SetCamera
// or the points drift from the picture. A point outside the screen but beyond the near plane still
// returns true.
bool StageRenderer::Project(const StageFrame& frame, glm::vec3 world, engine::Vec2& design) const {
  const glm::mat4 view = glm::lookAt(frame.camera, frame.focus, glm::vec3(0, 1, 0));
  const glm::mat4 proj = glm::perspective(
      glm::radians(kFovDegrees), engine::kDesignWidth / engine::kDesignHeight, kNear, 200.0f);
  const glm::vec4 v = view * glm::vec4(world, 1);
  if (v.z > -kNear) return false;
  const glm::vec4 clip = proj * v;
  // Dividing by w gives -1..1 across the screen, so 0.5 across a width of 750 lands at 187.5 from
  // the centre.
  design = {clip.x / clip.w * engine::kDesignWidth / 2,
            clip.y / clip.w * engine::kDesignHeight / 2};
  return true;
}

engine::Color StageRenderer::Shade(engine::Color base, glm::vec3 normal) const {
  // A dot product of 0.5 gives 0.5 + 0.5 * 0.5 = 0.75, turning a channel of 200 into 150.
  const float light = kAmbient + kDiffuse * std::max(0.0f, glm::dot(normal, kLight));
  return {Channel(static_cast<float>(base.r) * light), Channel(static_cast<float>(base.g) * light),
          Channel(static_cast<float>(base.b) * light), base.a};
}

void StageRenderer::BeginObject(glm::vec3 centre) {
  Object o;
  // The camera looks along negative z in view space, so the sign is turned to make farther larger.
  o.depth = -(view_ * glm::vec4(centre, 1)).z;
  o.first = faces_.size();
  objects_.push_back(o);
}

void StageRenderer::EndObject() {
  // Everything added since BeginObject belongs to the object, so objects cannot be nested.
  objects_.back().count = faces_.size() - objects_.back().first;
}

void StageRenderer::AddGround(const StageFrame& frame) {
  const float half = kGroundCell * kGroundCells / 2;
  // Snapped to whole cells so the tiles stay put in the world as the focus moves: at x = 20 the
  // start is 16 - 48 = -32 and the ground reaches to 64.
  const float x0 = std::floor(frame.focus.x / kGroundCell) * kGroundCell - half;
  const float z0 = std::floor(frame.focus.z / kGroundCell) * kGroundCell - half;
  for (int i = 0; i < kGroundCells; ++i) {
    for (int k = 0; k < kGroundCells; ++k) {
      Face f;
      const float x = x0 + static_cast<float>(i) * kGroundCell;
      const float z = z0 + static_cast<float>(k) * kGroundCell;
      f.corners[0] = {x, 0, z};
      f.corners[1] = {x, 0, z + kGroundCell};
      f.corners[2] = {x + kGroundCell, 0, z + kGroundCell};
      f.corners[3] = {x + kGroundCell, 0, z};
      f.count = 4;
      // One flat colour: uniform triangles take the software renderer's fast fill.
      f.color = kGroundColor;
      f.alwaysFacing = true;
      faces_.push_back(f);
    }
  }
}

void StageRenderer::AddShadow(const StageFrame& frame, bool onGround) {
  const StageFrame::Piece& p = frame.piece;
  float height = 0;
  if (!onGround) height = p.centre.y - JumpDefs::PieceHalf.y - p.sink;
  // The shadow widens as the piece is squashed: at a squashY of 0.5 it is 0.3 * 1.3 = 0.39 to each
  // side.
  const float spread = kShadowHalf * (1 + (1 - p.squashY) * 0.6f);
  const glm::vec3 c{p.centre.x + 0.06f, height + 0.004f, p.centre.z - 0.04f};
  Face f;
  f.corners[0] = c + glm::vec3(-spread, 0, -spread);
  f.corners[1] = c + glm::vec3(-spread, 0, spread);
  f.corners[2] = c + glm::vec3(spread, 0, spread);
  f.corners[3] = c + glm::vec3(spread, 0, -spread);
  f.count = 4;
  f.color = kShadow;
  f.alwaysFacing = true;
  faces_.push_back(f);
}

void StageRenderer::AddMesh(const Mesh& mesh, const glm::mat4& model, engine::Color tint,
                            const glm::mat4* headModel) {
  for (const MeshPart& part : mesh.parts) {
    const bool head = headModel != nullptr && part.name == "Head";
    // The head takes its matrix whole, without its part's origin; the other parts are shifted by
    // theirs.
    const glm::mat4 m = head ? *headModel : glm::translate(model, part.origin);
    // The part's centre tells outward from inward for its faces, whatever their winding.
    glm::vec3 centre{0};
    for (const glm::vec3& v : part.vertices) centre += v;
    centre = Apply(m, centre / static_cast<float>(std::max<std::size_t>(1, part.vertices.size())));
    for (const MeshFace& mf : part.faces) {
      Face f;
      // Twelve corners at most: cutting a convex face at one plane adds at most one more, which
      // stays within Emit's buffers.
      f.count = static_cast<int>(std::min<std::size_t>(mf.corners.size(), 12));
      for (int i = 0; i < f.count; ++i) {
        f.corners[i] = Apply(m, part.vertices[static_cast<std::size_t>(mf.corners[i])]);
      }
      glm::vec3 n = PolygonNormal(f.corners, f.count);
      const glm::vec3 fc = Centroid(f.corners, f.count);
      // Relies on the part being convex, so that outward is away from its centre.
      if (glm::dot(n, fc - centre) < 0) n = -n;
      // Tested against the direction to the eye, not the view axis, because under perspective the
      // faces that show depend on where the object stands. Faces seen edge-on go too.
      if (glm::dot(n, eye_ - fc) <= 0) continue;  // turned away
      f.color = Shade(part.tint ? Multiply(mf.color, tint) : mf.color, n);
      faces_.push_back(f);
    }
  }
}

void StageRenderer::Build(const StageFrame& frame, std::vector<engine::ColoredVertex>& out) {
  faces_.clear();
  objects_.clear();
  SetCamera(frame);
  const StageFrame::Piece& p = frame.piece;

  // Which box the piece is over (its shadow falls on that box's top, else on the ground).
  int support = -1;
  const float pieceBottom = p.centre.y - JumpDefs::PieceHalf.y;
  for (std::size_t i = 0; i < frame.boxes.size(); ++i) {
    const StageFrame::Box& b = frame.boxes[i];
    const float top = b.centre.y + JumpDefs::BoxHalf.y;
    // The 0.3 leaves a box as support when the piece's bottom is a little below its top. If
    // several boxes match, the last one is taken.
    if (std::fabs(p.centre.x - b.centre.x) <= JumpDefs::BoxHalf.x &&
        std::fabs(p.centre.z - b.centre.z) <= JumpDefs::BoxHalf.z && pieceBottom >= top - 0.3f) {
      support = static_cast<int>(i);
    }
  }

  BeginObject(frame.focus);
  objects_.back().depth = std::numeric_limits<float>::max();  // the ground is behind everything
  AddGround(frame);
  if (support < 0) AddShadow(frame, true);
  EndObject();

  for (std::size_t i = 0; i < frame.boxes.size(); ++i) {
    const StageFrame::Box& b = frame.boxes[i];
    const float height = 2 * JumpDefs::BoxHalf.y;
    // The shift by half the sink and the scale below work together to hold the base still. With a
    // height of 1 and a sink of 0.15, the centre drops by 0.075 and the height becomes 0.85, so
    // the top is 0.15 lower and the bottom unmoved.
    glm::mat4 model = glm::translate(glm::mat4(1), b.centre + glm::vec3(0, b.drop - b.sink / 2, 0));
    model = glm::rotate(model, glm::radians(b.yawDegrees), glm::vec3(0, 1, 0));
    model = glm::scale(model, glm::vec3(1, (height - b.sink) / height, 1));
    BeginObject(b.centre);
    AddMesh(box_, model, b.tint, nullptr);
    if (static_cast<int>(i) == support) AddShadow(frame, false);
    EndObject();
  }

  const float spread = 1 + (1 - p.squashY) * 0.5f;
  glm::mat4 base = glm::translate(glm::mat4(1), p.centre - glm::vec3(0, p.sink, 0));
  base = base * glm::mat4_cast(p.rotation);
  // With the foot moved to the origin, the squash below shrinks the body towards its foot, while
  // the rotation above still turns about the body's centre.
  base = glm::translate(base, glm::vec3(0, -JumpDefs::PieceHalf.y, 0));
  const glm::mat4 body = glm::scale(base, glm::vec3(spread, p.squashY, spread) * piece_.scale);
  // Built from base, not body, so the head keeps its shape while the body squashes; headHeight is
  // applied inside the scale and so counts in model units.
  const glm::mat4 head =
      glm::translate(glm::scale(base, glm::vec3(piece_.scale)), glm::vec3(0, p.headHeight, 0));
  BeginObject(p.centre);
  objects_.back().depth -= kPieceNearer;
  AddMesh(piece_, body, {255, 255, 255, 255}, &head);
  EndObject();

  // Stable, so objects at equal depth keep the order they were added in and do not flicker. Only
  // the objects move; their ranges in faces_ stay valid.
  std::stable_sort(objects_.begin(), objects_.end(),
                   [](const Object& a, const Object& b) { return a.depth > b.depth; });
  for (const Object& o : objects_) {
    for (std::size_t i = o.first; i < o.first + o.count; ++i) Emit(faces_[i], out);
  }
}

void StageRenderer::Emit(const Face& face, std::vector<engine::ColoredVertex>& out) const {
  // To view space, then cut away what lies in front of the near plane (Sutherland-Hodgman).
  glm::vec3 in[16];
  for (int i = 0; i < face.count; ++i) in[i] = glm::vec3(view_ * glm::vec4(face.corners[i], 1));
  glm::vec3 kept[20];
  int n = 0;
  for (int i = 0; i < face.count; ++i) {
    const int j = (i + 1) % face.count;
    const glm::vec3& a = in[i];
    const glm::vec3& b = in[j];
    const bool aIn = a.z <= -kNear, bIn = b.z <= -kNear;
    if (aIn) kept[n++] = a;
    // An edge crossing the plane adds the crossing point: from z = -0.1 to -0.5 the factor is -0.2
    // / -0.4 = 0.5. The ends lie on different sides, so the divisor is not zero.
    if (aIn != bIn) kept[n++] = a + (b - a) * ((-kNear - a.z) / (b.z - a.z));
  }
  // Nothing is left to fill when the face lies wholly in front of the near plane.
  if (n < 3) return;
  engine::Vec2 design[20];
  for (int i = 0; i < n; ++i) {
    const glm::vec4 clip = proj_ * glm::vec4(kept[i], 1);
    design[i] = {clip.x / clip.w * engine::kDesignWidth / 2,
                 clip.y / clip.w * engine::kDesignHeight / 2};
  }
  // A fan from the first corner, right for convex faces: four corners give two triangles, five
  // give three.
  for (int i = 1; i + 1 < n; ++i) {
    out.push_back({design[0], face.color});
    out.push_back({design[i], face.color});
    out.push_back({design[i + 1], face.color});
  }
  // Ground and shadow go without a fringe: ground cells meet edge to edge, and a translucent face
  // would show the overlap.
  if (face.color.a == 255 && !face.alwaysFacing) EmitFringe(design, n, face.color, out);
}

void StageRenderer::EmitFringe(const engine::Vec2* p, int n, engine::Color color,
                               std::vector<engine::ColoredVertex>& out) {
  // The face's outline fades out over about a pixel, as the 2D shapes' edges do, instead of
  // ending in stair steps.
  float area = 0;
  for (int i = 0; i < n; ++i) {
    const engine::Vec2 a = p[i], b = p[(i + 1) % n];
    area += a.x * b.y - b.x * a.y;
  }
  // This is twice the signed area; a face projected to a sliver has no clear outside to fade
  // towards.
  if (std::fabs(area) < 1e-3f) return;
  const float side =
      area > 0 ? 1.0f : -1.0f;  // outward is to the right of a counter-clockwise edge
  engine::Color clear = color;
  clear.a = 0;
  auto outward = [&](engine::Vec2 a, engine::Vec2 b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (len < 1e-6f) return engine::Vec2{0, 0};
    // For a counter-clockwise edge from (0, 0) to (10, 0) this gives (0, -1), one unit below the
    // edge and away from the face.
    return engine::Vec2{side * dy / len * kFringe, -side * dx / len * kFringe};
  };
  for (int i = 0; i < n; ++i) {
    const engine::Vec2 a = p[i], b = p[(i + 1) % n], c = p[(i + 2) % n];
    const engine::Vec2 o = outward(a, b);
    const engine::Vec2 next = outward(b, c);
    const engine::Vec2 ao{a.x + o.x, a.y + o.y}, bo{b.x + o.x, b.y + o.y};
    // Colour runs from full on the outline to zero alpha at the outer edge. With the wedge this
    // adds nine vertices per edge, 36 for a quad.
    out.insert(out.end(),
               {{a, color}, {b, color}, {bo, clear}, {a, color}, {bo, clear}, {ao, clear}});
    // The wedge at the corner between this edge's fringe and the next one's.
    out.insert(out.end(), {{b, color}, {bo, clear}, {{b.x + next.x, b.y + next.y}, clear}});
  }
}

}  // namespace gb
