#pragma once

#include "engine/Event.h"

#include <QString>

namespace vorn {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// The app's log stream. Any thread may write to it.
namespace Log {

using Hook = std::function<void(const QString& condition, const QString& stacktrace, LogType type)>;

void Write(LogType type, const QString& condition, const QString& stacktrace = {});
void Info(const QString& text);
void Warning(const QString& text);
void Error(const QString& text);

/// The hook runs on the writer's thread, one message at a time. What it logs itself is dropped.
Subscription Subscribe(Hook hook);

/// Copies Qt's and QML's own messages into the stream; they still reach the console.
Subscription CaptureQtMessages();

} // namespace Log
} // namespace vorn
