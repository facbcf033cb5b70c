/*
 * Captures the calling thread's stack with the backward library and formats it as text, one line
 * for each frame.
 */
#include "platform/desktop/CallStack.h"

// Must stand before the include: it selects the libdw back end, which supplies source files and
// lines.
#define BACKWARD_HAS_DW 1
#include <backward.hpp>

namespace vorn {

QByteArray CallStack()
{
    // In a deeper stack, such as a runaway recursion, the outermost frames are left out.
    constexpr size_t MaxFrames = 64;
    backward::StackTrace stack;
    stack.load_here(MaxFrames);
    backward::TraceResolver resolver;
    resolver.load_stacktrace(stack);

    std::ostringstream text;
    for (size_t i = 0; i < stack.size(); ++i) {
        const backward::ResolvedTrace frame = resolver.resolve(stack[i]);
        text << '#' << i << ' ' << frame.addr << ' ' << frame.object_function << " in ";
        if (frame.source.filename.empty())
            text << frame.object_filename << '\n';
        else
            text << frame.source.filename << ':' << frame.source.line << '\n';
    }
    return QByteArray::fromStdString(text.str());
}

} // namespace vorn
