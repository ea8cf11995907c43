#pragma once
// The jump game's models as data: parts of flat faces over shared vertices, read from the game's
// own JSON files ("BuildOut/Jump/Fbx/Box033" for the stage box, "BuildOut/Jump/Fbx/Piece" for
// the piece). A file that is missing or damaged is logged and replaced by a plain built-in shape,
// so the game always has something to draw.
#include <nlohmann/json_fwd.hpp>

#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace gb {

struct MeshFace {
  std::vector<int> corners;  // indices into the part's vertices, three or more, one plane
  engine::Color color;
};

struct MeshPart {
  std::string name;
  glm::vec3 origin{0};  // where the part's own origin sits in the model
  bool tint = false;    // face colours are multiplied by the instance's material colour
  std::vector<glm::vec3> vertices;
  std::vector<MeshFace> faces;
};

struct Mesh {
  std::string name;
  float scale = 1;  // model units to world units
  std::vector<MeshPart> parts;
  const MeshPart* Part(std::string_view partName) const;
};

// Nullopt with `error` set when the description is not a usable mesh.
std::optional<Mesh> ParseMesh(const nlohmann::json& json, std::string& error);

// The stage box and the piece, from the resource store or, failing that, built in.
const Mesh& BoxMesh();
const Mesh& PieceMesh();
// Reads `assetPath` (without ".json") below the resource root; `fallback` when it cannot.
Mesh LoadMesh(std::string_view assetPath, Mesh fallback);
Mesh BuiltInBox();
Mesh BuiltInPiece();

}  // namespace gb
