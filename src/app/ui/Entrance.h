#pragma once

#include <QQmlEngine>
#include <QQuickItem>

namespace vorn {

/// Set on the item of a screen that fades in, for as long as what is made within it will appear faint: from when the
/// screen is hidden until its next entrance has ended.
class Entrance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Attached to the item that fades in")
    QML_ATTACHED(vorn::Entrance)
    Q_PROPERTY(bool running MEMBER m_running NOTIFY runningChanged)

public:
    using QObject::QObject;

    static Entrance* qmlAttachedProperties(QObject* object) { return new Entrance(object); }
    /// That of the nearest item around this one that has one, or null.
    static Entrance* Of(const QQuickItem* item);

signals:
    void runningChanged();

private:
    bool m_running = false;
};

} // namespace vorn
