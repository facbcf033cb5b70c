/*
 * Holds a saved program's key and names; the short name follows the full one as long as changes go
 * through SetNameText.
 */
#pragma once

#include "engine/Property.h"

#include <QtQml/qqmlregistration.h>

namespace vorn {

/// One saved program in the list.
class ProgramRow : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the list")
    VORN_PROPERTY(QString, key, Key, {})
    VORN_PROPERTY(QString, name, Name, {})
    VORN_PROPERTY(QString, shortName, ShortName, {})

public:
    ProgramRow(const QString& key, const QString& name) : m_key(key) { SetNameText(name); }

    void SetNameText(const QString& name)
    {
        // Counted in UTF-16 units, without the dots: "abcdefgh" stays whole, "abcdefghi" becomes
        // "abcdefgh...".
        constexpr int ShortLength = 8;
        SetName(name);
        SetShortName(name.size() > ShortLength ? name.left(ShortLength) + "..." : name);
    }
};

} // namespace vorn
