#pragma once
// Screen tests do not draw, so a sprite naming a picture that does not exist would go unnoticed.
// While a PictureCheck lives, every "picture not found" line fails the running test, and
// LookUpShown() asks for the file of each picture the current scenes would draw, as the renderer
// does (each path once per check).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/device/PictureFile.h"
#include "engine/scene/DrawList.h"
#include "engine/scene/SceneManager.h"

namespace gb::test {

class PictureCheck {
 public:
  PictureCheck()
      : sink_(engine::AddLogSink([](engine::LogLevel, std::string_view line) {
          if (line.find("picture not found") != std::string_view::npos) {
            ADD_FAILURE() << line;
          }
        })) {
    Asked().clear();
  }
  ~PictureCheck() { engine::RemoveLogSink(sink_); }
  PictureCheck(const PictureCheck&) = delete;
  PictureCheck& operator=(const PictureCheck&) = delete;

  // Static so fixtures with static frame helpers can call it.
  static void LookUpShown() {
    engine::DrawList list;
    engine::MainScenes().BuildDrawList(list);
    for (const engine::DrawCommand& c : list) {
      if (c.kind != engine::DrawCommand::Kind::Sprite || c.texture.empty()) continue;
      if (Asked().insert(c.texture).second) engine::FindPicture(c.texture);
    }
  }

 private:
  static std::set<std::string>& Asked() {
    static std::set<std::string> asked;
    return asked;
  }

  int sink_;
};

}  // namespace gb::test
