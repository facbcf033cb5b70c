/*
 * Implements SystemServices without a device, through public fields that hold either a prepared
 * answer or a record of calls. Most calls take effect at once, but permission results and picked
 * images arrive from delayed routines, so a test has to let that time pass.
 */
#pragma once

#include "engine/RoutineOwner.h"
#include "platform/SystemServices.h"

#include <QMarginsF>
#include <QTemporaryDir>

namespace vorn {

/// Plays the phone: a test sets what the system answers and reads what the app asked for.
class FakeSystem : public SystemServices {
public:
    QString DataDirectory() const override { return m_directory.path(); }
    QLocale Language() const override { return language; }
    int OsLevel() const override { return osLevel; }
    // With a top inset of 20, a window of 100 by 200 gives a rectangle that starts at y = 20 and
    // is 180 high.
    QRectF SafeArea(QSizeF windowSize) const override { return QRectF({}, windowSize).marginsRemoved(insets); }
    void KeepScreenAwake() override {}

    bool HasPermission(const QString& permission) const override { return grantsAll || m_granted.contains(permission); }
    Subscription RequestPermissions(const QStringList& permissions, PermissionCallback onResult) override
    {
        requestedPermissions += permissions;
        // `answer` is read when the reply comes, so a test may still change it after the request.
        const RoutineHandle reply = m_routines.After(0.5, [=, this] {
            for (const QString& permission : permissions) {
                // Granted before the callback, so that HasPermission already agrees when called
                // from there.
                if (answer == PermissionResult::Granted)
                    m_granted << permission;
                onResult(permission, answer);
            }
        });
        // Stopping the reply leaves the request recorded but grants nothing.
        return Subscription([reply] { reply.Stop(); });
    }
    void WakeLocationService() override { ++locationWakes; }

    bool OpenUrl(const QString& url) override
    {
        openedUrls << url;
        return opensUrls;
    }
    void SetClipboardText(const QString& text) override { clipboard = text; }
    void PickImage(const QString&, const QString&, std::function<void(const QString&)> onPicked) override
    {
        m_routines.After(0.1, [this, onPicked] { onPicked(imageToPick); });
    }
    void Quit() override { hasQuit = true; }

    QLocale language{QLocale::English};
    int osLevel = 33;
    QMarginsF insets;
    /// Otherwise a permission has to be requested, and gets `answer`.
    bool grantsAll = true;
    PermissionResult answer = PermissionResult::Granted;
    QString imageToPick;

    QStringList requestedPermissions;
    int locationWakes = 0;
    QStringList openedUrls;
    bool opensUrls = true;
    QString clipboard;
    bool hasQuit = false;

private:
    QTemporaryDir m_directory;
    QStringList m_granted;
    // Declared last, so it is destroyed before the fields its routines use.
    RoutineOwner m_routines;
};

} // namespace vorn
