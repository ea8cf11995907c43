#pragma once
// A resource store whose background loads finish when the test says so (or at the first poll),
// counting how often it is asked.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "resources/ResourceHandler.h"

namespace gbtest {

struct FakeLoadState {
  gb::AssetPtr result;
  bool done = false;
};

class FakeLoad final : public gb::PendingLoad {
 public:
  explicit FakeLoad(std::shared_ptr<FakeLoadState> state) : state_(std::move(state)) {}
  bool IsDone() override { return state_->done; }
  gb::AssetPtr Result() override { return state_->result; }

 private:
  std::shared_ptr<FakeLoadState> state_;
};

class FakeStore final : public gb::ResourceHandler {
 public:
  gb::AssetPtr Load(const std::string& storePath, gb::ResourceType type) override {
    ++loads;
    return Find(storePath, type);
  }
  std::unique_ptr<gb::PendingLoad> StartLoad(const std::string& storePath,
                                             gb::ResourceType type) override {
    ++starts;
    auto state = std::make_shared<FakeLoadState>();
    state->result = Find(storePath, type);
    state->done = finishAtOnce;
    started.emplace_back(storePath, state);
    return std::make_unique<FakeLoad>(state);
  }
  // Finishes the background loads of that path started so far.
  void Finish(const std::string& storePath) {
    for (auto& [path, state] : started)
      if (path == storePath) state->done = true;
  }

  // Every "BuildOut/<M>/Sounds/<name>" is a sound unless its name is missing.
  bool servesAnySound = false;
  std::set<std::string> missingSounds;
  std::map<std::string, gb::AssetPtr> assets;
  bool finishAtOnce = false;
  int loads = 0;
  int starts = 0;
  std::vector<std::pair<std::string, std::shared_ptr<FakeLoadState>>> started;

 private:
  gb::AssetPtr Find(const std::string& storePath, gb::ResourceType) const {
    if (auto it = assets.find(storePath); it != assets.end()) return it->second;
    auto slash = storePath.rfind('/');
    std::string name = storePath.substr(slash + 1);
    if (servesAnySound && storePath.find("/Sounds/") != std::string::npos &&
        !missingSounds.contains(name))
      return std::make_shared<gb::ClipContainer>(
          std::make_shared<gb::AudioClip>(storePath + ".wav"));
    return nullptr;
  }
};

}  // namespace gbtest
