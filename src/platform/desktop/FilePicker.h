#pragma once

#include <QQmlEngine>

#include <functional>

namespace vorn {

/// The system's dialog for opening a file, or Qt's own where the system has none. It doesn't block the main loop.
class FilePicker : public QObject {
    Q_OBJECT

public:
    using Callback = std::function<void(const QString& path)>;

    /// Answers later, with an empty path if the user cancelled or a dialog is open already.
    void Open(const QString& title, const QStringList& patterns, Callback onPicked);

private slots:
    void Accept();
    void Reject();

private:
    QObject* CreateDialog();
    void Answer(Callback onPicked, const QString& path);

    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_dialog;
    Callback m_onPicked;
};

} // namespace vorn
