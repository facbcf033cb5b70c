/*
 * Keeps one slot's pose and picture and interprets taps on it. A tap either asks the screen to
 * record, selects the slot or empties it, and the handlers must be set before the first tap. The
 * selection is shared between slots through a static pointer, so selecting one deselects the last.
 */
#include "manual/editor/OneManualActionRectScript.h"

#include <QBuffer>

namespace vorn {
namespace {

constexpr QSize ThumbnailSize(128, 128);

} // namespace

void OneManualActionRectScript::AddClickListener(Handler mainClick, Handler canClearClick, Handler clearClick)
{
    MainClick = std::move(mainClick);
    CanClearClick = std::move(canClearClick);
    ClearClick = std::move(clearClick);
}

void OneManualActionRectScript::SetJointValueData(const QByteArray& png, const Pose& values)
{
    m_png = png;
    m_data = values;
    SetNormal();
    emit dataChanged();
}

void OneManualActionRectScript::SetThumbnail(const QImage& picture)
{
    // The picture may arrive after the slot has been emptied, and is then dropped.
    if (!m_data)
        return;
    QBuffer png(&m_png);
    picture.scaled(ThumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGBA8888)
        .save(&png, "PNG");
    emit dataChanged();
}

// The slot must be filled.
ManualACData OneManualActionRectScript::GetSaveData() const
{
    return {*m_data, m_png};
}

void OneManualActionRectScript::ClearData()
{
    m_data.reset();
    m_png.clear();
    SetNormal();
    emit dataChanged();
}

void OneManualActionRectScript::MClick()
{
    if (IsLock())
        return;
    // Read before the old selection is cleared, because that may be this very slot. With A
    // selected, a tap on filled B deselects A and selects B; a second tap on B empties it.
    const bool wasSelected = CanDelete();
    if (lastCanClearManual)
        lastCanClearManual->SetNormal();

    if (!IsHaveData()) {
        MainClick(*this);
    } else if (wasSelected) {
        ClearData();
        ClearClick(*this);
    } else {
        lastCanClearManual = this;
        SetCanDelete(true);
        CanClearClick(*this);
    }
}

} // namespace vorn
