#include "app/ui/ObjectList.h"

namespace vorn {

void ObjectList::Append(QObject* row)
{
    row->setParent(this);
    beginInsertRows({}, Count(), Count());
    m_rows.append(row);
    endInsertRows();
    emit countChanged();
}

void ObjectList::Remove(QObject* row)
{
    if (const qsizetype position = m_rows.indexOf(row); position >= 0)
        RemoveRows(static_cast<int>(position), 1);
}

void ObjectList::Clear()
{
    if (!m_rows.isEmpty())
        RemoveRows(0, Count());
}

QVariant ObjectList::data(const QModelIndex& index, int role) const
{
    return role == Qt::UserRole ? QVariant::fromValue(m_rows.value(index.row())) : QVariant();
}

void ObjectList::RemoveRows(int first, int count)
{
    const QObjectList removed = m_rows.sliced(first, count);
    beginRemoveRows({}, first, first + count - 1);
    m_rows.remove(first, count);
    endRemoveRows();
    // Later, because a row is often removed from within one of its own operations.
    for (QObject* row : removed)
        row->deleteLater();
    emit countChanged();
}

} // namespace vorn
