// A 2,000-node screen: 40 panels of 49 cells (a rounded rect and a label each), one clipping panel
// and a sorted layer, then the two per-frame costs: recording the draw list and hit-testing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/scene/Button.h"
#include "engine/scene/DrawListBuilder.h"
#include "engine/scene/InputRouter.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/RoundedRect.h"

namespace {

// Builds one node tree and times two uses of it: recording its draw list, and finding what lies
// under a moving point. Each benchmark builds its own tree before its loop, so construction is not
// timed. The caller owns the root, and the list and router work from that tree, so it must outlive
// their use.
std::unique_ptr<engine::Node> BuildScreen() {
  auto root = std::make_unique<engine::Node>("root");
  int count = 1;
  for (int p = 0; p < 40; ++p) {
    engine::Node& panel = *root->CreateChild("panel" + std::to_string(p));
    panel.SetSize({700, 700});
    panel.SetPosition({0, static_cast<float>(p % 4) * 10});
    panel.SetClipChildren(p == 0);
    if (p % 10 == 9) panel.SetDrawingOrder(p);
    ++count;
    for (int c = 0; c < 49; ++c, ++count) {
      engine::Node& cell = *panel.CreateChild("cell" + std::to_string(c));
      // Seven columns at a pitch of 100, centred on the panel: cell 0 is at (-300, -300), cell 24
      // at (0, 0), cell 48 at (300, 300).
      cell.SetPosition(
          {static_cast<float>(c % 7) * 100 - 300, static_cast<float>(c / 7) * 100 - 300});
      cell.SetSize({90, 90});
      cell.Add<engine::RoundedRect>(engine::Color{200, 120, 40, 255}, 12);
      cell.Add<engine::Label>(std::to_string(c));
      if (c % 5 == 0) cell.Add<engine::Button>();
    }
  }
  benchmark::DoNotOptimize(count);  // 1 + 40 + 40 * 49 = 2,001 nodes
  return root;
}

void BM_BuildDrawList(benchmark::State& state) {
  auto root = BuildScreen();
  // One list serves all iterations, so its setup is not timed.
  engine::DrawList list;
  for (auto _ : state) {
    engine::BuildDrawList(*root, list);
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["commands"] = static_cast<double>(list.size());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

void BM_HitTest(benchmark::State& state) {
  auto root = BuildScreen();
  engine::InputRouter router(*root);
  float x = -300;
  for (auto _ : state) {
    benchmark::DoNotOptimize(router.HitTest({x, -300}));
    // Sweeps in steps of 7 from -300 to 302, then starts again, so successive tests meet different
    // cells and gaps.
    x = x > 300 ? -300 : x + 7;
  }
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

}  // namespace
