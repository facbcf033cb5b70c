/*
 * Answers the app's system requests on a desktop, some with fixed values and the rest through Qt,
 * and turns Qt's application state into focus and pause events.
 */
#pragma once

#include "platform/SystemServices.h"

#include <QObject>

namespace vorn {

class FilePicker;

/// A desktop has no notch and grants every permission.
class DesktopSystem : public SystemServices {
public:
    /// Creates the directory when it is missing.
    explicit DesktopSystem(const QString& dataDirectory);
    // Defined in the .cpp file, since unique_ptr needs the complete FilePicker to delete it.
    ~DesktopSystem() override;

    QString DataDirectory() const override { return m_dataDirectory; }
    QLocale Language() const override;
    int OsLevel() const override;
    QRectF SafeArea(QSizeF windowSize) const override { return {QPointF(), windowSize}; }
    void KeepScreenAwake() override;

    bool HasPermission(const QString&) const override { return true; }
    Subscription RequestPermissions(const QStringList& permissions, PermissionCallback onResult) override;
    void WakeLocationService() override {}

    bool OpenUrl(const QString& url) override;
    void SetClipboardText(const QString& text) override;
    void PickImage(const QString& title, const QString& mimeFilter,
                   std::function<void(const QString& path)> onPicked) override;
    void Quit() override;

private:
    // Raises an event only when its value flips: going from active to inactive raises FocusChanged
    // alone.
    void OnStateChanged(Qt::ApplicationState state);

    QString m_dataDirectory;
    std::unique_ptr<FilePicker> m_picker;
    bool m_isPaused = false;
    bool m_hasFocus = false;
    // Declared last and so destroyed first, which cuts the state connection before the other
    // members go.
    QObject m_context;
};

} // namespace vorn
