// Resource paths: the first line is a module, the second a path inside it. Whatever they say, a
// lookup finds a file inside the resource store or nothing; it never reaches a file outside.
#include <filesystem>
#include <string>

#include "engine/device/ResourceRoot.h"
#include "fuzz/FuzzSupport.h"
#include "resources/ResourceType.h"

// The store is built once per process and kept for later inputs, because FreshScratch empties the
// folder on each call. The file beside the store is the bait: a path such as "../outside.svg" must
// not resolve to it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  gb::fuzz::Quiet();
  static const std::filesystem::path root = [] {
    const auto dir = gb::fuzz::FreshScratch();
    std::filesystem::create_directories(dir / "store/BuildOut/Common/Sprites/UI");
    gb::fuzz::WriteFile(dir / "store/BuildOut/Common/Sprites/UI/coin.svg", "<svg/>");
    gb::fuzz::WriteFile(dir / "store/BuildOut/Common/Templates.json", "{}");
    gb::fuzz::WriteFile(dir / "outside.svg", "<svg/>");
    engine::SetResourceRoot(dir / "store");
    // Kept in canonical form because each file found is made canonical too; a symlink in the temp
    // folder's own path would otherwise make every comparison fail.
    return std::filesystem::canonical(dir / "store");
  }();
  const std::string_view text = gb::fuzz::Text(data, size);
  // Without a newline the cut falls at the end, so the whole input is the module and the path is
  // empty.
  const std::size_t cut = std::min(text.find('\n'), text.size());
  const std::string_view module = text.substr(0, cut);
  const std::string_view path = cut < text.size() ? text.substr(cut + 1) : std::string_view();
  for (gb::ResourceType type :
       {gb::ResourceType::Template, gb::ResourceType::Sprite, gb::ResourceType::Sound}) {
    const std::string real = gb::RealPath(module, path, type);
    // Each input is tried as a built path, as that path's store form and as raw text.
    for (const std::string& logical : {real, gb::StorePath(real), std::string(text)}) {
      const std::filesystem::path file = engine::ResolveResource(logical, {".svg", ".json"});
      if (file.empty()) continue;
      std::error_code ec;
      const std::filesystem::path canonical = std::filesystem::canonical(file, ec);
      if (ec) continue;
      // Compares whole path components, so a sibling folder such as "store2" would not pass as
      // being inside "store".
      const auto [inRoot, inFile] =
          std::mismatch(root.begin(), root.end(), canonical.begin(), canonical.end());
      GB_FUZZ_CHECK(inRoot == root.end());
    }
  }
  return 0;
}
