#pragma once

namespace vorn::FreedMemory {

/// Keeps glibc to two heaps. Otherwise each short-lived thread (the recorder's encoder, a video's decoders, the picture
/// loaders) may leave a heap of its own, which keeps whatever it once held.
void LimitHeaps();

/// glibc keeps what is freed in the middle of its heaps for later use, so the pictures and items of a closed screen
/// would stay ours. This gives those pages back to the system. It takes a few milliseconds.
void GiveBack();

} // namespace vorn::FreedMemory
