// The purse is one purse everywhere, so every screen draws its coins with the same picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;

// The character goes through unsigned char because tolower is undefined for negative values other
// than EOF, which a plain char can hold for non-ASCII bytes.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// A single coin, not a pile of them (the shop's piles are pictures of their own).
bool IsCoinPicture(const std::string& name) {
  // Case is ignored, so "CoinPile1" is recognised as a pile and left out, while "coin" counts.
  const std::string lower = Lower(name);
  return lower.find("coin") != std::string::npos && lower.find("pile") == std::string::npos;
}

// Walks objects and arrays to any depth and records each match as "file: sprite", so a failure can
// name the template. Strings, numbers and other plain values end the recursion.
void CollectSprites(const nlohmann::json& j, const std::string& file,
                    std::vector<std::string>& out) {
  if (j.is_object()) {
    for (const auto& [key, value] : j.items()) {
      if (key == "sprite" && value.is_string() && IsCoinPicture(value.get<std::string>()))
        out.push_back(file + ": " + value.get<std::string>());
      CollectSprites(value, file, out);
    }
  } else if (j.is_array()) {
    for (const auto& item : j) CollectSprites(item, file, out);
  }
}

TEST(OneCoin, EveryTemplateDrawsTheSharedCoinAndNoOtherCoinPictureExists) {
  const fs::path root = fs::path(GB_SOURCE_DIR) / "assets/BuildOut";
  std::vector<std::string> pictures, uses;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() == ".svg" && IsCoinPicture(stem))
      pictures.push_back(fs::relative(entry.path(), root).string());
    if (entry.path().extension() == ".json" &&
        entry.path().string().find("/Templates/") != std::string::npos) {
      std::ifstream in(entry.path());
      // With exceptions turned off, text that does not parse becomes a discarded value, which is
      // neither object nor array and so adds nothing to the list.
      CollectSprites(nlohmann::json::parse(in, nullptr, false),
                     fs::relative(entry.path(), root).string(), uses);
    }
  }
  EXPECT_EQ(pictures, std::vector<std::string>{"Common/Sprites/UI/coin.svg"});
  // Without this check an empty list would let the loop below pass without having compared
  // anything.
  ASSERT_FALSE(uses.empty());
  for (const std::string& use : uses)
    EXPECT_EQ(use.substr(use.find(": ") + 2), "Common/UI/coin") << use;
}

// The shop's piles are made of the same coin: every face in a pile carries the coin's star.
TEST(OneCoin, EveryCoinOfAPileIsTheSharedCoin) {
  const fs::path home = fs::path(GB_SOURCE_DIR) / "assets/BuildOut/Common/Sprites/Home";
  // Counts occurrences by searching again one character past each match.
  const auto count = [](const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
      ++n;
    return n;
  };
  // Pile number n is expected to show n coins, so CoinPile3.svg must have three faces and three
  // stars.
  for (int pile = 1; pile <= 4; ++pile) {
    SCOPED_TRACE(pile);
    std::ifstream in(home / ("CoinPile" + std::to_string(pile) + ".svg"));
    ASSERT_TRUE(in);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Faces are recognised by this exact fill text and stars by their polygon tag, so drawing
    // either another way in the SVG changes the counts.
    const int faces = count(svg, "fill=\"#FFC93C\"");
    EXPECT_EQ(faces, pile);
    EXPECT_EQ(count(svg, "<polygon"), faces) << "a coin without the star";
  }
}

}  // namespace
