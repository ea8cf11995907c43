#include "shell/host/HostTexts.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/device/ResourceRoot.h"
#include "ui/localisation/LanguageTable.h"
#include "ui/localisation/StringDefs.h"

namespace gb::hosttext {
namespace {

constexpr std::string_view kTag = "【HostTexts】";

struct LineText {
  std::string_view key;
  std::string_view english;  // shown when the host's table cannot supply the line
};

LineText TextOf(Line line) {
  switch (line) {
    case Line::AdvertBadge:
      return {"HostAdvertBadge", "AD"};
    case Line::AdvertStandIn:
      return {"HostAdvertStandIn", "This friendly panel stands in for an advert"};
    case Line::RewardIn:
      return {"HostRewardIn", "Reward in"};
    case Line::RewardEarned:
      return {"HostRewardEarned", "Reward earned! Close to collect it"};
    case Line::AdvertEndsIn:
      return {"HostAdvertEndsIn", "Advert ends in"};
    case Line::Seconds:
      return {"HostSeconds", "s"};
  }
  return {};
}

LanguageTable LoadTable() {
  const std::filesystem::path file =
      engine::ResourceRoot() / "BuildOut/Common/Data/host_language.json";
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine::LogError(std::string(kTag) + "cannot read " + file.string() +
                     ", the advert overlay speaks English");
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  LanguageTable table = LanguageTable::Parse(text.str());
  if (table.RowCount() == 0)
    engine::LogError(std::string(kTag) + file.string() +
                     " has no texts, the advert overlay speaks English");
  return table;
}

// Read on first use: the overlay only appears once the resource store is in place, and a table
// of six rows is not worth reloading.
const LanguageTable& Table() {
  static const LanguageTable table = LoadTable();
  return table;
}

// Chinese, Japanese and Korean write the unit straight after the number ("3秒", "3초").
bool JoinsUnitToNumber(std::string_view language) {
  return language == "CN" || language == "TW" || language == "JP" || language == "KO";
}

}  // namespace

std::string Get(Line line) {
  const LineText text = TextOf(line);
  const LanguageTable& table = Table();
  if (!table.HasKey(text.key)) return std::string(text.english);
  std::string found = table.GetString(text.key, StringDefs::CurrentLanguage());
  return found.empty() ? std::string(text.english) : found;
}

std::string WithSeconds(Line line, int seconds) {
  // The English fallback unit keeps its space whatever the language.
  const bool joined =
      JoinsUnitToNumber(StringDefs::CurrentLanguage()) && Table().HasKey(TextOf(Line::Seconds).key);
  return Get(line) + " " + std::to_string(seconds) + (joined ? "" : " ") + Get(Line::Seconds);
}

}  // namespace gb::hosttext
