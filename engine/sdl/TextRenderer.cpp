#include "engine/sdl/TextRenderer.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr std::size_t kMaxCachedTexts = 600;

bool IsBreakAnywhere(char32_t cp) {
  return (cp >= 0x0E00 && cp <= 0x0E7F) ||  // Thai: no spaces between words
         (cp >= 0x3000 && cp <= 0x9FFF) ||  // CJK symbols, kana, ideographs
         (cp >= 0xAC00 && cp <= 0xD7AF) ||  // Hangul syllables
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

bool IsThaiCombining(char32_t cp) {
  return cp == 0x0E31 || (cp >= 0x0E34 && cp <= 0x0E3A) || (cp >= 0x0E47 && cp <= 0x0E4E);
}

std::string CacheKey(const TextStyle& style, int pixelSize, int wrapWidth) {
  std::string key = style.language;
  key += '|';
  key += std::to_string(pixelSize);
  key += '|';
  key += std::to_string(wrapWidth);
  key += style.bold ? "|b|" : "|r|";
  key += std::to_string(static_cast<int>(style.align));
  key += '|';
  key += std::to_string(static_cast<int>(style.lineSpacing * 100));
  key += '|';
  key += style.utf8;
  return key;
}

}  // namespace

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
  if (!TTF_WasInit() && TTF_Init() != 0) LogError(std::string("TTF_Init: ") + TTF_GetError());
}

TextRenderer::~TextRenderer() {
  Clear();
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

void TextRenderer::Clear() {
  for (auto& [key, entry] : cache_) SDL_DestroyTexture(entry.text.texture);
  cache_.clear();
  ages_.clear();
}

TTF_Font* TextRenderer::FontFor(const FontFace& face, int pixelSize) {
  auto key = std::make_tuple(face.path, face.index, pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), pixelSize, face.index);
  if (!font) {
    LogError("cannot open font " + face.path + ": " + TTF_GetError());
  } else if (face.family == "Noto Sans Thai") {
    TTF_SetFontScriptName(font, "Thai");
  }
  fonts_[key] = font;
  return font;
}

int TextRenderer::LineWidth(const std::vector<FontFace>& chain, const Line& line, int pixelSize) {
  int total = 0;
  for (const Run& run : line) {
    TTF_Font* font = FontFor(chain[static_cast<std::size_t>(run.face)], pixelSize);
    int w = 0, h = 0;
    if (font && TTF_SizeUTF8(font, EncodeUtf8(run.text).c_str(), &w, &h) == 0) total += w;
  }
  return total;
}

std::vector<TextRenderer::Line> TextRenderer::Layout(const TextStyle& style, int pixelSize,
                                                     int wrapWidth) {
  const auto& chain = FontChainForLanguage(style.language, style.bold);
  std::vector<Line> lines;
  if (chain.empty()) return lines;

  auto toLine = [&](const std::u32string& text) {
    Line line;
    for (char32_t cp : text) {
      int face = FaceForCodepoint(chain, cp);
      if (face < 0) face = 0;
      // Combining marks stay with their base character's face so shaping sees them together.
      if (!line.empty() && (IsThaiCombining(cp) || face == line.back().face)) {
        line.back().text.push_back(cp);
      } else {
        line.push_back({face, std::u32string(1, cp)});
      }
    }
    return line;
  };

  std::u32string all = DecodeUtf8(style.utf8);
  std::u32string paragraph;
  auto flushParagraph = [&] {
    if (wrapWidth <= 0 || paragraph.empty()) {
      lines.push_back(toLine(paragraph));
      paragraph.clear();
      return;
    }
    std::size_t start = 0;
    while (start < paragraph.size()) {
      std::size_t lastBreak = std::u32string::npos;
      std::size_t end = start;
      while (end < paragraph.size()) {
        std::u32string candidate = paragraph.substr(start, end - start + 1);
        if (end > start && LineWidth(chain, toLine(candidate), pixelSize) > wrapWidth) break;
        char32_t cp = paragraph[end];
        if (cp == U' ')
          lastBreak = end + 1;
        else if (IsBreakAnywhere(cp) &&
                 !(end + 1 < paragraph.size() && IsThaiCombining(paragraph[end + 1])))
          lastBreak = end + 1;
        ++end;
      }
      if (end < paragraph.size() && lastBreak != std::u32string::npos && lastBreak > start)
        end = lastBreak;
      std::u32string piece = paragraph.substr(start, end - start);
      while (!piece.empty() && piece.back() == U' ') piece.pop_back();
      lines.push_back(toLine(piece));
      start = end;
      while (start < paragraph.size() && paragraph[start] == U' ') ++start;
    }
    paragraph.clear();
  };
  for (char32_t cp : all) {
    if (cp == U'\n') {
      flushParagraph();
    } else if (cp != U'\r') {
      paragraph.push_back(cp);
    }
  }
  flushParagraph();
  return lines;
}

