/*
 * Declares a row that joins a sound's key and name with a lock and an in-use mark. The picker sets
 * both from outside, and a choice travels back to it through the handler.
 */
#pragma once

#include "engine/Property.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

namespace vorn {

/// One sound in either picker.
class AudioTipItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a sound picker")
    Q_PROPERTY(QString key READ Key CONSTANT)
    Q_PROPERTY(QString name MEMBER m_name CONSTANT)
    Q_PROPERTY(bool isSilence READ IsSilence CONSTANT)
    Q_PROPERTY(bool canBeChosen READ CanBeChosen NOTIFY lockedChanged)
    VORN_PROPERTY(bool, locked, Locked, false)
    VORN_PROPERTY(bool, inUse, InUse, false)

public:
    using KeyHandler = std::function<void(const QString& key)>;

    /// Without `choose` the sound can only be heard.
    AudioTipItem(QString key, QString name, KeyHandler choose);

    QString Key() const { return _audioKeyName; }
    bool IsSilence() const;
    // The handler stays as constructed, so a change of the lock is the only thing that can alter
    // this result.
    bool CanBeChosen() const { return _chooseAudioEvent && !Locked(); }

    void SetLock() { SetLocked(true); }
    // The match is exact: an empty key doesn't mark the `NoVoiceLine` row.
    void MarkIf(const QString& chosenKey) { SetInUse(chosenKey == _audioKeyName); }

    Q_INVOKABLE void PlayBtnEvent() const;
    Q_INVOKABLE void UseBtnEvent() const;

private:
    QString _audioKeyName;
    QString m_name;
    KeyHandler _chooseAudioEvent;
};

} // namespace vorn
