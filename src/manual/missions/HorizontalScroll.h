#pragma once

#include "app/ui/ObjectList.h"
#include "link/BagPlayLocalActionFile.h"
#include "manual/missions/SnapScroll.h"
#include "records/MissionRecords.h"

namespace vorn {

/// The cards of one game's missions.
class HorizontalScroll : public vorn::SnapScroll {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its screen")
    Q_PROPERTY(vorn::ObjectList* items MEMBER m_itemList CONSTANT)
    /// Rich text.
    Q_PROPERTY(QString counter READ Counter NOTIFY counterChanged)

public:
    using Missions = std::vector<MissionModel>;

    explicit HorizontalScroll(QObject* parent);

    // Only the first call builds the cards.
    void InstantiateManualItems(const Missions& missions) { InstantiateItems(missions, ProgramKind::Manual); }
    void InstantiateBlockItems(const Missions& missions) { InstantiateItems(missions, ProgramKind::Block); }
    // Marks what has been passed, and opens the next mission.
    void CheckManualMissionInfo() { CheckMissionInfo(ProgramKind::Manual); }
    void CheckBlockMissionInfo() { CheckMissionInfo(ProgramKind::Block); }

    QString Counter() const;

signals:
    void counterChanged();

private:
    void InstantiateItems(const Missions& missions, ProgramKind kind);
    void CheckMissionInfo(ProgramKind kind);

    ObjectList* m_itemList = new ObjectList(this);
};

} // namespace vorn
