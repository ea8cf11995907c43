#pragma once
// Where SDL's big blocks live. A canvas, a window surface or a full-screen picture is megabytes of
// pixels, and each 4 KiB page of a fresh block costs a fault when first written: a few thousand at
// start. Blocks of 2 MiB and more are placed on transparent huge pages where the system offers
// them (a few faults instead); smaller ones, and systems without huge pages, are as before.
namespace engine {

// Once, before SDL allocates anything (the first line of main). Blocks allocated before are
// still freed correctly: every block comes from the C library's allocator either way.
void PlaceBigPixelBlocksOnHugePages();

}  // namespace engine
