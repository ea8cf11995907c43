/*
 * Runs a table of locale strings through FirstLanguageFromDevice and compares the code that comes
 * back. The rows vary letter case, the separator, and encoding or modifier suffixes, none of which
 * may change the choice, and end with inputs that fall back to EN.
 */
#include "ui/localisation/DeviceLanguage.h"

#include <gtest/gtest.h>

namespace gb {
namespace {

// The code is not always the language in capitals: "ja" gives JP. The whole language part must
// match, so "frisian" and "ell" are not taken for "fr" and "el".
TEST(DeviceLanguage, MapsLocalesToTheLanguagesWithTexts) {
  const struct {
    const char* locale;
    const char* code;
  } cases[] = {
      {"fr_FR.UTF-8", "FR"},
      {"fr_CA", "FR"},
      {"de_AT.UTF-8", "DE"},
      {"el_GR", "EL"},
      {"it", "IT"},
      {"ja_JP.eucJP", "JP"},
      {"ko-KR", "KO"},
      {"ru_UA", "RU"},
      {"es_MX", "ES"},
      {"th_TH", "TH"},
      {"tr_TR", "TR"},
      {"vi_VN", "VI"},
      {"en_GB", "EN"},
      {"EN_us", "EN"},
      {"DE", "DE"},
      // Chinese: the script decides, else the region; neither means no choice.
      {"zh_CN", "CN"},
      {"zh_SG.GB2312", "CN"},
      {"zh-Hans", "CN"},
      {"zh-Hans-HK", "CN"},
      {"zh_TW", "TW"},
      {"zh_HK.Big5", "TW"},
      {"zh_MO", "TW"},
      {"zh-Hant", "TW"},
      {"zh-Hant-CN", "TW"},
      {"ZH-hant", "TW"},
      {"zh", "EN"},
      {"zh_US", "EN"},
      {"zh.UTF-8", "EN"},
      // Languages without their own texts, and locales that name no language.
      {"pt_BR", "EN"},
      {"pl_PL.UTF-8", "EN"},
      {"sr_RS@latin", "EN"},
      {"nl", "EN"},
      {"C", "EN"},
      {"C.UTF-8", "EN"},
      {"POSIX", "EN"},
      {"", "EN"},
      {"_", "EN"},
      {"frisian", "EN"},
      {"ell", "EN"},
  };
  for (const auto& c : cases) EXPECT_EQ(FirstLanguageFromDevice(c.locale), c.code) << c.locale;
}

}  // namespace
}  // namespace gb
