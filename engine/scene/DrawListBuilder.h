#pragma once
// Records what a node tree draws, in drawing order, for the backend to play back.
//
// Order: parent before children, children in sibling order. A node that sets a drawing order
// starts a new sorting layer for its subtree: a node's children are sorted, stably, by their
// effective order (their own, else the parent's effective one); lower orders draw first, equal
// orders keep tree order, and a subtree is never split (an order only competes with siblings).
//
// Skipped: inactive or destroyed nodes (with their subtrees), nodes whose accumulated opacity is 0
// (with their subtrees), and the node's own drawing when its size is zero (its children still
// draw). A node with ClipsChildren clips its subtree to its axis-aligned design-space box, inside
// any clip above it. Commands carry the accumulated opacity and grey and the design transform
// (children of a Camera2D are mapped through its view).
#include <vector>

#include "engine/scene/DrawList.h"

namespace engine {

class Node;

void BuildDrawList(const Node& root, DrawList& out);  // clears `out` first
// Several roots, the first drawn first (the last one ends up on top).
void BuildDrawList(const std::vector<const Node*>& roots, DrawList& out);
void AppendDrawList(const Node& root, DrawList& out);

}  // namespace engine
