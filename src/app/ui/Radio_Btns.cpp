#include "app/ui/Radio_Btns.h"

namespace vorn {

void Radio_Btns::Init(std::function<void(const QString&)> onChosen, const QString& name)
{
    m_menuBtnEvent = std::move(onChosen);
    ChooseBtn(name);
}

void Radio_Btns::ChooseBtn(const QString& name)
{
    if (!name.isEmpty() && m_menuBtnEvent)
        m_menuBtnEvent(name);
    ChooseBtnNoEvent(name);
}

void Radio_Btns::ChooseBtnNoEvent(const QString& name)
{
    if (!name.isEmpty())
        SetChosen(name);
}

void Radio_Btns::BtnEvent(const QString& name)
{
    SetChosen(name);
    if (m_menuBtnEvent)
        m_menuBtnEvent(name);
}

} // namespace vorn
