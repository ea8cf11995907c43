// Every text a player reads, in every language, in every box that shows it: laid out with the real
// fonts as the renderer lays it out, it must stay inside its box, stay on the screen, keep its
// words whole and not shrink past the floor. The boxes come from the templates (each label a
// TransTxt fills, the guide's tip, the praise words) and from the shell's own panels opened live.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/sdl/TextRenderer.h"
#include "engine/text/FontChoice.h"
#include "engine/text/LineBreak.h"
#include "engine/text/TextFit.h"
#include "persistence/Cookie.h"
#include "persistence/CookieDefs.h"
#include "resources/ResourceManager.h"
#include "shell/BackHome.h"
#include "shell/CommonFailPanel.h"
#include "shell/SetPanelCtrl.h"
#include "shell/host/AdvertOverlay.h"
#include "shell/host/LeaderboardPanel.h"
#include "shell/host/PurchaseConfirmPanel.h"
#include "tests/shell/ShellFixture.h"
#include "ui/localisation/JsonManager.h"
#include "ui/localisation/LanguageTable.h"
#include "ui/localisation/Languagetype.h"
#include "ui/localisation/StringDefs.h"
#include "ui/localisation/TransKey.h"
#include "ui/localisation/TransTxt.h"

namespace {

namespace fs = std::filesystem;
using shelltest::ShellFixture;

constexpr float kHalfWidth = 375, kHalfHeight = 667;

struct Finding {
  std::string where;  // template or screen, and the label's path
  std::string language;
  std::string text;
  std::string problem;
};

// A label's box on screen: its node's world box, when the node lives in a full-screen tree.
struct Placed {
  std::string where;
  engine::TextStyle style;  // the label's own style; text and language are set per case
  engine::Vec2 box;         // design units
  float scale = 1;          // pixels per design unit of the text (world-space labels are small)
  bool onScreen = false;    // whether the box's screen position is known
  engine::Vec2 low, high;   // the box on screen, design units, when known
};

std::string Utf8(std::u32string_view s) {
  return engine::EncodeUtf8(s);
}

// The first position where the lines and the text part ways, or where a line break falls inside
// a word; empty when the lines are the text broken at allowed places.
std::string MidWordBreak(std::u32string_view text, std::string_view language,
                         const std::vector<std::u32string>& lines) {
  std::size_t pos = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    while (pos < text.size() && (text[pos] == U' ' || text[pos] == U'\r')) ++pos;
    if (text.substr(pos, lines[i].size()) != lines[i]) return "lines differ from the text";
    pos += lines[i].size();
    if (i + 1 == lines.size()) break;
    std::size_t next = pos;
    while (next < text.size() && text[next] == U' ') ++next;
    if (next < text.size() && text[next] == U'\n') {
      pos = next + 1;
      continue;
    }
    // The paragraph around the break decides whether it is allowed.
    std::size_t start = text.rfind(U'\n', pos == 0 ? 0 : pos - 1);
    start = start == std::u32string_view::npos ? 0 : start + 1;
    std::size_t end = text.find(U'\n', pos);
    if (end == std::u32string_view::npos) end = text.size();
    const std::u32string_view paragraph = text.substr(start, end - start);
    const std::vector<bool> allowed = engine::LineBreakPoints(paragraph, language);
    if (!allowed[next - start]) {
      return Utf8(text.substr(start, pos - start)) + "|" + Utf8(text.substr(next, end - next));
    }
    pos = next;
  }
  return {};
}

