#pragma once

#include <QObject>

namespace vorn {

/// Runs `call` on the main loop after the current call has returned, unless `context` is destroyed first.
template <class Call>
void Later(QObject& context, Call call)
{
    QMetaObject::invokeMethod(&context, std::move(call), Qt::QueuedConnection);
}

} // namespace vorn
