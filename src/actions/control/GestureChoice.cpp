#include "actions/control/GestureChoice.h"

#include "app/PersistentManager.h"

namespace vorn {

GestureChoice::GestureChoice(int ControlData::*field, QList<int> codes, QObject* parent)
    : Radio_Btns(parent), m_field(field), m_codes(std::move(codes))
{
    Init(std::bind_front(&GestureChoice::Store, this), QString::number(Code()));
}

int GestureChoice::Code() const
{
    return PersistentManager::Instance().ControlData.*m_field;
}

void GestureChoice::Store(const QString& name)
{
    PersistentManager& settings = PersistentManager::Instance();
    if (const int code = name.toInt(); m_codes.contains(code))
        settings.ControlData.*m_field = code;
    settings.SaveControlData();
}

} // namespace vorn
