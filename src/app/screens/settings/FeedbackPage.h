#pragma once

#include "app/ui/ObjectList.h"
#include "engine/Behaviour.h"
#include "engine/Property.h"
#include "link/LinkUi.h"
#include "records/Json.h"

#include <QImage>
#include <QPointer>

namespace vorn {

/// A screenshot that goes with the feedback.
class FeedbackTile : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the feedback page")
    Q_PROPERTY(QImage picture MEMBER picture CONSTANT)

public:
    QImage picture;
    /// Known once the upload has succeeded.
    QString ossId;
};

/// The settings screen's feedback form. Its requests run on the routine host, so leaving doesn't cut them off.
class FeedbackPage : public vorn::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the settings screen")
    Q_PROPERTY(QString question MEMBER m_question NOTIFY textsChanged)
    Q_PROPERTY(QString contact MEMBER m_contact NOTIFY textsChanged)
    Q_PROPERTY(vorn::ObjectList* tiles MEMBER FBImgList CONSTANT)
    Q_PROPERTY(int maxTiles MEMBER MaxTiles CONSTANT)
    Q_PROPERTY(int maxLength MEMBER MaxLength CONSTANT)
    /// This form's message is on its way.
    VORN_PROPERTY(bool, sending, Sending, false)

public:
    static constexpr int MaxTiles = 4;
    static constexpr int MaxLength = 200;

    using Behaviour::Behaviour;

    static bool IsValidContact(const QString& contact);

    Q_INVOKABLE void AddTextures();
    Q_INVOKABLE void RemoveTile(vorn::FeedbackTile* tile) { FBImgList->Remove(tile); }
    Q_INVOKABLE void SendFeedbackBtnClick();

signals:
    void textsChanged();

protected:
    void OnDisable() override { Reset(); }

private:
    Routine StartGetImageFromGaller();
    void GetImageCallBack(const QString& path);
    static Routine Upload(QPointer<FeedbackTile> tile, QByteArray jpeg);
    Routine Send(Json message);
    void Reset();

    QString m_question;
    QString m_contact;
    ObjectList* FBImgList = new ObjectList(this);
    /// Counts the resets, so that a late answer leaves a newer form alone.
    int m_form = 0;
    std::optional<WaitingScope> m_sendingWait;
};

} // namespace vorn
