#pragma once

#include "app/ui/BasePanel.h"

namespace vorn {

/// A message as a screen of its own. Show it over another one.
class TipPanel : public vorn::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")
    VORN_PROPERTY(QString, title, Title, {})
    VORN_PROPERTY(QString, content, Content, {})

public:
    using BasePanel::BasePanel;

    /// `action` runs if the user answers with OK.
    void Init(const QString& title, const QString& content, std::function<void()> action);
    Q_INVOKABLE void BtnClick(const QString& name);

private:
    std::function<void()> _action;
};

} // namespace vorn
