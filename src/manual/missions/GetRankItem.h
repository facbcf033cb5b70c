#pragma once

#include "engine/Property.h"

#include <QtQml/qqmlregistration.h>

namespace vorn {

/// One row of a leaderboard.
class GetRankItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the leaderboard")
    VORN_PROPERTY(QString, rank, Rank, "-")
    VORN_PROPERTY(QString, userName, UserName, "-")
    VORN_PROPERTY(QString, time, Time, "-")

public:
    using QObject::QObject;

    /// What is empty shows as a dash.
    void SetVal(const QString& rank, const QString& userName, const QString& time)
    {
        const auto orDash = [](const QString& text) { return text.isEmpty() ? "-" : text; };
        SetRank(orDash(rank));
        SetUserName(orDash(userName));
        SetTime(orDash(time));
    }
};

} // namespace vorn
