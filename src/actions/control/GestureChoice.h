#pragma once

#include "app/ui/Radio_Btns.h"
#include "records/Settings.h"

namespace vorn {

/// The gestures that one hand button can play in one mode. Its buttons are named by their codes, and the one chosen
/// is kept in the settings.
class GestureChoice : public vorn::Radio_Btns {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by remote control")
    Q_PROPERTY(QList<int> codes MEMBER m_codes CONSTANT)

public:
    GestureChoice(int ControlData::*field, QList<int> codes, QObject* parent);

    int Code() const;

private:
    void Store(const QString& name);

    int ControlData::*m_field;
    QList<int> m_codes;
};

} // namespace vorn
