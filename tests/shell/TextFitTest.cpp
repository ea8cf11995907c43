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
#include "shell/GoalLine.h"
#include "shell/HomeTip.h"
#include "shell/SetPanelCtrl.h"
#include "shell/Util.h"
#include "shell/host/AdvertOverlay.h"
#include "shell/host/LeaderboardPanel.h"
#include "shell/host/PurchaseConfirmPanel.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/TextFitCheck.h"
#include "ui/localisation/JsonManager.h"
#include "ui/localisation/LanguageTable.h"
#include "ui/localisation/Languagetype.h"
#include "ui/localisation/StringDefs.h"
#include "ui/localisation/StringKey.h"
#include "ui/localisation/TransKey.h"
#include "ui/localisation/TransTxt.h"

namespace {

namespace fs = std::filesystem;
using shelltest::ShellFixture;

// Holds what both tests share: the language the game code sees and one TextFitCheck that gathers
// findings over a whole test, so a run lists its misfits together at the end instead of stopping
// at the first.
class TextFit : public ShellFixture {
 protected:
  void SetUp() override {
    // A failed load ends the set-up here, and gtest then skips the test body, so nothing is
    // measured without texts.
    ASSERT_TRUE(
        gb::JsonManager::LoadDataFolder(fs::path(GB_BINARY_DIR) / "assets/BuildOut/Common/Data"));
    gb::TransTxt::RegisterComponentType();
    // The lambda reads language_ at the moment it is called, so a test switches language just by
    // assigning the field.
    gb::StringDefs::SetLanguageSource([this] { return language_; });
  }
  // The installed lambda points at this fixture, so it must be replaced before the fixture is
  // destroyed.
  void TearDown() override { gb::StringDefs::SetLanguageSource({}); }

  // Every language's text of `key` (a key of `table`, or of the box's table when null).
  void CheckKey(const gbtest::PlacedLabel& at, const std::string& key,
                const gb::LanguageTable* table = nullptr) {
    for (std::string_view code : gb::kLanguageCodes) {
      const std::string language(code);
      const std::string text = table != nullptr ? table->GetString(key, language)
                                                : gb::JsonManager::GetString(key, language);
      // Check returns at once on an empty text without counting it, so a lookup that gives an
      // empty string adds neither a finding nor to Checked().
      fit_.Check(at, language, text);
    }
  }

  // Each label filled by a TransTxt in the tree, with the key it shows.
  static void ForEachKeyedLabel(
      engine::Node& node,
      const std::function<void(engine::Node&, engine::Label&, const std::string&)>& fn) {
    if (auto* trans = node.Get<gb::TransTxt>()) {
      // The label may sit on the TransTxt's own node or deeper; a TransTxt with no label below it
      // is passed over.
      engine::Node* labelled = FirstLabelNode(node);
      if (labelled != nullptr)
        fn(*labelled, *labelled->Get<engine::Label>(),
           std::string(gb::TransKeyName(trans->GetTransKey())));
    }
    // Goes on below a node that has a TransTxt too, so nested ones get their own call.
    for (const auto& child : node.Children()) ForEachKeyedLabel(*child, fn);
  }
  // Searches depth first, the node itself before its children, and gives null when the subtree has
  // no label.
  static engine::Node* FirstLabelNode(engine::Node& node) {
    if (node.Get<engine::Label>() != nullptr) return &node;
    for (const auto& child : node.Children())
      if (engine::Node* found = FirstLabelNode(*child)) return found;
    return nullptr;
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
    // Directory iteration has no fixed order; sorting keeps the findings in the same order from
    // run to run.
    std::sort(out.begin(), out.end());
    return out;
  }

  // A file that cannot be opened reaches Parse as an empty string, not as an error from here.
  static gb::LanguageTable ReadTable(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return gb::LanguageTable::Parse(text.str());
  }

