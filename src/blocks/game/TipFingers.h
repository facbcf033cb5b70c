#pragma once

#include "blocks/game/TeachingTip.h"
#include "engine/Behaviour.h"

namespace vorn {

/// Which teaching finger shows, and between which places. `TipPlane.qml` finds the places and draws it.
class TipFingers : public vorn::Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It belongs to the block game")
    Q_PROPERTY(qreal bottomLine MEMBER m_bottomLine)
    Q_PROPERTY(bool tapping READ IsTapping NOTIFY tipChanged)
    Q_PROPERTY(bool dragging READ IsDragging NOTIFY tipChanged)
    Q_PROPERTY(QString fromName READ FromName NOTIFY tipChanged)
    Q_PROPERTY(vorn::VisualViewBase* fromBlock READ FromBlock NOTIFY tipChanged)
    Q_PROPERTY(QString toName READ ToName NOTIFY tipChanged)
    Q_PROPERTY(vorn::VisualViewBase* toBlock READ ToBlock NOTIFY tipChanged)
    /// How much of its way the dragging finger has come.
    VORN_PROPERTY(qreal, progress, Progress, 0)

public:
    TipFingers(Workspace& workspace, QObject* parent);

    double BottomLine() const { return m_bottomLine; }
    /// Without a tip, hides both fingers.
    void Show(std::optional<TeachingTip> tip);

    bool IsTapping() const { return m_tip && !m_tip->to; }
    bool IsDragging() const { return m_tip && m_tip->to; }
    QString FromName() const { return m_tip ? m_tip->from.name : QString(); }
    VisualViewBase* FromBlock() const { return m_tip ? m_tip->from.block : nullptr; }
    QString ToName() const { return IsDragging() ? m_tip->to->name : QString(); }
    VisualViewBase* ToBlock() const { return IsDragging() ? m_tip->to->block : nullptr; }

signals:
    void tipChanged();

private:
    Routine CreatTipShow();

    std::optional<TeachingTip> m_tip;
    qreal m_bottomLine = std::numeric_limits<qreal>::max();
};

} // namespace vorn
