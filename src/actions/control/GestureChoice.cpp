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
    int& chosen = settings.ControlData.*m_field;
    // Choosing what is stored already, as the group does when it is made, is no reason to write the file.
    if (const int code = name.toInt(); m_codes.contains(code) && code != chosen) {
        chosen = code;
        settings.SaveControlData();
    }
}

} // namespace vorn