class TextFit : public ShellFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(
        gb::JsonManager::LoadDataFolder(fs::path(GB_BINARY_DIR) / "assets/BuildOut/Common/Data"));
    gb::TransTxt::RegisterComponentType();
    gb::StringDefs::SetLanguageSource([this] { return language_; });
  }
  void TearDown() override { gb::StringDefs::SetLanguageSource({}); }

  void Check(const Placed& at, const std::string& language, const std::string& utf8) {
    if (utf8.empty()) return;
    engine::TextStyle style = at.style;
    style.utf8 = utf8;
    style.language = language;
    style.box = at.box;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(style.size * at.scale)));
    const int wrap = style.wrap ? static_cast<int>(at.box.x * at.scale) : 0;
    const engine::FittedText fit = renderer_.Fit(style, pixelSize, wrap);
    ++checked_;
    auto report = [&](std::string problem) {
      // The home stays under every panel: each label is reported once, under its first screen.
      const std::string path = at.where.substr(at.where.find(": ") + 2);
      if (seen_.insert(language + path + utf8 + problem).second)
        findings_.push_back({at.where, language, utf8, std::move(problem)});
    };
    const float boxW = at.box.x * at.scale, boxH = at.box.y * at.scale;
    if (at.box.x > 0 && fit.width > boxW + 0.5f) {
      std::ostringstream o;
      o << "overflows: " << fit.width << " px wide in " << boxW;
      report(o.str());
    }
    if (at.box.y > 0 && fit.height > boxH + 0.5f) {
      std::ostringstream o;
      o << "overflows: " << fit.height << " px tall in " << boxH << " (" << fit.lines.size()
        << " lines)";
      report(o.str());
    }
    const int floor = static_cast<int>(std::ceil(pixelSize * engine::kTextFitFloor));
    if (fit.pixelSize < floor) {
      report("shrunk past the floor: " + std::to_string(fit.pixelSize) + " of " +
             std::to_string(pixelSize) + " px");
    }
    const std::u32string text = engine::DecodeUtf8(utf8);
    if (std::string cut = MidWordBreak(text, language, fit.lines); !cut.empty())
      report("breaks inside a word: " + cut);
    if (at.onScreen) {
      // Where the laid-out text lands in its box (centred vertically, aligned horizontally).
      const float w = static_cast<float>(fit.width) / at.scale;
      float x0 = (at.low.x + at.high.x - w) / 2;
      if (style.align == engine::TextAlign::Left) x0 = at.low.x;
      if (style.align == engine::TextAlign::Right) x0 = at.high.x - w;
      const float h = std::min(static_cast<float>(fit.height) / at.scale, at.high.y - at.low.y);
      const float y0 = (at.low.y + at.high.y - h) / 2;
      // A box wholly off the screen is on another page of a paged list; one partly on it shows.
      const bool shown = at.high.x > -kHalfWidth && at.low.x < kHalfWidth &&
                         at.high.y > -kHalfHeight && at.low.y < kHalfHeight;
      if (shown && (x0 < -kHalfWidth - 0.5f || x0 + w > kHalfWidth + 0.5f ||
                    y0 < -kHalfHeight - 0.5f || y0 + h > kHalfHeight + 0.5f))
        report("clipped by the screen edge");
    }
  }

  // Every language's text of `key` (a key of `table`, or of the box's table when null).
  void CheckKey(const Placed& at, const std::string& key,
                const gb::LanguageTable* table = nullptr) {
    for (std::string_view code : gb::kLanguageCodes) {
      const std::string language(code);
      const std::string text = table != nullptr ? table->GetString(key, language)
                                                : gb::JsonManager::GetString(key, language);
      Check(at, language, text);
    }
  }

  static Placed PlaceOf(const engine::Node& node, const engine::Label& label, std::string where,
                        bool fullScreen) {
    Placed at;
    at.where = std::move(where);
    at.style = label.Style();
    // The box in the label's own units; scaled parents scale text and box alike.
    at.box = {std::fabs(node.Size().x), std::fabs(node.Size().y)};
    at.scale = at.style.size < 4 ? 40.0f : 1.0f;  // world-space labels: a cell is about 80 px
    if (fullScreen) {
      const engine::Affine m = node.WorldTransform();
      const engine::Vec2 lo{-node.Pivot().x * node.Size().x, -node.Pivot().y * node.Size().y};
      const engine::Vec2 a = m.Apply(lo), b = m.Apply({lo.x + node.Size().x, lo.y + node.Size().y});
      at.low = {std::min(a.x, b.x), std::min(a.y, b.y)};
      at.high = {std::max(a.x, b.x), std::max(a.y, b.y)};
      at.onScreen = true;
    }
    return at;
  }

  static std::string PathOf(const engine::Node& node, const engine::Node& root) {
    std::string path = node.Name();
    for (const engine::Node* p = node.Parent(); p != nullptr && p != &root; p = p->Parent())
      path = p->Name() + "/" + path;
    return path;
  }

  // Each label filled by a TransTxt in the tree, with the key it shows.
  static void ForEachKeyedLabel(
      engine::Node& node,
      const std::function<void(engine::Node&, engine::Label&, const std::string&)>& fn) {
    if (auto* trans = node.Get<gb::TransTxt>()) {
      engine::Node* labelled = FirstLabelNode(node);
      if (labelled != nullptr)
        fn(*labelled, *labelled->Get<engine::Label>(),
           std::string(gb::TransKeyName(trans->GetTransKey())));
    }
    for (const auto& child : node.Children()) ForEachKeyedLabel(*child, fn);
  }
  static engine::Node* FirstLabelNode(engine::Node& node) {
    if (node.Get<engine::Label>() != nullptr) return &node;
    for (const auto& child : node.Children())
      if (engine::Node* found = FirstLabelNode(*child)) return found;
    return nullptr;
  }

  // Each active label under `root` with the text it shows now.
  void CheckShown(engine::Node& root, const std::string& screen, const std::string& language) {
    std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
      if (!node.IsActiveSelf() || node.IsDestroyed()) return;
      if (auto* label = node.Get<engine::Label>(); label != nullptr && !label->Text().empty())
        Check(PlaceOf(node, *label, screen + ": " + PathOf(node, root), true), language,
              label->Text());
      for (const auto& child : node.Children()) walk(*child);
    };
    walk(root);
  }

  static std::vector<std::pair<std::string, std::string>> AllTemplates() {
    std::vector<std::pair<std::string, std::string>> out;
    const fs::path buildOut = fs::path(GB_BINARY_DIR) / "assets/BuildOut";
    for (const auto& module : fs::directory_iterator(buildOut)) {
      const fs::path templates = module.path() / "Templates";
      if (!fs::is_directory(templates)) continue;
      for (const auto& file : fs::recursive_directory_iterator(templates)) {
        if (file.path().extension() != ".json") continue;
        std::string rel = fs::relative(file.path(), templates).replace_extension().string();
        out.emplace_back(module.path().filename().string(), rel);
      }
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  static gb::LanguageTable ReadTable(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return gb::LanguageTable::Parse(text.str());
  }

  // The findings, one line each, grouped for reading.
  std::string Table() const {
    std::ostringstream out;
    std::map<std::string, int> byLanguage;
    for (const Finding& f : findings_) ++byLanguage[f.language];
    out << findings_.size() << " of " << checked_ << " layouts failed;";
    for (const auto& [language, count] : byLanguage) out << ' ' << language << '=' << count;
    out << '\n';
    for (const Finding& f : findings_)
      out << f.language << " | " << f.where << " | \"" << f.text << "\" | " << f.problem << '\n';
    return out.str();
  }

  std::string language_ = "EN";
  engine::TextRenderer renderer_{nullptr};
  std::vector<Finding> findings_;
  std::set<std::string> seen_;
  int checked_ = 0;
};

TEST_F(TextFit, EveryTemplateTextFitsItsBoxInEveryLanguage) {
  ASSERT_FALSE(engine::FontChainForLanguage("EN", false).empty()) << "no fonts on this machine";
  const fs::path data = fs::path(GB_BINARY_DIR) / "assets/BuildOut";
  const gb::LanguageTable praise = ReadTable(data / "Tetris/Data/praise.json");
  int templates = 0;
  for (const auto& [module, path] : AllTemplates()) {
    auto tree = gb::ResourceManager::LoadTemplate(module, path);
    if (!tree) continue;
    ++templates;
    const bool fullScreen =
        std::fabs(tree->Size().x - 750) < 1 && std::fabs(tree->Size().y - 1334) < 1;
    const std::string name = module + "/" + path;
    ForEachKeyedLabel(*tree, [&](engine::Node& node, engine::Label& label, const std::string& key) {
      CheckKey(PlaceOf(node, label, name + ": " + PathOf(node, *tree), fullScreen), key);
    });
    // The guide's steps show their texts in the tip.
    if (name == "Tetris/UI/GuidePanel") {
      engine::Node* tip = tree->Find("Tip/TipText");
      ASSERT_NE(tip, nullptr);
      std::ifstream in(data / "Common/Data/GameGuide.json");
      const nlohmann::json guide = nlohmann::json::parse(in);
      for (const auto& game : guide) {
        for (const auto& [step, entry] : game.items()) {
          if (!entry.is_object() || !entry.contains("Text")) continue;
          CheckKey(PlaceOf(*tip, *tip->Get<engine::Label>(), name + ": Tip/TipText", fullScreen),
                   entry["Text"]["Text"].get<std::string>());
        }
      }
    }
    // A praise picture shows its word from the block puzzle's own table.
    if (module == "Tetris" && path.rfind("Effect/", 0) == 0 && praise.HasKey(tree->Name())) {
      for (const char* part : {"Word", "WordShadow"}) {
        if (engine::Node* word = tree->Find(part))
          CheckKey(PlaceOf(*word, *word->Get<engine::Label>(), name + ": " + part, false),
                   tree->Name(), &praise);
      }
    }
  }
  EXPECT_GT(templates, 30);
  EXPECT_GT(checked_, 700);
  EXPECT_TRUE(findings_.empty()) << Table();
}

// The shell's panels and the host's stand-ins, opened as a player opens them, in each language.
TEST_F(TextFit, EveryShellPanelFitsInEveryLanguage) {
  gb::Cookie::SetString(gb::CookieDefs::GameCoin, "123456");
  for (std::string_view code : gb::kLanguageCodes) {
    language_ = std::string(code);
    gb::Cookie::SetString(gb::CookieDefs::CurLanguage, language_);
    engine::Node& layer = engine::MainScenes().Persistent();
    const std::vector<std::pair<std::string, std::function<void()>>> screens = {
        {"Home", [] { Open("Home"); }},
        {"Shop", [] { gb::Util::ShowShop(); }},
        {"Settings", [] { gb::SetPanelCtrl::Open(gb::GameType::Compound); }},
        {"Failure", [] { gb::CommonFailPanel::Open(gb::GameType::Compound); }},
        {"BackHome", [] { gb::BackHome::Open(gb::GameType::Compound); }},
        {"Rewarded advert",
         [&] { gb::AdvertOverlay::Show(layer, gb::AdvertKind::Rewarded, 5, {}, {}); }},
        {"Advert",
         [&] { gb::AdvertOverlay::Show(layer, gb::AdvertKind::Interstitial, 3, {}, {}); }},
        {"Purchase",
         [&] {
           gb::PurchaseConfirmPanel::Show(layer, {"Coin_2000", 2000, "$0.99"}, {}, {});
         }},
        {"Leaderboard",
         [&] {
           gb::LeaderboardPanel::Show(layer, "Compound", {{1, 98765, "2024-05-01 18:30"}});
         }},
    };
    for (const auto& [name, open] : screens) {
      open();
      Run(1.0);
      if (engine::Scene* scene = engine::MainScenes().Current())
        CheckShown(scene->Root(), name, language_);
      CheckShown(layer, name, language_);
      while (gb::ShellPanel::CloseTop()) Run(0.1);
      for (const auto& child : layer.Children()) child->Destroy();
      Run(0.5);
    }
  }
  EXPECT_GT(checked_, 500);
  EXPECT_TRUE(findings_.empty()) << Table();
}

}  // namespace
