#pragma once
// A loop of music as data: a tempo, a length in bars, and tracks of notes on a grid of steps.
#include <vector>

#include "tools/sfx/lib/kit/Instruments.h"

namespace gb::sfx {

struct Note {
  int step = 0;    // from the start of the loop
  int length = 1;  // in steps
  int midi = 60;
  float velocity = 1.0f;
};

struct Track {
  Instrument instrument = nullptr;
  std::vector<Note> notes = {};
  float gain = 1.0f;
  float echoSend = 0.0f;  // share of this track fed to the echo
};

struct Echo {
  int delaySteps = 3;
  float feedback = 0.3f;
  float level = 0.0f;  // 0 switches the echo off
};

struct Song {
  double bpm = 120.0;
  int bars = 8;
  int stepsPerBar = 16;
  std::vector<Track> tracks = {};
  Echo echo = {};
};

}  // namespace gb::sfx