SDL_Surface* TextRenderer::Compose(const TextStyle& style, const std::vector<Line>& lines,
                                   int pixelSize) {
  const auto& chain = FontChainForLanguage(style.language, style.bold);
  TTF_Font* primary = FontFor(chain.front(), pixelSize);
  if (!primary) return nullptr;
  const int lineSkip = std::max(1, static_cast<int>(TTF_FontLineSkip(primary) * style.lineSpacing));
  const int ascent = TTF_FontAscent(primary);
  const int fontHeight = TTF_FontHeight(primary);

  std::vector<int> widths;
  int maxWidth = 1;
  for (const Line& line : lines) {
    widths.push_back(LineWidth(chain, line, pixelSize));
    maxWidth = std::max(maxWidth, widths.back());
  }
  const int height = std::max(1, lineSkip * static_cast<int>(lines.size() - 1) + fontHeight);
  SDL_Surface* out =
      SDL_CreateRGBSurfaceWithFormat(0, maxWidth, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 255, 255, 255, 0));
  SDL_SetSurfaceBlendMode(out, SDL_BLENDMODE_NONE);

  for (std::size_t i = 0; i < lines.size(); ++i) {
    int x = 0;
    if (style.align == TextAlign::Center) x = (maxWidth - widths[i]) / 2;
    if (style.align == TextAlign::Right) x = maxWidth - widths[i];
    const int baseline = static_cast<int>(i) * lineSkip + ascent;
    for (const Run& run : lines[i]) {
      TTF_Font* font = FontFor(chain[static_cast<std::size_t>(run.face)], pixelSize);
      if (!font) continue;
      std::string utf8 = EncodeUtf8(run.text);
      SDL_Surface* piece =
          TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
      if (!piece) continue;
      SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_BLEND);
      SDL_Rect dst{x, baseline - TTF_FontAscent(font), piece->w, piece->h};
      SDL_BlitSurface(piece, nullptr, out, &dst);
      x += piece->w;
      SDL_FreeSurface(piece);
    }
  }
  return out;
}

RenderedText TextRenderer::Render(const TextStyle& style, int pixelSize, int wrapWidth) {
  if (style.utf8.empty() || pixelSize <= 0) return {};
  std::string key = CacheKey(style, pixelSize, wrapWidth);
  if (auto it = cache_.find(key); it != cache_.end()) {
    ages_.splice(ages_.begin(), ages_, it->second.age);
    return it->second.text;
  }
  SDL_Surface* surface = Compose(style, Layout(style, pixelSize, wrapWidth), pixelSize);
  if (!surface) return {};
  RenderedText result;
  result.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  result.width = surface->w;
  result.height = surface->h;
  SDL_FreeSurface(surface);
  if (!result.texture) return {};
  SDL_SetTextureBlendMode(result.texture, SDL_BLENDMODE_BLEND);

  ages_.push_front(key);
  cache_[key] = {result, ages_.begin()};
  while (cache_.size() > kMaxCachedTexts) {
    auto oldest = cache_.find(ages_.back());
    SDL_DestroyTexture(oldest->second.text.texture);
    cache_.erase(oldest);
    ages_.pop_back();
  }
  return result;
}

SDL_Point TextRenderer::Measure(const TextStyle& style, int pixelSize, int wrapWidth) {
  RenderedText t = Render(style, pixelSize, wrapWidth);
  return {t.width, t.height};
}

}  // namespace engine
