/*
 * Stores a part's placement and mark, and signals a change only when the new value differs, so
 * parts that stay put cause no updates.
 */
#include "manual/model/RobotPart.h"

namespace vorn {

void RobotPart::SetPlacement(const skeleton::Placement& placement)
{
    if (placement.position == m_placement.position && placement.rotation == m_placement.rotation)
        return;
    m_placement = placement;
    emit placementChanged();
}

void RobotPart::SetMark(Mark mark)
{
    if (mark == m_mark)
        return;
    m_mark = mark;
    emit markChanged();
}

} // namespace vorn
