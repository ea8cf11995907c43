// The tree dump of a chain of nodes, by depth: the cost should grow with the size of the dump
// (each node's path is as long as its depth), not faster.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/scene/DumpTree.h"
#include "engine/scene/Node.h"

namespace {

void BM_DumpTreeOfAChain(benchmark::State& state) {
  auto root = std::make_unique<engine::Node>("root");
  engine::Node* tip = root.get();
  for (int64_t i = 0; i < state.range(0); ++i) tip = tip->CreateChild("n" + std::to_string(i % 10));
  for (auto _ : state) benchmark::DoNotOptimize(engine::DumpTree(*root));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_DumpTreeOfAChain)->RangeMultiplier(4)->Range(16, 1024)->Complexity();

}  // namespace
