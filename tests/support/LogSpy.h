#pragma once

#include "engine/Log.h"

#include <QStringList>

namespace vorn {

/// Collects what is logged while it lives.
class LogSpy {
public:
    qsizetype Count(const QString& part) const { return m_lines.filter(part).size(); }
    const QStringList& Lines() const { return m_lines; }

private:
    QStringList m_lines;
    Subscription m_hook = Log::Subscribe([this](const QString& line, const QString&, LogType) { m_lines << line; });
};

} // namespace vorn
