#pragma once

#include <QByteArray>

namespace vorn {

/// The calling thread's stack, innermost frame first, with source lines where the binary has them.
QByteArray CallStack();

} // namespace vorn
