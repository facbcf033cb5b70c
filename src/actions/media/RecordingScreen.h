#pragma once

#include "actions/media/RecordPreviewView.h"
#include "app/ui/BasePanel.h"

namespace vorn {

/// What both recording screens do: preview, record, and then save or reshoot.
class RecordingScreen : public vorn::BasePanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the panel manager")
    Q_PROPERTY(vorn::RecordPreviewView* preview MEMBER m_recordPreviewView CONSTANT)
    /// The stop button and the indicator stand in place of the start button.
    VORN_PROPERTY(bool, showsStop, ShowsStop, false)
    VORN_PROPERTY(QString, progressText, ProgressText, {})
    VORN_PROPERTY(bool, hasCameraFailed, HasCameraFailed, false)

public:
    void OnEnter() override;
    void OnResume() override;
    void OnExit() override;

    Q_INVOKABLE void StartRecord();
    Q_INVOKABLE void StopRecord();

protected:
    RecordingScreen(QObject* parent, QString titleKey) : BasePanel(parent), m_titleKey(std::move(titleKey)) {}

    virtual void RecordDone(const QString& path, std::shared_ptr<Texture> still);

private:
    void SetUpNavBar();
    void BackBtnEvent();
    void OpenCamera();
    void WCTResult(std::shared_ptr<Texture> texture);
    void RecordProgress(float ratio, float seconds);
    Routine AskWhetherToKeep();
    void ChangeFilePos();
    void DeleteOldFile();

    QString m_titleKey;
    RecordPreviewView* m_recordPreviewView = new RecordPreviewView(this);
    QString RecordVideoPath;
    /// A finished recording is neither in the album nor thrown away yet.
    bool m_hasUnsavedVideo = false;
};

} // namespace vorn
