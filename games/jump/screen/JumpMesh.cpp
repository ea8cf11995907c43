/*
 * Turns a JSON description of flat-faced parts into a Mesh and hands out the game's two models.
 * LoadMesh reads and parses the text, ParseMesh checks the top level, and ReadPart takes each part
 * through ReadPoint and ReadFace. A failure at any depth comes back as nullopt and rejects the
 * whole model, so the fallback replaces it entirely, not part by part. The reason travels up in
 * `error` and ends in one log line.
 */
#include "games/jump/screen/JumpMesh.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/device/ResourceRoot.h"
#include "engine/scene/TemplateFields.h"
#include "games/jump/rules/JumpDefs.h"

namespace gb {
namespace {

constexpr std::size_t kMaxVertices = 4096;
constexpr std::size_t kMaxCorners = 12;  // the renderer's face buffer, with room for clipping

// A field that may be left out but, when written, must be of its own kind: a model written by hand
// can put a number where a name goes, and that is damage to report, not an exception to throw.
std::optional<std::string> OptionalText(const nlohmann::json& j, const char* key,
                                        std::string fallback) {
  if (!j.contains(key)) return fallback;
  if (!j[key].is_string()) return std::nullopt;
  return j[key].get<std::string>();
}

std::optional<bool> OptionalFlag(const nlohmann::json& j, const char* key) {
  if (!j.contains(key)) return false;
  if (!j[key].is_boolean()) return std::nullopt;
  return j[key].get<bool>();
}

std::optional<glm::vec3> ReadPoint(const nlohmann::json& j) {
  if (!j.is_array() || j.size() != 3) return std::nullopt;
  glm::vec3 p{0};
  for (int i = 0; i < 3; ++i) {
    if (!j[static_cast<std::size_t>(i)].is_number()) return std::nullopt;
    p[i] = j[static_cast<std::size_t>(i)].get<float>();
    // A number that JSON can hold but a float cannot, such as 1e300, turns infinite in the
    // conversion and is refused here.
    if (!std::isfinite(p[i])) return std::nullopt;
  }
  return p;
}

std::optional<MeshFace> ReadFace(const nlohmann::json& j, std::size_t vertexCount) {
  if (!j.is_object() || !j.contains("corners") || !j["corners"].is_array()) return std::nullopt;
  MeshFace face;
  for (const auto& c : j["corners"]) {
    if (!c.is_number_integer()) return std::nullopt;
    const auto index = c.get<long long>();
    // With 8 vertices, 0 to 7 pass and 8 is refused, so later code can index the vertices
    // unchecked. An unsigned value too big for long long wraps to a negative one and fails the
    // same test.
    if (index < 0 || static_cast<std::size_t>(index) >= vertexCount) return std::nullopt;
    face.corners.push_back(static_cast<int>(index));
  }
  if (face.corners.size() < 3 || face.corners.size() > kMaxCorners) return std::nullopt;
  const auto color = OptionalText(j, "color", "#FFFFFF");
  if (!color) return std::nullopt;
  auto parsed = engine::ParseColor(*color);
  if (!parsed) return std::nullopt;
  face.color = *parsed;
  return face;
}

std::optional<MeshPart> ReadPart(const nlohmann::json& j, std::string& error) {
  MeshPart part;
  // Read before the rest because every later message quotes the part's name.
  const auto name = OptionalText(j, "name", "");
  if (!name) {
    error = "a part's name is not text";
    return std::nullopt;
  }
  part.name = *name;
  if (!j.contains("vertices") || !j["vertices"].is_array() || !j.contains("faces") ||
      !j["faces"].is_array()) {
    error = "part " + part.name + " lacks vertices or faces";
    return std::nullopt;
  }
  if (j.contains("origin")) {
    auto origin = ReadPoint(j["origin"]);
    if (!origin) {
      error = "part " + part.name + " has a bad origin";
      return std::nullopt;
    }
    part.origin = *origin;
  }
  const auto tint = OptionalFlag(j, "tint");
  // Tests whether a value came back, not the flag itself: a tint that is left out or false passes.
  if (!tint) {
    error = "part " + part.name + " has a tint that is not true or false";
    return std::nullopt;
  }
  part.tint = *tint;
  // Checked before the loop, so an oversized list is turned down without being copied.
  if (j["vertices"].size() > kMaxVertices) {
    error = "part " + part.name + " has too many vertices";
    return std::nullopt;
  }
  for (const auto& v : j["vertices"]) {
    auto p = ReadPoint(v);
    if (!p) {
      error = "part " + part.name + " has a bad vertex";
      return std::nullopt;
    }
    part.vertices.push_back(*p);
  }
  // Faces come after the vertices because each corner is checked against the final vertex count.
  for (const auto& f : j["faces"]) {
    auto face = ReadFace(f, part.vertices.size());
    if (!face) {
      error = "part " + part.name + " has a bad face";
      return std::nullopt;
    }
    part.faces.push_back(std::move(*face));
  }
  return part;
}

MeshPart BoxPart(std::string name, glm::vec3 half, glm::vec3 centre, engine::Color color) {
  MeshPart part;
  part.name = std::move(name);
  // The bits of i choose the signs: 1 for x, 2 for y, 4 for z. Corner 5 (binary 101) is at +x, -y,
  // +z.
  for (int i = 0; i < 8; ++i) {
    part.vertices.push_back(centre + glm::vec3((i & 1) ? half.x : -half.x,
                                               (i & 2) ? half.y : -half.y,
                                               (i & 4) ? half.z : -half.z));
  }
  // Indices follow that bit numbering, in the order top, bottom, +z, -z, -x, +x. Each face runs
  // counter-clockwise seen from outside: for the top, (6 - 2) x (7 - 6) is z cross x, which points
  // to +y. Renumbering the corners means redoing this table.
  const int faces[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {4, 5, 7, 6},
                           {0, 2, 3, 1}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  for (const auto& f : faces) part.faces.push_back({{f[0], f[1], f[2], f[3]}, color});
  return part;
}

}  // namespace

// Gives the first part when names repeat, null when none matches. The pointer goes into `parts`,
// so it lasts only while that vector is left unchanged.
const MeshPart* Mesh::Part(std::string_view partName) const {
  for (const MeshPart& p : parts) {
    if (p.name == partName) return &p;
  }
  return nullptr;
}

std::optional<Mesh> ParseMesh(const nlohmann::json& json, std::string& error) {
  if (!json.is_object() || !json.contains("parts") || !json["parts"].is_array() ||
      json["parts"].empty()) {
    error = "no parts";
    return std::nullopt;
  }
  Mesh mesh;
  const auto name = OptionalText(json, "name", "");
  if (!name) {
    error = "its name is not text";
    return std::nullopt;
  }
  mesh.name = *name;
  if (json.contains("scale")) {
    // Written as "not above zero" so that NaN is refused along with zero and negatives.
    if (!json["scale"].is_number() || !(json["scale"].get<float>() > 0)) {
      error = "bad scale";
      return std::nullopt;
    }
    mesh.scale = json["scale"].get<float>();
  }
  for (const auto& p : json["parts"]) {
    if (!p.is_object()) {
      error = "a part is not an object";
      return std::nullopt;
    }
    auto part = ReadPart(p, error);
    if (!part) return std::nullopt;
    mesh.parts.push_back(std::move(*part));
  }
  return mesh;
}

Mesh LoadMesh(std::string_view assetPath, Mesh fallback) {
  const std::filesystem::path file = engine::ResourceRoot() / (std::string(assetPath) + ".json");
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine::LogError("Jump: cannot read the model " + file.string() + "; a plain one stands in");
    return fallback;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // With the last argument false, bad text yields a discarded value instead of an exception;
  // `error` then keeps its preset "not JSON".
  auto json = nlohmann::json::parse(text.str(), nullptr, false);
  std::string error = "not JSON";
  std::optional<Mesh> mesh;
  if (!json.is_discarded()) mesh = ParseMesh(json, error);
  if (!mesh) {
    engine::LogError("Jump: the model " + file.string() + " is damaged (" + error +
                     "); a plain one stands in");
    return fallback;
  }
  return std::move(*mesh);
}

Mesh BuiltInBox() {
  Mesh mesh;
  mesh.name = "Box033";
  // The physics half extents at scale 1 make the drawn box match its body, and white faces take on
  // the instance's colour unaltered when tinted.
  const auto& h = JumpDefs::BoxHalf;
  mesh.parts.push_back(BoxPart("Body", {h.x, h.y, h.z}, {0, 0, 0}, {255, 255, 255, 255}));
  mesh.parts.back().tint = true;
  return mesh;
}

Mesh BuiltInPiece() {
  Mesh mesh;
  mesh.name = "Piece";
  mesh.scale = 0.5f;
  // At scale 0.5 the body spans y 0 to 1.1 in the model, 0 to 0.55 in the world.
  mesh.parts.push_back(BoxPart("Body", {0.45f, 0.55f, 0.45f}, {0, 0.55f, 0}, {74, 79, 158, 255}));
  mesh.parts.push_back(BoxPart("Head", {0.35f, 0.35f, 0.35f}, {0, 0, 0}, {74, 79, 158, 255}));
  // The head's vertices surround its own origin, so this offset alone sets its height: 1.5 puts it
  // at y 1.15 to 1.85, just clear of the body.
  mesh.parts.back().origin = {0, JumpDefs::HeadHeight, 0};
  return mesh;
}

const Mesh& BoxMesh() {
  // Loaded on the first call and kept for the program's life, the fallback included: a file
  // repaired later is not read again.
  static const Mesh mesh = LoadMesh("BuildOut/Jump/Fbx/Box033", BuiltInBox());
  return mesh;
}

const Mesh& PieceMesh() {
  static const Mesh mesh = LoadMesh("BuildOut/Jump/Fbx/Piece", BuiltInPiece());
  return mesh;
}

}  // namespace gb
