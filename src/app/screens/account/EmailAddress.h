#pragma once

#include <QStringView>

namespace vorn {

/// Whether the whole text matches
///
///     ([a-z0-9A-Z]+[-|\.]?)+[a-z0-9A-Z]@([a-z0-9A-Z]+(-[a-z0-9A-Z]+)?\.)+[a-zA-Z]{3,}
///
/// Takes linear time, where a backtracking matcher would take exponential time.
bool IsEmailAddress(QStringView text);

} // namespace vorn
