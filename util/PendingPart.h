// The hidden temporary file a save is writing at this moment, kept where a
// signal handler can reach it: a run stopped by Ctrl+C, a kill or a closed
// pipe removes it instead of leaving a ".part" file behind.
#pragma once

namespace PendingPart {

// Remembers `path` as the file being written; a longer path than the slot
// holds is not remembered.
void Track(const char* path) noexcept;
// Forgets it: the file was renamed into place or removed.
void Clear() noexcept;
// Removes the remembered file, if any. Async-signal-safe.
void RemoveNow() noexcept;

} // namespace PendingPart
