#include "engine/text/FontChoice.h"

#include <fontconfig/fontconfig.h>

#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/base/Log.h"
#include "engine/text/FontFamilies.h"

namespace engine {
namespace {

struct LanguageFonts {
  const char* code;
  const char* fcLang;
};

// fontconfig's language of each code, so it prefers faces made for it.
constexpr LanguageFonts kLanguages[] = {
    {"CN", "zh-cn"}, {"TW", "zh-tw"}, {"JP", "ja"}, {"KO", "ko"}, {"TH", "th"},
    {"EL", "el"},    {"RU", "ru"},    {"VI", "vi"}, {"EN", "en"}, {"FR", "fr"},
    {"DE", "de"},    {"ES", "es"},    {"IT", "it"}, {"TR", "tr"},
};

const LanguageFonts& FindLanguage(std::string_view code) {
  for (const auto& l : kLanguages)
    if (code == l.code) return l;
  // A position, not a lookup: adding or moving rows before EN means changing this index.
  return kLanguages[8];  // EN
}

FcConfig* Config() {
  // Initialising a local static is thread-safe, so the two warm-up threads cannot both run FcInit
  // through here.
  static FcConfig* config = [] {
    FcInit();
    return FcConfigGetCurrent();
  }();
  return config;
}

// Reads the first value only and copies it, because the pointer belongs to the pattern and dies
// with it. A missing value gives an empty string.
std::string GetString(FcPattern* p, const char* object) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(p, object, 0, &value) == FcResultMatch && value)
    return reinterpret_cast<const char*>(value);
  return {};
}

// Matches `family` exactly (fontconfig always answers something; a different family means the
// one asked for is not installed).
std::optional<FontFace> MatchFamily(const char* family, const char* fcLang, bool bold) {
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(fcLang));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  // Both substitutions must come before the match: they apply the configured rules and fill in the
  // properties left unset.
  FcConfigSubstitute(Config(), pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(Config(), pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;
  std::optional<FontFace> face;
  std::string got = GetString(match, FC_FAMILY);
  std::string file = GetString(match, FC_FILE);
  int index = 0;
  FcPatternGetInteger(match, FC_INDEX, 0, &index);
  if (!file.empty() && got == family) face = FontFace{file, index, got};
  FcPatternDestroy(match);
  return face;
}

// The package only recommends the CJK fonts, so a machine may lack a language's own face: the
// log says which face shows its texts instead, and where the missing one comes from.
void LogStandIn(const LanguageFonts& lang, const FontFace& standIn) {
  const std::string wanted(PrimaryFontFamily(lang.code));
  const char* package = wanted.starts_with("Noto Sans CJK") ? "fonts-noto-cjk" : "fonts-noto-core";
  LogInfo("font \"" + wanted + "\" for language " + lang.code +
          " is not installed (Debian: " + package + "); \"" + standIn.family + "\" stands in");
}

std::vector<FontFace> BuildChain(const LanguageFonts& lang, bool bold) {
  std::vector<FontFace> chain;
  for (std::string_view name : FontFamiliesForLanguage(lang.code)) {
    const std::string family(name);
    auto face = MatchFamily(family.c_str(), lang.fcLang, bold);
    if (!face && bold) face = MatchFamily(family.c_str(), lang.fcLang, false);
    if (!face) continue;
    bool seen = false;
    for (const auto& f : chain) seen = seen || f == *face;
    if (!seen) chain.push_back(*face);
  }
  if (chain.empty()) {
    LogError(std::string("no font found for language ") + lang.code);
  } else if (!bold && chain.front().family != PrimaryFontFamily(lang.code)) {
    LogStandIn(lang, chain.front());
  }
  return chain;
}

// Values made once per key, each by the first thread that asks: a later asker of the same key
// waits for it, askers of other keys do not (the regular and the bold chain are found side by
// side).
template <typename Key, typename Value>
class OnceMap {
 public:
  template <typename Make>
  const Value& Get(const Key& key, Make make) {
    std::promise<Value> promise;
    std::shared_future<Value> future;
    bool mine = false;
    {
      // The lock covers only finding or publishing the future. make() runs after it is released,
      // so slow font work does not hold up other keys. make() must not ask for its own key, or it
      // would wait for itself.
      std::lock_guard lock(mutex_);
      auto it = values_.find(key);
      if (it == values_.end()) {
        future = promise.get_future().share();
        values_.emplace(key, future);
        mine = true;
      } else {
        future = it->second;
      }
    }
    if (mine) promise.set_value(make());
    return future.get();  // lives in the map's copy of the future
  }

 private:
  std::mutex mutex_;
  std::map<Key, std::shared_future<Value>> values_;
};

using CoverageCache = OnceMap<std::pair<std::string, int>, FcCharSet*>;
using ChainCache = OnceMap<std::pair<std::string, bool>, std::vector<FontFace>>;

CoverageCache& Coverage() {
  static CoverageCache cache;
  return cache;
}

ChainCache& Chains() {
  static ChainCache cache;
  return cache;
}

// Reading coverage opens the font file, hence the cache. FcCharSetCopy takes a reference that
// outlives the pattern; it is held for the life of the process. A face that cannot be read is
// cached as null.
FcCharSet* CoverageOf(const FontFace& face) {
  return Coverage().Get(std::make_pair(face.path, face.index), [&face] {
    FcCharSet* set = nullptr;
    int count = 0;
    FcBlanks* blanks = nullptr;
    FcPattern* p = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(face.path.c_str()), face.index,
                                   blanks, &count);
    if (p) {
      FcCharSet* found = nullptr;
      if (FcPatternGetCharSet(p, FC_CHARSET, 0, &found) == FcResultMatch)
        set = FcCharSetCopy(found);
      FcPatternDestroy(p);
    }
    return set;
  });
}

}  // namespace

const std::vector<FontFace>& FontChainForLanguage(std::string_view language, bool bold) {
  const LanguageFonts& lang = FindLanguage(language);
  // Keyed by the row's code, not the caller's text, so unknown codes share the EN entry. Entries
  // are not removed, which keeps the returned reference valid.
  return Chains().Get(std::make_pair(std::string(lang.code), bold),
                      [&lang, bold] { return BuildChain(lang, bold); });
}

void WarmUpFontChains(std::string language) {
  // The caches exist before the thread's holder, so they outlive its join at exit.
  Chains();
  Coverage();
  struct Holder {
    std::thread threads[2];
    ~Holder() {
      for (std::thread& t : threads)
        if (t.joinable()) t.join();
    }
  };
  static Holder holder;
  // The threads stay joinable until exit, so a later call does nothing, even for another language.
  if (holder.threads[0].joinable()) return;
  for (bool bold : {false, true}) {
    holder.threads[bold ? 1 : 0] = std::thread([language, bold] {
      const auto& chain = FontChainForLanguage(language, bold);
      // Only the first face's coverage is read ahead; fallbacks are read when a character first
      // needs them.
      if (!chain.empty()) CoverageOf(chain.front());
    });
  }
}

bool FaceHasGlyph(const FontFace& face, char32_t cp) {
  FcCharSet* set = CoverageOf(face);
  // A null set, from an unreadable face, counts as having no glyphs.
  return set && FcCharSetHasChar(set, static_cast<FcChar32>(cp));
}

}  // namespace engine