  std::string language_ = "EN";
  gbtest::TextFitCheck fit_;
};

// Measures labels in their templates without opening a screen, one layout per label and language.
// Guide tips and praise words get their own branches because their keys come from the guide's data
// and from the template's name, not from a TransTxt.
TEST_F(TextFit, EveryTemplateTextFitsItsBoxInEveryLanguage) {
  ASSERT_FALSE(engine::FontChainForLanguage("EN", false).empty()) << "no fonts on this machine";
  const fs::path data = fs::path(GB_BINARY_DIR) / "assets/BuildOut";
  const gb::LanguageTable praise = ReadTable(data / "Tetris/Data/praise.json");
  int templates = 0;
  for (const auto& [module, path] : AllTemplates()) {
    auto tree = gb::ResourceManager::LoadTemplate(module, path);
    // A template that does not load is skipped without a failure of its own; only the count at the
    // end notices when too few remain.
    if (!tree) continue;
    ++templates;
    // A tree within one unit of 750 x 1334 fills the screen, so its coordinates can be held
    // against the edges TextFitCheck uses, 375 and 667 from the centre. For other sizes the edge
    // check is left out, while box and neighbour checks still run.
    const bool fullScreen =
        std::fabs(tree->Size().x - 750) < 1 && std::fabs(tree->Size().y - 1334) < 1;
    const std::string name = module + "/" + path;
    ForEachKeyedLabel(*tree, [&](engine::Node& node, engine::Label& label, const std::string& key) {
      CheckKey(
          gbtest::TextFitCheck::PlaceOf(
              node, label, name + ": " + gbtest::TextFitCheck::PathOf(node, *tree), fullScreen),
          key);
    });
    // The guide's steps show their texts in the tip.
    if (name == "Common/GuidePanel") {
      engine::Node* tip = tree->Find("Tip/TipText");
      ASSERT_NE(tip, nullptr);
      std::ifstream in(data / "Common/Data/GameGuide.json");
      const nlohmann::json guide = nlohmann::json::parse(in);
      for (const auto& game : guide) {
        for (const auto& [step, entry] : game.items()) {
          // Items without a Text object have nothing to show. In the others the inner Text is a
          // key, not the words themselves, so it goes through CheckKey, which looks it up in the
          // box's table.
          if (!entry.is_object() || !entry.contains("Text")) continue;
          CheckKey(gbtest::TextFitCheck::PlaceOf(*tip, *tip->Get<engine::Label>(),
                                                 name + ": Tip/TipText", fullScreen),
                   entry["Text"]["Text"].get<std::string>());
        }
      }
    }
    // A praise picture shows its word from the block puzzle's own table.
    if (module == "Tetris" && path.rfind("Effect/", 0) == 0 && praise.HasKey(tree->Name())) {
      // Either part may be absent from a picture. The tree's name serves as the key, and passing
      // the praise table keeps the lookup away from the box's table.
      for (const char* part : {"Word", "WordShadow"}) {
        if (engine::Node* word = tree->Find(part))
          CheckKey(gbtest::TextFitCheck::PlaceOf(*word, *word->Get<engine::Label>(),
                                                 name + ": " + part, false),
                   tree->Name(), &praise);
      }
    }
  }
  // No findings is also the result when nothing was loaded or measured; these two lower bounds
  // make such a run fail.
  EXPECT_GT(templates, 30);
  EXPECT_GT(fit_.Checked(), 700);
  EXPECT_TRUE(fit_.Clean()) << fit_.Table();
}

// The shell's panels and the host's stand-ins, opened as a player opens them, in each language.
TEST_F(TextFit, EveryShellPanelFitsInEveryLanguage) {
  gb::Cookie::SetString(gb::CookieDefs::GameCoin, "123456");
  for (std::string_view code : gb::kLanguageCodes) {
    // The language lives in two places, the field behind the StringDefs source and the stored
    // cookie. Both change before any screen opens, so code reading either one gets the same
    // language.
    language_ = std::string(code);
    gb::Cookie::SetString(gb::CookieDefs::CurLanguage, language_);
    engine::Node& layer = engine::MainScenes().Persistent();
    // Pairs the name used in the findings with the call that opens the screen. The order matters:
    // Home comes first, so the later entries open over a loaded scene.
    const std::vector<std::pair<std::string, std::function<void()>>> screens = {
        {"Home", [] { Open("Home"); }},
        {"Shop", [] { gb::Util::ShowShop(); }},
        {"Settings", [] { gb::SetPanelCtrl::Open(gb::GameType::Compound); }},
        {"Failure", [] { gb::CommonFailPanel::Open(gb::GameType::Compound); }},
        {"BackHome", [] { gb::BackHome::Open(gb::GameType::Compound); }},
        {"Continue question",
         [] {
           // Built by hand, since this question has no single call to open it here: the tip gets
           // its texts and buttons while the lambda still owns the panel, then SetPanel takes it
           // over.
           auto panel = gb::ResourceManager::SpawnTemplateAt(std::string(gb::HomeTip::kTemplate));
           auto& tip = panel->Add<gb::HomeTip>();
           tip.Init(gb::StringKey::Progress, {}, {}, true, "choosegame2", "choosegame");
           tip.InitButton(gb::StringKey::ContinueGame, gb::StringKey::Restart);
           gb::Util::SetPanel(std::move(panel));
         }},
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
        {"Empty leaderboard", [&] { gb::LeaderboardPanel::Show(layer, "Compound", {}); }},
        {"Star goal",
         [&] {
           gb::goal::Show(layer, {0, 0}, gb::StringKey::StarGoal);
         }},
        {"Merge goal",
         [&] {
           gb::goal::Show(layer, {0, 0}, gb::StringKey::MergeGoal);
         }},
    };
    for (const auto& [name, open] : screens) {
      open();
      Run(1.0);
      // The scene and the persistent layer are separate trees, so both are walked. The scene's
      // labels are measured again under each later panel, which raises Checked(), but a repeated
      // finding is kept once.
      if (engine::Scene* scene = engine::MainScenes().Current())
        fit_.CheckShown(scene->Root(), name, language_);
      fit_.CheckShown(layer, name, language_);
      // Closed outright: Escape on the failure panel asks the way home instead of closing it.
      while (gb::ShellPanel* top = gb::ShellPanel::Top()) {
        top->ClosePanel();
        // Time passes before Top() is asked again, and the loop ends only when no panel is left.
        Run(0.1);
      }
      while (gb::ShellPanel::CloseTop()) Run(0.1);
      // Clears what still hangs under the layer, so the next entry, or the next language, is not
      // measured with this screen's labels.
      for (const auto& child : layer.Children()) child->Destroy();
      Run(0.5);
    }
  }
  EXPECT_GT(fit_.Checked(), 500);
  EXPECT_TRUE(fit_.Clean()) << fit_.Table();
}

}  // namespace
