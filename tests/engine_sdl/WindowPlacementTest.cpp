// The remembered window placement: what a damaged or hostile file falls back from, and a window
// that would lie partly off every display brought back onto the nearest one.
#include "engine/sdl/WindowPlacement.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WindowPlacement, ReadsItsOwnFileAndRefusesEveryBadNumber) {
  const Placement kept{396, 99, 489, 870, {22, 1, 5, 1}};
  std::string why;
  EXPECT_EQ(ParsePlacement(PlacementJson(kept), why), kept) << why;
  EXPECT_EQ(ParsePlacement(R"({"x":-40,"y":0,"w":489,"h":870})", why),
            (Placement{-40, 0, 489, 870, {}}))
      << "a file without a frame (an older one) still counts";

  const struct {
    const char* json;
    const char* why;
  } bad[] = {
      {R"({"x":4e9,"y":0,"w":489,"h":870})", "x is not a whole number"},
      {R"({"x":4000000000,"y":0,"w":489,"h":870})", "x is out of range"},
      {R"({"x":-4000000000,"y":0,"w":489,"h":870})", "x is out of range"},
      {R"({"x":18446744073709551615,"y":0,"w":489,"h":870})", "x is out of range"},
      {R"({"x":10.5,"y":0,"w":489,"h":870})", "x is not a whole number"},
      {R"({"x":"10","y":0,"w":489,"h":870})", "x is not a whole number"},
      {R"({"x":10,"w":489,"h":870})", "y is missing"},
      {R"({"x":10,"y":0,"w":20,"h":870})", "w is out of range"},
      {R"({"x":10,"y":0,"w":489,"h":99999})", "h is out of range"},
      {R"({"x":10,"y":0,"w":489,"h":870,"frame":{"top":-1,"left":0,"bottom":0,"right":0}})",
       "top is out of range"},
      {R"({"x":10,"y":0,"w":489,"h":870,"frame":[1,2,3,4]})", "frame is not an object"},
      {R"([1,2,3])", "not a JSON object"},
      {"{\"x\":1", "not a JSON object"},
  };
  for (const auto& c : bad) {
    why.clear();
    EXPECT_EQ(ParsePlacement(c.json, why), std::nullopt) << c.json;
    EXPECT_EQ(why, c.why) << c.json;
  }
}

TEST(WindowPlacement, APlacementPartlyOffEveryDisplayMovesOntoTheNearest) {
  const std::vector<DisplayArea> two = {{0, 0, 1280, 1024}, {1280, 0, 1920, 1080}};
  const FrameSize frame{22, 1, 5, 1};
  const struct {
    Placement in, out;
  } cases[] = {
      // On a display, frame and all: left alone.
      {{396, 99, 489, 870, frame}, {396, 99, 489, 870, frame}},
      {{1500, 40, 489, 870, frame}, {1500, 40, 489, 870, frame}},
      // The title bar above the top edge: moved down until it shows.
      {{396, 5, 489, 870, frame}, {396, 22, 489, 870, frame}},
      // Far off to the right and below: onto the second display's corner.
      {{5000, 3000, 489, 870, frame}, {3200 - 490, 1080 - 875, 489, 870, frame}},
      // Straddling both displays: onto the one it covers most.
      {{1100, 100, 489, 870, frame}, {1281, 100, 489, 870, frame}},
      // Taller than the display: shrunk to it, keeping its shape.
      {{0, 0, 600, 2000, {}}, {0, 0, 307, 1024, {}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OntoNearestDisplay(c.in, two), c.out) << PlacementJson(c.in);
  }
  EXPECT_EQ(OntoNearestDisplay({-900, 0, 489, 870, {}}, {}), (Placement{-900, 0, 489, 870, {}}))
      << "no display known: nothing to move onto";
}

}  // namespace
}  // namespace engine
