#pragma once

#include "app/ui/Overlay.h"
#include "app/ui/OverlayRequests.h"

namespace vorn {

/// Guides through a screen: each step lights up one of its items and explains it in a speech bubble.
class TutorialTipPanel : public vorn::Overlay {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the overlay manager")
    Q_PROPERTY(bool isUseSpan READ IsUseSpan CONSTANT)
    Q_PROPERTY(int stepCount READ StepCount CONSTANT)
    Q_PROPERTY(int shownStep READ ShownStep NOTIFY stepShown)
    Q_PROPERTY(QString highlightArea READ HighlightArea NOTIFY stepShown)
    Q_PROPERTY(QString bubbleAnchor READ BubbleAnchor NOTIFY stepShown)
    Q_PROPERTY(QString textKey READ TextKey NOTIFY stepShown)
    Q_PROPERTY(bool useLeftBubble READ UseLeftBubble NOTIFY stepShown)

public:
    using Overlay::Overlay;

    void Open(TutorialRequest request);
    void Close() override;

    /// Whether a tap anywhere advances, and not only one on the lit item.
    bool IsUseSpan() const { return m_request.advance == TutorialRequest::Advance::TapAnywhere; }
    int StepCount() const { return static_cast<int>(m_request.steps.size()); }
    int ShownStep() const { return step - 1; }
    QString HighlightArea() const { return m_shown.highlightArea; }
    QString BubbleAnchor() const { return m_shown.bubbleAnchor; }
    QString TextKey() const { return m_shown.textKey; }
    bool UseLeftBubble() const { return m_shown.useLeftBubble; }

    Q_INVOKABLE void Advance();
    /// On one line the text would have reached `edge`, which lies beyond `limit`.
    Q_INVOKABLE void NoteWrapped(qreal edge, qreal limit) const;

signals:
    void stepShown();

private:
    TutorialRequest m_request;
    TutorialStep m_shown;
    /// The next step to show.
    int step = 0;
};

} // namespace vorn
