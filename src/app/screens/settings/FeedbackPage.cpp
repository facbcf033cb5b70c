/*
 * Collects a feedback message with pictures and sends it to the service. Each picked picture
 * becomes a tile and is uploaded at once; the id that comes back is kept in the tile, and sending
 * gathers the ids present at that moment. Reset raises m_form, by which late results of an earlier
 * form are told apart.
 */
#include "app/screens/settings/FeedbackPage.h"

#include "app/App.h"
#include "app/ui/TipManager.h"
#include "app/web/NetHelper.h"
#include "app/web/NetUrl.h"
#include "app/web/WebService.h"
#include "engine/RoutineHost.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace vorn {
namespace {

constexpr int MaxPictureSide = 1024;

QImage LoadScaledDown(const QString& path)
{
    QImageReader reader(path);
    // Applies the orientation stored in the file, which the bare pixels would lose when saved
    // anew.
    reader.setAutoTransform(true);
    const QImage picture = reader.read();
    // A picture that failed to load has size 0, so it is returned here, still null.
    if (std::max(picture.width(), picture.height()) <= MaxPictureSide)
        return picture;
    // Fits the longer side to the limit: 4096 x 2048 becomes 1024 x 512.
    return picture.scaled(MaxPictureSide, MaxPictureSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

bool FeedbackPage::IsValidContact(const QString& contact)
{
    return contact.count('@') == 1 && contact.lastIndexOf('.') > contact.lastIndexOf('@') + 1 &&
           !contact.contains("..") && !contact.contains("@.") && !contact.contains(".@") && !contact.endsWith('.');
}

void FeedbackPage::AddTextures()
{
    Log::Info("添加图片调用");
    if (!App::System().HasPermission("android.permission.READ_EXTERNAL_STORAGE") &&
        AppConfig::Instance().IsChineseService()) {
        TipManager::Instance().ShowTips({
            .title = "存储权限说明",
            .content = "存储权限用于您能够提交使用意见或获取帮助。",
            .showCancelBtn = false,
            .isToast = true,
        });
    }
    StartRoutine(StartGetImageFromGaller());
}

void FeedbackPage::SendFeedbackBtnClick()
{
    const QString question = m_question.trimmed();
    const QString contact = m_contact.trimmed();
    if (question.isEmpty()) {
        Log::Info("请输入10-200字描述您遇到的问题");
        return Toast("TEXT_Input_LimitNotNull");
    }
    if (question.size() > MaxLength)
        return Toast("TEXT_Input_Limit");
    if (!contact.isEmpty() && !IsValidContact(contact))
        return Toast("TEXT_Input_Error1");

    Json images = Json::array();
    for (const FeedbackTile* tile : FBImgList->Rows<FeedbackTile>()) {
        // A tile has no id while its upload is running or after it has failed, and is then left
        // out.
        if (!tile->ossId.isEmpty())
            images.push_back(tile->ossId);
    }
    RoutineHost::Run(Send(WebService::WithSerial({
        {"opinion", question},
        {"image_list", images},
        {"contact", contact.isEmpty() ? "-" : contact},
        {"model", WebService::Model},
    })));
}

Routine FeedbackPage::StartGetImageFromGaller()
{
    co_await Frames(4);
    // The picker may answer after the page is gone or has been reset. The form number keeps such a
    // picture out of the next message.
    App::System().PickImage("选取一张图片", "image/*", [page = QPointer(this), form = m_form](const QString& path) {
        if (page && page->m_form == form)
            page->GetImageCallBack(path);
    });
}

void FeedbackPage::GetImageCallBack(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return Log::Info("无法获取图片文件" + path);
    Log::Info("图片文件:" + path);
    // Counted when the picture arrives, so several picks can't exceed the limit.
    if (FBImgList->Count() >= MaxTiles)
        return;

    const QImage picture = LoadScaledDown(path);
    QBuffer jpeg;
    if (picture.isNull() || !picture.save(&jpeg, "JPEG", 100))
        return Log::Info("选中图片加载出错！");
    auto* tile = new FeedbackTile;
    tile->picture = picture;
    // The tile shows before its upload ends, and stays even if that fails.
    FBImgList->Append(tile);
    RoutineHost::Run(Upload(tile, jpeg.data()));
}

// The tile is held weakly, since the list may be cleared while the upload is running.
Routine FeedbackPage::Upload(QPointer<FeedbackTile> tile, QByteArray jpeg)
{
    NetHelper::Fields fields{{"model", WebService::Model}, {"modular", "feedback"}};
    if (const std::optional<QString> serial = WebService::SerialNumber())
        fields.emplace_back("sn", *serial);
    const NetHelper::Reply body = co_await NetHelper::UploadImgRequest(NetUrl::SendFeedBackUrl(), fields, jpeg);
    // A picture that could not be sent is simply left out of the message.
    if (!body)
        co_return;
    Log::Info("上传图片返回 ： " + QString::fromUtf8(*body));
    if (body->isEmpty())
        co_return;
    const std::optional<ServiceReply> reply = ServiceReply::Read(body);
    if (!reply || !reply->IsSuccess())
        co_return;
    const QString id = AsText(Member(reply->Content(), "file_oss_id"));
    Log::Info("上传图片完成 " + id);
    if (tile)
        tile->ossId = id;
}

Routine FeedbackPage::Send(Json message)
{
    // Kept to compare after the wait, during which Reset may have begun a new form.
    const int form = m_form;
    m_sendingWait.emplace();
    SetSending(true);
    const std::optional<ServiceReply> reply = co_await WebService::Call(NetUrl::UploadFeedBackImgUrl(), message);
    // After a Reset, the flag and the waiting overlay may belong to a newer message, so they are
    // left alone.
    if (form == m_form) {
        SetSending(false);
        m_sendingWait.reset();
    }
    if (!reply) {
        Toast("TEXT_Input_Error2");
        co_return;
    }
    if (reply->IsSuccess()) {
        Log::Info("SendFBMsgDone 成功");
        Toast("TEXT_Send_Success");
        // Clears the entry only on success, so that after a failure the user can send it again.
        if (form == m_form)
            Reset();
    }
    Log::Info(QString::number(reply->code));
    Log::Info(AsText(Member(reply->data, "msg")));
}

void FeedbackPage::Reset()
{
    // The message goes on, but must not block the home screen, which has no way out of the waiting overlay.
    m_sendingWait.reset();
    // From here on, picks and replies that began with the old number no longer change the form.
    ++m_form;
    m_question.clear();
    m_contact.clear();
    emit textsChanged();
    FBImgList->Clear();
    SetSending(false);
}

} // namespace vorn
