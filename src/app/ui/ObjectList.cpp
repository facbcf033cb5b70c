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
    const int position = static_cast<int>(m_rows.indexOf(row));
    if (position < 0)
        return;
    beginRemoveRows({}, position, position);
    m_rows.remove(position);
    endRemoveRows();
    emit countChanged();
}

void ObjectList::Clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
    // Later, because a list is often cleared from within an operation of one of its rows.
    for (QObject* row : children())
        row->deleteLater();
    emit countChanged();
}

QVariant ObjectList::data(const QModelIndex& index, int role) const
{
    return role == Qt::UserRole ? QVariant::fromValue(m_rows.value(index.row())) : QVariant();
}

} // namespace vorn
