#pragma once
// Template fields that name another node of the tree ("target": "Buttons/Start"). The path is
// looked up once the whole tree is built: below the node itself, then below each ancestor in turn,
// so a template can point at its siblings and an enclosing screen can point into it.
#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace gb {

engine::Node* FindLinked(engine::Node& from, const std::string& path);

// Calls `use` with the node found, or reports the path as a template error.
void LinkWhenBuilt(engine::Node& from, std::string what, std::string path,
                   std::function<void(engine::Node& self, engine::Node& linked)> use);

}  // namespace gb
