#pragma once
// A second start on a data folder already in use asks the copy running there to show its window
// instead of opening another: a signal to that process, turned into an event of its frame loop.
namespace engine {

// The user event's code that the frame loop answers by raising its window.
inline constexpr int kFrontRequestCode = 0x46524e54;

// Starts listening. Called first in main, before any other thread starts, so that the signal
// reaches the listener and no other thread.
void ListenForFrontRequests();

// Asks process `pid` to raise its window; false when it is not a copy of this program or cannot
// be reached.
bool AskToComeToFront(long pid);

}  // namespace engine
