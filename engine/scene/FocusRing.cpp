/*
 * Moves a keyboard focus over the pressable nodes of a tree without keeping a list of them: Move,
 * Step and Press collect the reachable targets afresh, resolve the remembered focus against that
 * list, then land on a target or click it. Target pointers point into the caller's own vector and
 * die with it, so what lasts between calls is held in NodeHandles. Refresh works out which box to
 * draw and Record only reads that result, so the ring follows a moving node only if Refresh runs
 * before Record.
 */
#include "engine/scene/FocusRing.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Button.h"
#include "engine/scene/Node.h"
#include "engine/scene/Redraw.h"
#include "engine/scene/SceneWalk.h"
#include "engine/scene/Toggle.h"
#include "engine/scene/TouchBlocker.h"
#include "engine/scene/TouchTargets.h"

namespace engine {
namespace {

constexpr float kRingGap = 6;    // between the node's box and the ring
constexpr float kRingWidth = 6;  // the bright ring
constexpr float kHaloWidth = 3;  // the dark edge around it, so it shows on light and dark alike
constexpr float kSameRow = 24;   // centres closer than this in height read as one row
constexpr std::size_t kHistory = 8;
constexpr Color kRingColour{255, 214, 64, 255};
constexpr Color kHaloColour{24, 28, 48, 220};

Vec2 Centre(const Rect& r) {
  return {r.x + r.w / 2, r.y + r.h / 2};
}

// The first active Button or Toggle decides alone: if it is not interactable the result is null,
// even when another one follows it on the node.
const TouchHandler* PressableHandler(const Node& node) {
  for (const auto& c : node.Components()) {
    if (!c->IsActive()) continue;
    if (auto* b = dynamic_cast<const Button*>(c.get())) return b->Interactable() ? b : nullptr;
    if (auto* t = dynamic_cast<const Toggle*>(c.get())) return t->Interactable() ? t : nullptr;
  }
  return nullptr;
}

bool OnCanvas(Vec2 p) {
  return std::fabs(p.x) <= kDesignWidth / 2 && std::fabs(p.y) <= kDesignHeight / 2;
}

// Top to bottom, then left to right.
bool ReadsBefore(const Rect& a, const Rect& b) {
  const Vec2 ca = Centre(a), cb = Centre(b);
  if (std::fabs(ca.y - cb.y) > kSameRow) return ca.y > cb.y;
  return ca.x < cb.x;
}

// How far `to` lies from `from` going `dir` (a unit step); negative when it is not that way. Nodes
// in the same row or column (their boxes overlap across the move) come before those off it.
constexpr float kOffLine = 10000;

// Splits the offset between centres into a part along the move and a part across it. Going right
// between 100 by 100 boxes, a centre at (200, 40) overlaps in height and scores 200 + 20 = 220;
// one at (150, 120) does not and scores 10000 + 150 + 240 = 10390, so the first wins although it
// is further along.
float DistanceThatWay(const Rect& from, const Rect& to, Vec2 dir) {
  const Vec2 a = Centre(from), b = Centre(to);
  const Vec2 d = b - a;
  const float along = d.x * dir.x + d.y * dir.y;
  if (along <= 1) return -1;
  const float across = std::fabs(d.x * dir.y - d.y * dir.x);
  const bool sideways = dir.x != 0;
  const bool overlaps = sideways ? (to.y < from.y + from.h && from.y < to.y + to.h)
                                 : (to.x < from.x + from.w && from.x < to.x + to.w);
  return overlaps ? along + across * 0.5f : kOffLine + along + across * 2;
}

// The bars lie outside `r`; the top and bottom ones are longer by a width at each end to fill the
// corners. Each is placed by its centre because a command's default pivot is its middle.
void AddFrame(const Rect& r, float width, Color colour, DrawList& out) {
  auto bar = [&](float x, float y, float w, float h) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Rect;
    c.transform = Affine::Translate(x + w / 2, y + h / 2);
    c.size = {w, h};
    c.color = colour;
    c.cornerRadius = width / 2;
    out.push_back(std::move(c));
  };
  bar(r.x - width, r.y + r.h, r.w + 2 * width, width);    // top
  bar(r.x - width, r.y - width, r.w + 2 * width, width);  // bottom
  bar(r.x - width, r.y, width, r.h);                      // left
  bar(r.x + r.w, r.y, width, r.h);                        // right
}

}  // namespace

// The roots are asked for again at each collection, so a change of scene or panel needs no call
// here.
FocusRing::FocusRing(Roots roots) : roots_(std::move(roots)) {}

