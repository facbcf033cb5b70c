#pragma once

#include "app/ui/Overlay.h"

namespace vorn {

struct TipsUIData {
    QString title;
    QString content;
    bool showCancelBtn = true;
    /// Empty for the usual label.
    QString confirmText;
    QString cancelText;
    /// A notice that has no confirm button and closes by itself. Only `TipsPanel` has this form.
    bool isToast = false;
    /// Each runs after the dialog has closed, so it may open the next one.
    std::function<void()> confirmAction;
    std::function<void()> cancelAction;
};

/// What the three confirm-and-cancel dialogs share.
class Dialog : public vorn::Overlay {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the overlay manager")
    Q_PROPERTY(QString title READ Title CONSTANT)
    Q_PROPERTY(QString content READ Content CONSTANT)
    Q_PROPERTY(QString confirmText READ ConfirmText CONSTANT)
    Q_PROPERTY(QString cancelText READ CancelText CONSTANT)
    Q_PROPERTY(bool showCancelBtn READ ShowCancelBtn CONSTANT)
    Q_PROPERTY(bool isToast READ IsToast CONSTANT)

public:
    using Overlay::Overlay;

    Layer GetLayer() const override { return Layer::Dialogs; }
    void Open(TipsUIData data) { Init(std::move(data)); }
    virtual void Init(TipsUIData data);

    QString Title() const { return m_data.title; }
    QString Content() const { return m_data.content; }
    QString ConfirmText() const;
    QString CancelText() const;
    bool ShowCancelBtn() const { return m_data.showCancelBtn; }
    bool IsToast() const { return m_data.isToast; }

    Q_INVOKABLE void Confirm() { Answer(m_data.confirmAction); }
    Q_INVOKABLE void Cancel() { Answer(m_data.cancelAction); }

private:
    void Answer(const std::function<void()>& action);

    TipsUIData m_data;
};

class TipsPanel : public vorn::Dialog {
    Q_OBJECT

public:
    using Dialog::Dialog;
};

class TipsWithoutContentPanel : public vorn::Dialog {
    Q_OBJECT

public:
    using Dialog::Dialog;
    void Init(TipsUIData data) override;
};

class RobotStateTipPanel : public vorn::Dialog {
    Q_OBJECT

public:
    using Dialog::Dialog;
    void Init(TipsUIData data) override;
};

/// Whether a toast is given a ready text or a text key.
enum class ToastText { Ready, Key };

class ToastPanel : public vorn::Overlay {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the overlay manager")
    VORN_PROPERTY(QString, text, Text, {})

public:
    using Overlay::Overlay;

    Layer GetLayer() const override { return Layer::Toasts; }
    void Open(const QString& text, ToastText kind);

protected:
    void Start() override;
};

} // namespace vorn
