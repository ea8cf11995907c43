#pragma once
// Where SDL's big blocks live. A canvas, a window surface or a full-screen picture is megabytes of
// pixels, and each 4 KiB page of a fresh block costs a fault when it is first written: thousands
// at start. Blocks of 1 MiB and more are mapped with their pages in place (one call instead of a
// fault per page); smaller blocks are the C library's as before.
namespace engine {

// Once, before SDL allocates anything (the first line of main). Not under the address
// sanitizer, which must guard every block itself.
void MapBigPixelBlocksWhole();

}  // namespace engine
