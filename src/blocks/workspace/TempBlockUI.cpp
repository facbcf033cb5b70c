#include "blocks/workspace/TempBlockUI.h"

#include "engine/Log.h"

namespace vorn {

TempBlockUI::TempBlockUI(const QString& name, Workspace& workspace, Maker maker, QObject* parent)
    : QObject(parent), m_workspace(workspace), m_maker(std::move(maker)), m_sample(m_maker())
{
    setObjectName(name);
    m_sample->m_isTemplate = true;
}

void TempBlockUI::OnDrag(QPointF point, bool isInCreatBox)
{
    m_isInCreatBox = isInCreatBox;
    if (isInCreatBox) {
        // The palette hides what has been panned beneath it, so nothing attaches there.
        m_workspace.RemoveChild(*m_sample);
        m_sample->SetLook(VisualViewBase::Look::Normal);
        return;
    }
    SetInNormalPos(false);
    // Held by the middle of its head, the sample attaches where its notch meets a tab.
    const BlockMetrics metrics = m_sample->Metrics();
    m_sample->MoveTo(point - QPointF(0, (metrics.height - metrics.HeadHeight()) / 2));
    m_workspace.OnDrag(*m_sample, point, point);
}

VisualViewBase* TempBlockUI::HandleUp()
{
    VisualViewBase* block = nullptr;
    if (!m_isInCreatBox) {
        std::unique_ptr<VisualViewBase> made = m_maker();
        made->MoveTo(m_sample->Position());
        block = &m_workspace.CreatBlockUI(std::move(made));
        Log::Info("创建新块");
        if (VisualViewBase* container = m_sample->ParentBlock()) {
            container->Link(*block, m_sample->IndexInParent());
            m_sample->Unlink();
        }
        // Lying on the action that refused it, a joint would otherwise look as if it were in.
        if (m_sample->GetLook() == VisualViewBase::Look::Error)
            m_workspace.MarkWrong(*block);
        m_workspace.HandleUp(*block);
    }
    ReturnToPalette();
    return block;
}

void TempBlockUI::ReturnToPalette()
{
    OnDrag({}, true);
    SetInNormalPos(true);
}

} // namespace vorn
