#pragma once

#include "engine/Property.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

namespace vorn {

/// The state of a radio group, whose buttons are known by their names, and its look: the buttons shown as chosen.
/// The look follows the choice unless a button is highlighted on its own. `ChoiceButton` draws one of them.
class Radio_Btns : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by a panel")
    VORN_PROPERTY(QString, chosen, Chosen, {})
    VORN_PROPERTY(QStringList, highlighted, Highlighted, {})

public:
    using QObject::QObject;

    /// Chooses `name` at once, unless that is empty.
    void Init(std::function<void(const QString&)> onChosen, const QString& name = {});
    /// Calls back first and highlights afterwards.
    void ChooseBtn(const QString& name);
    void ChooseBtnNoEvent(const QString& name);
    /// Shows the button as chosen too, and leaves the choice and the other buttons as they are.
    Q_INVOKABLE void ChooseBtn(const QObject* button);
    void SetAllBtnsNormal() { Choose({}); }

    /// A press: highlights first and calls back afterwards.
    Q_INVOKABLE void BtnEvent(const QString& name);

private:
    void Choose(const QString& name);

    std::function<void(const QString&)> _menuBtnEvent;
};

} // namespace vorn
