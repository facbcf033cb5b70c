/*
 * Keeps one choice and a list of highlighted names, which `Choose` sets together.
 */
#include "app/ui/Radio_Btns.h"

namespace vorn {

void Radio_Btns::Init(std::function<void(const QString&)> onChosen, const QString& name)
{
    _menuBtnEvent = std::move(onChosen);
    ChooseBtn(name);
}

void Radio_Btns::ChooseBtn(const QString& name)
{
    // During this call `Chosen` still gives the old name, unlike in `BtnEvent`.
    if (!name.isEmpty() && _menuBtnEvent)
        _menuBtnEvent(name);
    ChooseBtnNoEvent(name);
}

void Radio_Btns::ChooseBtnNoEvent(const QString& name)
{
    if (!name.isEmpty())
        Choose(name);
}

void Radio_Btns::ChooseBtn(const QObject* button)
{
    // Keeps a name from being listed twice. With "A" chosen, adding "B" gives A and B; choosing
    // "C" then leaves only C.
    if (!button || Highlighted().contains(button->objectName()))
        return;
    QStringList highlighted = Highlighted();
    highlighted << button->objectName();
    SetHighlighted(highlighted);
}

void Radio_Btns::BtnEvent(const QString& name)
{
    Choose(name);
    if (_menuBtnEvent)
        _menuBtnEvent(name);
}

void Radio_Btns::Choose(const QString& name)
{
    SetChosen(name);
    SetHighlighted(name.isEmpty() ? QStringList() : QStringList{name});
}

} // namespace vorn
