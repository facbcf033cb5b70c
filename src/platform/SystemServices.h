#pragma once

#include "engine/Event.h"

#include <QLocale>
#include <QRectF>
#include <QStringList>

namespace vorn {

enum class PermissionResult { Granted, Denied, DeniedForGood };

/// What the app asks of the operating system.
class SystemServices {
public:
    using PermissionCallback = std::function<void(const QString& permission, PermissionResult result)>;

    virtual ~SystemServices() = default;

    /// The app's private directory. It exists, and has no trailing separator.
    virtual QString DataDirectory() const = 0;
    virtual QLocale Language() const = 0;
    /// The API level, on the scale of the phones that the app supports.
    virtual int OsLevel() const = 0;
    /// The part of a window of this size that no notch or rounded corner hides, in pixels.
    virtual QRectF SafeArea(QSizeF windowSize) const = 0;
    virtual void KeepScreenAwake() = 0;

    virtual bool HasPermission(const QString& permission) const = 0;
    /// Answers later, once for each permission, unless the result has been dropped.
    virtual Subscription RequestPermissions(const QStringList& permissions, PermissionCallback onResult) = 0;
    /// Starts the location service and stops it again; older systems report no Bluetooth devices before that.
    virtual void WakeLocationService() = 0;

    /// Whether a browser took the page.
    virtual bool OpenUrl(const QString& url) = 0;
    virtual void SetClipboardText(const QString& text) = 0;
    /// Answers later with the file's path, which is empty if the user cancelled.
    virtual void PickImage(const QString& title, const QString& mimeFilter,
                           std::function<void(const QString& path)> onPicked) = 0;
    virtual void Quit() = 0;

    /// The app went to the background (true) or came back.
    Event<bool> PauseChanged;
    /// The app gained the focus (true) or lost it.
    Event<bool> FocusChanged;
};

} // namespace vorn
