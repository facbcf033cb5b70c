#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace vorn {

/// A model whose rows are objects, which it owns. A delegate takes its own as `required property RowType row`.
class ObjectList : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    int Count() const { return static_cast<int>(m_rows.size()); }
    void Append(QObject* row);
    /// The object is destroyed once the views have let its delegate go, so the caller may still use it.
    void Remove(QObject* row);
    void Clear();

    /// A copy, so that the list may change while it is walked.
    template <class Row>
    QList<Row*> Rows() const
    {
        QList<Row*> rows;
        for (QObject* row : m_rows)
            rows.append(static_cast<Row*>(row));
        return rows;
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : Count(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "row"}}; }

signals:
    void countChanged();

private:
    void DestroyLeavingOnceLaidOut();
    void DestroyLeaving();

    QObjectList m_rows;
    /// Removed, but perhaps still shown by a delegate.
    QObjectList m_leaving;
};

} // namespace vorn