std::vector<FocusRing::Target> FocusRing::Targets() const {
  const std::vector<TouchTarget> touch = CollectTouchTargets(roots_());
  std::vector<Target> out;
  for (const TouchTarget& t : touch) {
    const TouchHandler* handler = PressableHandler(*t.node);
    if (handler == nullptr || handler->GetFocusRole() == FocusRole::Skip) continue;
    if (t.opacity < 0.05f) continue;
    const Rect box = BoundsOf(t.transform, t.node->LocalBox());
    if (box.w <= 0 || box.h <= 0) continue;
    const Vec2 centre = Centre(box);
    if (!OnCanvas(centre) || (t.clip && !t.clip->Contains(centre))) continue;
    // The topmost taker at the centre may be the node itself or something inside it; anything else
    // there covers the node and rules it out.
    const TouchTarget* top = TopmostAt(touch, centre);
    if (top == nullptr || (top->node != t.node && !t.node->IsAncestorOf(*top->node))) continue;
    out.push_back({const_cast<Node*>(t.node), box, handler->GetFocusRole() == FocusRole::First,
                   handler->GetFocusRole() == FocusRole::NotFirst});
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const Target& a, const Target& b) { return ReadsBefore(a.box, b.box); });
  return out;
}

// Two passes, so a First node wins even when it reads later than an ordinary one. Null when every
// target is NotFirst or the list is empty.
const FocusRing::Target* FocusRing::SafeChoice(const std::vector<Target>& targets) const {
  for (const Target& t : targets) {
    if (t.first) return &t;
  }
  for (const Target& t : targets) {
    if (!t.notFirst) return &t;
  }
  return nullptr;
}

// Not a plain lookup: when the remembered node is out of reach this moves the focus, through the
// history from newest to oldest and then to the safe choice.
const FocusRing::Target* FocusRing::Current(const std::vector<Target>& targets) {
  auto find = [&](const NodeHandle& h) -> const Target* {
    const Node* node = h.Get();
    if (node == nullptr) return nullptr;
    for (const Target& t : targets) {
      if (t.node == node) return &t;
    }
    return nullptr;
  };
  if (const Target* t = find(focused_)) return t;
  for (auto it = history_.rbegin(); it != history_.rend(); ++it) {
    if (const Target* t = find(*it)) {
      // Land edits history_ and so invalidates `it`; the loop has to be left right after.
      Land(*t);
      return t;
    }
  }
  const Target* safe = SafeChoice(targets);
  if (safe != nullptr) {
    Land(*safe);
    // Set after Land, which clears the flag.
    bySelf_ = true;
  }
  return safe;
}

void FocusRing::Land(const Target& target) {
  // Where the ring fell back to by itself is no place to come back to.
  const bool wasBySelf = bySelf_;
  bySelf_ = false;
  if (focused_.Get() == target.node) return;
  if (focused_.Get() != nullptr && !wasBySelf) {
    // Keeps a node from appearing twice and drops freed ones. With history A, B and focus C,
    // landing on B leaves A, C.
    std::erase_if(history_, [&](const NodeHandle& h) {
      return h.Get() == nullptr || h.Get() == focused_.Get() || h.Get() == target.node;
    });
    history_.push_back(focused_);
    if (history_.size() > kHistory) history_.erase(history_.begin());
  }
  focused_ = target.node->Handle();
  MarkRedraw();
}

void FocusRing::Reveal() {
  keyboard_ = true;
  if (shown_) return;
  shown_ = true;
  // Shown over a panel, the ring goes again with the panel (a game's board has keys of its own).
  shownForPanel_ = ModalOpen();
  MarkRedraw();
}

bool FocusRing::Show(bool staysAfterPanel) {
  const std::vector<Target> targets = Targets();
  Reveal();
  // Has to follow Reveal, which sets the flag when a panel is open.
  if (staysAfterPanel) shownForPanel_ = false;

  return Current(targets) != nullptr;
}

void FocusRing::Hide() {
  // Without this flag Refresh no longer brings the ring up when a panel opens; Park leaves it set.
  keyboard_ = false;
  Park();
}

void FocusRing::Park() {
  shownForPanel_ = false;
  if (!shown_) return;
  shown_ = false;
  MarkRedraw();
}

bool FocusRing::Move(Vec2 direction, bool inLine) {
  const bool wasShown = shown_;
  const std::vector<Target> targets = Targets();
  Reveal();
  const Target* from = Current(targets);
  if (from == nullptr) return false;
  if (!wasShown) return true;  // the first key only shows where the ring is
  const Target* best = nullptr;
  float bestDistance = 0;
  for (const Target& t : targets) {
    if (&t == from) continue;
    const float d = DistanceThatWay(from->box, t.box, direction);
    // On equal distances the earlier target in reading order stays. In-line moves drop whatever
    // carries the kOffLine penalty.
    if (d < 0 || (inLine && d >= kOffLine) || (best != nullptr && d >= bestDistance)) continue;
    best = &t;
    bestDistance = d;
  }
  if (best == nullptr) return false;
  Land(*best);
  return true;
}

