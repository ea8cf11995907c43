#pragma once
// Frames in a page. The browser calls the program once per animation frame, and only while it has
// something to show: a frame is asked for while something moves, at the next timer, and when
// input arrives or the page shows again. A still screen costs no work at all.
namespace engine {

// Asks for one more frame (from input, a timer or work finished elsewhere).
void RequestPageFrame();

}  // namespace engine
