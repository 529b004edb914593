// Fresh memory is the dearest part of a launch: the textures are tens of megabytes, and the system
// supplies them a small page at a time.
#pragma once

namespace heap {

// Makes one heap of huge pages serve all threads and all sizes, so that each texture moves into the
// room that the decoded picture before it has left. Call it before any thread starts.
void prepareForLaunch();

// Gives the freed room back to the system.
void releaseUnused();

}  // namespace heap