bool FocusRing::Step(int delta, bool wrap) {
  const bool wasShown = shown_;
  const std::vector<Target> targets = Targets();
  Reveal();
  const Target* from = Current(targets);
  if (from == nullptr) return false;
  if (!wasShown) return true;
  const auto n = static_cast<long>(targets.size());
  // `from` points into `targets`, so the difference is its index.
  long at = from - targets.data();
  at += delta;
  if (at < 0 || at >= n) {
    if (!wrap) return false;
    // The remainder of a negative number is negative in C++, hence the added n: with 5 targets, -1
    // becomes 4 and 5 becomes 0.
    at = ((at % n) + n) % n;
  }
  Land(targets[static_cast<std::size_t>(at)]);
  return true;
}

bool FocusRing::Press() {
  if (!shown_) return false;
  const std::vector<Target> targets = Targets();
  const Target* t = Current(targets);
  if (t == nullptr) return false;
  Node& node = *t->node;
  for (const auto& c : node.Components()) {
    if (!c->IsActive()) continue;
    if (auto* b = dynamic_cast<Button*>(c.get())) {
      // Return straight after the click: its callback may change the tree, including the
      // components being looped over.
      b->Click();
      return true;
    }
    if (auto* toggle = dynamic_cast<Toggle*>(c.get())) {
      toggle->Click();
      return true;
    }
  }
  return false;
}

Node* FocusRing::Focused() {
  if (!shown_) return nullptr;
  const std::vector<Target> targets = Targets();
  const Target* t = Current(targets);
  return t == nullptr ? nullptr : t->node;
}

// When the node cannot be reached, nothing changes: the ring is neither shown nor moved.
bool FocusRing::FocusOn(Node& node) {
  const std::vector<Target> targets = Targets();
  for (const Target& t : targets) {
    if (t.node != &node) continue;
    Reveal();
    Land(t);
    return true;
  }
  return false;
}

bool FocusRing::ModalOpen() const {
  constexpr float kMostOfTheCanvas = 0.8f * kDesignWidth * kDesignHeight;
  for (const TouchTarget& t : CollectTouchTargets(roots_())) {
    if (t.node->Get<TouchBlocker>() == nullptr) continue;
    const Rect box = BoundsOf(t.transform, t.node->LocalBox());
    // Compares area, not shape, and the box is not cut to the canvas, so parts outside it count
    // too.
    if (box.w * box.h >= kMostOfTheCanvas) return true;
  }
  return false;
}

void FocusRing::Refresh() {
  // A panel that opens while the keys are in use shows the ring on its safe choice at once; when
  // it closes the ring goes back to where it was (hidden over a game's board).
  if (!shown_ && keyboard_ && ModalOpen()) {
    shown_ = shownForPanel_ = true;
    MarkRedraw();
  } else if (shownForPanel_ && !ModalOpen()) {
    shown_ = shownForPanel_ = false;
    MarkRedraw();
  }
  if (!shown_) {
    drawn_ = false;
    return;
  }
  const std::vector<Target> targets = Targets();
  const Target* t = Current(targets);
  // Landed on its own before the layer's first choice was in reach (cards still sliding in):
  // it moves there once it is.
  if (t != nullptr && bySelf_ && !t->first) {
    const Target* safe = SafeChoice(targets);
    if (safe != nullptr && safe->first) {
      Land(*safe);
      // Still counts as an automatic landing, so the next move away does not put this node in the
      // history.
      bySelf_ = true;
      t = safe;
    }
  }
  const bool drawn = t != nullptr;
  const Rect box = drawn ? t->box : Rect{};
  // Compared with the last frame's box, so a node that slides or scales under the ring causes a
  // redraw while a still one does not.
  if (drawn != drawn_ || box.x != drawnBox_.x || box.y != drawnBox_.y || box.w != drawnBox_.w ||
      box.h != drawnBox_.h)
    MarkRedraw();
  drawn_ = drawn;
  drawnBox_ = box;
}

void FocusRing::Record(DrawList& out) const {
  if (!shown_ || !drawn_) return;
  const Rect inner{drawnBox_.x - kRingGap, drawnBox_.y - kRingGap, drawnBox_.w + 2 * kRingGap,
                   drawnBox_.h + 2 * kRingGap};
  const Rect ring{inner.x - kRingWidth, inner.y - kRingWidth, inner.w + 2 * kRingWidth,
                  inner.h + 2 * kRingWidth};
  AddFrame(ring, kHaloWidth, kHaloColour, out);
  AddFrame(inner, kRingWidth, kRingColour, out);
  // The inner dark edge: the frame is inset by its own width so that its bars end exactly where
  // the bright ring begins. From the node outwards there are 3 units of gap, 3 dark, 6 bright and
  // 3 dark, 15 in all.
  AddFrame({inner.x + kHaloWidth, inner.y + kHaloWidth, inner.w - 2 * kHaloWidth,
            inner.h - 2 * kHaloWidth},
           kHaloWidth, kHaloColour, out);
}

// Skips Current, so asking does not move the focus.
std::vector<Node*> FocusRing::Reachable() const {
  std::vector<Node*> out;
  for (const Target& t : Targets()) out.push_back(t.node);
  return out;
}

}  // namespace engine
