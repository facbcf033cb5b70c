#pragma once

#include "app/ui/ObjectList.h"
#include "app/ui/Overlay.h"
#include "link/BagPlayLocalActionFile.h"
#include "manual/missions/GetRankItem.h"

#include <QPointer>

namespace vorn {

/// One mission's fastest players, and the user's own place.
class GetRankTipPanel : public vorn::Overlay {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the overlay manager")
    Q_PROPERTY(vorn::ObjectList* rows MEMBER m_rows CONSTANT)
    Q_PROPERTY(vorn::GetRankItem* ownRow MEMBER m_ownRow CONSTANT)
    VORN_PROPERTY(QString, gameKeyName, GameKeyName, {})
    /// The top list could not be had.
    VORN_PROPERTY(bool, failed, Failed, false)
    /// The top list has come, though it may be empty.
    VORN_PROPERTY(bool, hasTopList, HasTopList, false)

public:
    using Overlay::Overlay;

    void Open(const QString& gameKeyName, int index, ProgramKind kind);
    static QString RevertToTime(qint64 milliseconds);

private:
    // The requests outlive the popup.
    static Routine RequestTopList(QPointer<GetRankTipPanel> self);
    static Routine RequestOwnRank(QPointer<GetRankTipPanel> self, qint64 milliseconds);

    ObjectList* m_rows = new ObjectList(this);
    GetRankItem* m_ownRow = new GetRankItem(this);
};

} // namespace vorn
