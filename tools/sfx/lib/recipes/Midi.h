#pragma once
// Note numbers the recipes use, named so a chord reads as a chord.
namespace gb::sfx::midi {

inline constexpr int C3 = 48, D3 = 50, E3 = 52, F3 = 53, G3 = 55, A3 = 57, B3 = 59;
inline constexpr int C4 = 60, D4 = 62, E4 = 64, F4 = 65, Fs4 = 66, G4 = 67, A4 = 69, Bb4 = 70,
                     B4 = 71;
inline constexpr int C5 = 72, D5 = 74, E5 = 76, F5 = 77, G5 = 79, A5 = 81, Bb5 = 82, B5 = 83;
inline constexpr int C6 = 84, D6 = 86, E6 = 88, F6 = 89, G6 = 91, A6 = 93, B6 = 95;
inline constexpr int C7 = 96, E7 = 100;

}  // namespace gb::sfx::midi
