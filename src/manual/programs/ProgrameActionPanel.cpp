/*
 * Lists saved programs and applies the clicked action to the selected one. Init fills the rows and
 * selects the first; each action then finds its file through the panel's kind and the selected
 * row's key. Renaming, deleting and uploading first ask in a dialog, so their work runs later,
 * from a callback. Leaving the panel clears both rows and selection.
 */
#include "manual/programs/ProgrameActionPanel.h"

#include "app/App.h"
#include "app/GameManager.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "app/web/HttpTransfer.h"
#include "app/web/NetUrl.h"
#include "app/web/WebService.h"
#include "engine/Log.h"
#include "i18n/LanguageDataManager.h"
#include "link/BLEController.h"
#include "manual/programs/ProgramFlows.h"

namespace vorn {
namespace {

// Takes two successes: the transfer must work, and the reply in its body must report success too.
// A body that can't be read as a reply counts as a refusal.
bool WasAccepted(const HttpResponse& response)
{
    if (!response.error.isEmpty()) {
        Log::Error("发起网络请求失败： 确认过闸接口 -" + response.error);
        return false;
    }
    const std::optional<ServiceReply> reply = ServiceReply::Read(response.body);
    return reply && reply->IsSuccess();
}

} // namespace

void ProgrameActionPanel::Init(EditCallBack onEdit, const FileDicConfig::Names& names, PageConnectType pageType)
{
    Clear();
    editCallBack = std::move(onEdit);
    // PageType is derived from this flag, so it decides which kind of file the later actions work
    // on.
    SetListsBlocks(pageType == ProgramKind::Block);
    for (const auto& [key, name] : names)
        m_rows->Append(new ProgramRow(key, name));
    SelectFirst();
}

void ProgrameActionPanel::OnEnter()
{
    BasePanel::OnEnter();
    SetUpNavBar();
}

void ProgrameActionPanel::OnResume()
{
    BasePanel::OnResume();
    SetUpNavBar();
}

void ProgrameActionPanel::OnExit()
{
    BasePanel::OnExit();
    Clear();
}

void ProgrameActionPanel::Select(ProgramRow* row)
{
    SetCurrentAction(row);
    if (row)
        Log::Info(row->Key());
}

void ProgrameActionPanel::OnBtnClick(const QString& name)
{
    GameManager::PlayClickAudio();
    // Play, Edit and SelectedPath use the selection without a check of their own and rely on this
    // one.
    if (!CurrentAction()) {
        Toast("TEXT_Program_NoContent");
    } else if (name == "PlayBtn") {
        Play();
    } else if (name == "EditBtn") {
        Edit();
    } else if (name == "RenameBtn") {
        ProgramFlows::AskForFreeName(std::bind_front(&ProgrameActionPanel::Rename, this));
    } else if (name == "DeleteBtn") {
        // Only the confirm action deletes, and it runs after this click has returned, so Delete
        // looks at the selection again.
        TipManager::Instance().ShowTipsWithoutContent(
            {.title = LanguageDataManager::GetUIValue("TEXT_AP_Delete"), .confirmAction = [this] { Delete(); }});
    } else if (name == "UpFileBtn") {
        TipManager::Instance().ShowTips({.content = LanguageDataManager::GetUIValue("TEXT_PAP_UploadContent"),
                                         .confirmAction = [this] { Upload(); }});
    }
}

QString ProgrameActionPanel::SelectedPath() const
{
    return FileDicConfig::Instance().GetFilePath(PageType(), CurrentAction()->Key());
}

void ProgrameActionPanel::SetUpNavBar()
{
    TipManager::Instance().NavBar().InitNavBarEvent(
        {.title = "TEXT_PAP_TITLE", .back = [] { UIManager::Instance().CloseAndResumePanel(); }});
}

void ProgrameActionPanel::Clear()
{
    // Drops the selection before the rows, so that it doesn't outlast the row it points to.
    SetCurrentAction(nullptr);
    m_rows->Clear();
}

void ProgrameActionPanel::SelectFirst()
{
    // On an empty list `value(0)` gives null instead of failing, which clears the selection.
    Select(m_rows->Rows<ProgramRow>().value(0));
}

void ProgrameActionPanel::Play()
{
    // Without a connected device's name the click does nothing more.
    if (!BLEController::Instance().DevName().isEmpty())
        BagPlayLocalActionFile::Instance().Run(SelectedPath(), PageType());
}

void ProgrameActionPanel::Edit()
{
    // The key is read before the panel closes, because OnExit clears the selection it comes from.
    editCallBack(CurrentAction()->Key());
    UIManager::Instance().CloseAndResumePanel();
}

// Runs while the name dialog is still open, as AskForFreeName leaves closing to its callback. A
// failed update returns early and keeps the dialog for another try.
void ProgrameActionPanel::Rename(const QString& name)
{
    if (!FileDicConfig::Instance().UpdateFile(PageType(), CurrentAction()->Key(), name))
        return Toast("TEXT_SaveFailed");
    // Closes the name dialog, not this list. OnResume leaves the selection alone, so the row can
    // be renamed next.
    UIManager::Instance().CloseAndResumePanel();
    CurrentAction()->SetNameText(name);
    Toast("TEXT_Rename_Success");
}

void ProgrameActionPanel::Delete()
{
    // The question can outlive the list, if the robot is lost meanwhile.
    if (!CurrentAction())
        return;
    // The file goes before its row: if deleting fails, list and selection stay as they were.
    if (!FileDicConfig::Instance().DelFile(PageType(), CurrentAction()->Key()))
        return Toast("TEXT_AP_DeleteFailed");
    m_rows->Remove(CurrentAction());
    // Moves the selection off the removed row, to null if that was the last one.
    SelectFirst();
    Toast("TEXT_AP_DeleteSucceed");
}

void ProgrameActionPanel::Upload()
{
    // The user may confirm after the list was cleared, so the selection is checked again before
    // its path is used.
    if (!CurrentAction() || !BLEController::Instance().GetDeviceDetailInfo())
        return;
    // Reading can fail with a reason of its own, or succeed without any bytes, which is reported
    // as damaged. Only a non-empty result is sent.
    const auto data = BagPlayLocalActionFile::GetSHBytes(SelectedPath(), PageType());
    if (!data)
        TipManager::Instance().ShowFailure(data.Error().outcome);
    else if (data->empty())
        TipManager::Instance().ShowFailure(Outcome::Damaged);
    else
        StartRoutine(UploadFile(CurrentAction()->Name(), *data));
}

// Takes its parameters by value because a coroutine keeps them in its frame: Upload's locals are
// gone by the time the transfer resumes it.
Routine ProgrameActionPanel::UploadFile(QString name, Bytes data)
{
    Log::Info("---->UploadFile---要上传的动作的目标服务器：" + NetUrl::AppUpSH());
    Log::Info("---->UploadFile---要上传的动作的路径：---->动作名称" + name);
    // Lives in the coroutine's frame, so it spans the suspended transfer and ends with the
    // routine.
    const WaitingScope waiting;
    Log::Info("fileData:" + JoinDecimal(data));

    MultipartForm form;
    // A missing serial number is sent as an empty field and doesn't stop the upload.
    form.AddField("sn", WebService::SerialNumber().value_or(QString()));
    form.AddField("model", WebService::Model);
    form.AddField("modular", ListsBlocks() ? "block" : "manual");
    form.AddFile("file", "application.sh", "application/octet-stream", ToByteArray(data));
    // The attached file has the same name for every program, so the real one travels here: "Dance"
    // is sent as "Dance.sh".
    form.AddField("file_name", name + ".sh");
    const HttpResponse response = co_await Transfer(App::Devices().http.get(), form.PostTo(NetUrl::AppUpSH()));
    Toast(WasAccepted(response) ? "TEXT_PAP_UploadSuccess" : "TEXT_PAP_UploadFailed");
}

} // namespace vorn
