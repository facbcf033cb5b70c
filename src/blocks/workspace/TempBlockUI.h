#pragma once

#include "blocks/workspace/Workspace.h"
#include "engine/Property.h"

namespace vorn {

/// A palette template. Its sample is dragged, attached and refused like a block, and leaves a new block where it is
/// let go.
class TempBlockUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Templates belong to a block screen")
    Q_PROPERTY(vorn::VisualViewBase* sample READ Sample CONSTANT)
    VORN_PROPERTY(bool, creatEnabled, CreatEnabled, true)
    /// Whether the sample has stayed inside the palette during this drag.
    VORN_PROPERTY(bool, inNormalPos, InNormalPos, true)

public:
    using Maker = std::function<std::unique_ptr<VisualViewBase>()>;

    /// A template for blocks of `Kind`, made with these arguments.
    template <class Kind, class... Args>
    static TempBlockUI* Of(const QString& name, Workspace& workspace, QObject* parent, Args... args)
    {
        return new TempBlockUI(
            name, workspace, [=] { return std::make_unique<Kind>(args...); }, parent);
    }

    VisualViewBase* Sample() const { return m_sample.get(); }
    /// A disabled template is grey and takes no touches.
    void SetCreatEnable(bool enable) { SetCreatEnabled(enable); }

    /// One drag step, with the finger at a workspace point.
    void OnDrag(QPointF point, bool isInCreatBox);
    /// The new block; none if the sample is still, or again, in the palette.
    VisualViewBase* HandleUp();
    /// Puts the sample back without making anything.
    void ReturnToPalette();

private:
    TempBlockUI(const QString& name, Workspace& workspace, Maker maker, QObject* parent);

    Workspace& m_workspace;
    Maker m_maker;
    std::unique_ptr<VisualViewBase> m_sample;
    bool m_isInCreatBox = true;
};

} // namespace vorn
