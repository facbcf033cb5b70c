#include "app/ui/ObjectList.h"

#include "app/ui/Stage.h"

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
    m_leaving.append(row);
    if (m_leaving.size() == 1)
        DestroyLeavingOnceLaidOut();
}

void ObjectList::Clear()
{
    beginResetModel();
    m_rows.clear();
    // A reset makes the views let every delegate go at once.
    m_leaving.clear();
    endResetModel();
    // Later, because a list is often cleared from within an operation of one of its rows.
    for (QObject* row : children())
        row->deleteLater();
    emit countChanged();
}

// A list view lets the delegate of a removed row go when it is next laid out, just before its window draws. Until
// then the delegate still reads the row. A hidden window draws nothing, so its rows wait until it is shown again.
void ObjectList::DestroyLeavingOnceLaidOut()
{
    if (!Stage::Exists())
        return DestroyLeaving();
    QQuickWindow& window = Stage::Instance().Window();
    connect(&window, &QQuickWindow::afterAnimating, this, &ObjectList::DestroyLeaving, Qt::SingleShotConnection);
    window.update();
}

void ObjectList::DestroyLeaving()
{
    // Later, for the same reason as in `Clear`.
    for (QObject* row : std::exchange(m_leaving, {}))
        row->deleteLater();
}

QVariant ObjectList::data(const QModelIndex& index, int role) const
{
    return role == Qt::UserRole ? QVariant::fromValue(m_rows.value(index.row())) : QVariant();
}

} // namespace vorn
