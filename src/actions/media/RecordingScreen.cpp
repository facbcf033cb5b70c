/*
 * Runs the cycle of preview, recording and question. Opening the camera first deletes earlier
 * recordings, then passes the live picture on to the preview view. A finished recording shows its
 * still and raises the unsaved flag; the user's answer sends the file to the gallery or deletes
 * it, and the preview comes back. That flag and the manager's busy state together decide whether a
 * resume may open the camera again.
 */
#include "actions/media/RecordingScreen.h"

#include "actions/media/RecordingManager.h"
#include "app/App.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "i18n/LanguageDataManager.h"

namespace vorn {
namespace {

const QString Album = "Kestrom";
const QString StoragePermission = "android.permission.WRITE_EXTERNAL_STORAGE";

} // namespace

void RecordingScreen::OnEnter()
{
    BasePanel::OnEnter();
    OpenCamera();
    SetUpNavBar();
}

// OpenCamera deletes earlier recordings, so a resume while a video awaits its answer must not
// reach it.
void RecordingScreen::OnResume()
{
    BasePanel::OnResume();
    // The editor below stays usable, so one of its dialogs may come and go in the middle of a recording.
    if (!RecordingManager::Instance().IsBusy() && !m_hasUnsavedVideo)
        OpenCamera();
    SetUpNavBar();
}

// The picture, the stop button and the time are put back here, so that the next showing doesn't
// begin with those of this one.
void RecordingScreen::OnExit()
{
    RecordingManager::Instance().CloseRecord();
    m_recordPreviewView->SetViewTexture(nullptr);
    SetShowsStop(false);
    SetProgressText({});
    BasePanel::OnExit();
}

void RecordingScreen::SetUpNavBar()
{
    TipManager::Instance().NavBar().InitNavBarEvent({.title = m_titleKey, .back = [this] { BackBtnEvent(); }});
}

void RecordingScreen::BackBtnEvent()
{
    UIManager::Instance().CloseAndResumePanel();
}

void RecordingScreen::OpenCamera()
{
    DeleteOldFile();
    SetHasCameraFailed(false);
    RecordingManager::Instance().VideoInit(std::bind_front(&RecordingScreen::WCTResult, this));
}

void RecordingScreen::WCTResult(std::shared_ptr<Texture> texture)
{
    // Tested before the next line moves the pointer away. A null texture means that the camera
    // didn't start.
    SetHasCameraFailed(!texture);
    m_recordPreviewView->SetViewTexture(std::move(texture));
    SetProgressText({});
}

void RecordingScreen::StartRecord()
{
    // With the path empty, a late report on the previous save fails its path check and can't
    // change the state of the new recording.
    RecordVideoPath.clear();
    SetProgressText({});
    RecordingManager::Instance().StartVideoRecodering(std::bind_front(&RecordingScreen::RecordDone, this),
                                                      std::bind_front(&RecordingScreen::RecordProgress, this));
    SetShowsStop(true);
}

void RecordingScreen::StopRecord()
{
    RecordingManager::Instance().StopVideoRecodering();
    SetShowsStop(false);
}

void RecordingScreen::RecordProgress(float, float seconds)
{
    // The fraction is cut off: 75.9 seconds gives 75, shown as 01:15.
    const int whole = static_cast<int>(seconds);
    SetProgressText(QString::asprintf("%02d:%02d", whole / 60, whole % 60));
}

void RecordingScreen::RecordDone(const QString& path, std::shared_ptr<Texture> still)
{
    RecordVideoPath = path;
    m_recordPreviewView->SetViewTexture(std::move(still));
    // An empty path means failure: there is nothing to ask about, so the preview returns at once.
    // Otherwise it waits for the answer.
    m_hasUnsavedVideo = !path.isEmpty();
    if (m_hasUnsavedVideo) {
        StartRoutine(AskWhetherToKeep());
    } else {
        Toast("TEXT_VideoSaveFailed");
        RecordingManager::Instance().ReStartEnv();
    }
}

Routine RecordingScreen::AskWhetherToKeep()
{
    const auto thenFilmAgain = [this](void (RecordingScreen::*choice)()) {
        return [this, choice] {
            (this->*choice)();
            RecordingManager::Instance().ReStartEnv();
        };
    };
    const TipsUIData question{
        .title = LanguageDataManager::GetUIValue("TEXT_RVP_TipTitle"),
        .confirmText = LanguageDataManager::GetUIValue("TEXT_RVP_TipConfirm"),
        .cancelText = LanguageDataManager::GetUIValue("TEXT_RVP_TipCancel"),
        .confirmAction = thenFilmAgain(&RecordingScreen::ChangeFilePos),
        .cancelAction = thenFilmAgain(&RecordingScreen::DeleteOldFile),
    };
    // Another dialog may be open; this one waits for its turn.
    while (!TipManager::Instance().ShowTipsWithoutContent(question))
        co_await NextFrame();
}

void RecordingScreen::ChangeFilePos()
{
    if (!App::System().HasPermission(StoragePermission))
        App::System().RequestPermissions({StoragePermission}, [](auto&&...) {}).Reset();
    // The report may come after the screen is gone or another recording has begun. Hence the weak
    // pointer and the lambda's own copy of the path, which is compared with the current one before
    // any state changes.
    const auto report = [screen = QPointer(this), path = RecordVideoPath](bool isSaved) {
        if (!screen)
            return;
        Toast(isSaved ? "TEXT_RVP_Toast" : "TEXT_VideoSaveFailed");
        if (screen->RecordVideoPath != path)
            return;
        // After a failure the file is still there, and the user may try again.
        screen->m_hasUnsavedVideo = !isSaved && QFile::exists(path);
        if (screen->m_hasUnsavedVideo)
            screen->StartRoutine(screen->AskWhetherToKeep());
    };
    App::Devices().gallery->SaveVideo(RecordVideoPath, Album, QFileInfo(RecordVideoPath).fileName(), report);
}

void RecordingScreen::DeleteOldFile()
{
    m_hasUnsavedVideo = false;
    RecordingManager::DeleteLeftovers();
}

} // namespace vorn
