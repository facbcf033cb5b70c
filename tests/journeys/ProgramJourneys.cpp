/*
 * Takes saved programs through their whole life: naming, choosing a type, listing, renaming,
 * deleting, handing over to the editor and uploading. Tests either go through ProgramFlows and the
 * panels it opens or put programs straight into FileDicConfig with Add, then compare the screen
 * with what FileDicConfig holds. A program is known by a key that stays the same when its name
 * changes, and the list's rows are found by that key. The toasts gather over a test, so the order
 * of the steps matters to the checks on them.
 */
#include "app/FileDicConfig.h"
#include "app/ui/UIManager.h"
#include "harness/ScreenGallery.h"
#include "manual/programs/ProgramFlows.h"
#include "manual/programs/RenamePanel.h"
#include "records/ManualProgram.h"

namespace vorn {
namespace {

using testing::ElementsAre;

constexpr auto UploadPath = "/common/resource/app/upload/file/log";

// The tests hand this function itself to Save, which takes the content from it, while Add calls it
// directly.
QByteArray OnePose()
{
    ManualACData pose;
    pose.JointData.fill(5);
    return ManulDataInfo{.ManualSaveInfo = {pose}}.ToJson();
}

// Stores a program without the dialogs and returns its key, not its name. If the name can't be
// found afterwards, the key is empty.
QString Add(const QString& name, ProgramKind kind = ProgramKind::Manual)
{
    EXPECT_TRUE(FileDicConfig::Instance().AddFile(kind, OnePose(), name, ActionType::Land));
    return FileDicConfig::Instance().GetFileNameKey(kind, name).value_or("");
}

class SavedPrograms : public Journey {
public:
    SavedPrograms()
    {
        Launch();
        ConnectRobot();
    }

    // The rename panel must be open already. Edit resets its field first, so that names entered in
    // a row don't run together.
    void EnterName(const QString& name)
    {
        UIManager::Instance().GetPanel<RenamePanel>()->Edit({});
        Type("InputName", name);
        Tap("OkBtn");
    }
    void OpenList()
    {
        ProgramFlows::Load(ProgramKind::Manual, [this](const QString& key) { edited = key; });
    }

    // Receives the key of the program that EditBtn hands over; the list must have been opened with
    // OpenList.
    QString edited;
};

TEST(ProgramNames, HoldNoPunctuationAndNoEmoji)
{
    // True means the name is refused. The curly apostrophe and the full-width comma are refused
    // too, while the straight apostrophe, blanks and letters of other scripts pass below.
    for (const char* name : {"a_b", "a/b", "a.b", "a\\b", "好，好", "it’s", "go😀", "\uFFFD"})
        EXPECT_TRUE(RenamePanel::GetHaveLimit(name)) << name;
    for (const char* name : {"Vorn's 2nd dance", "  ", "跳舞", "Größe"})
        EXPECT_FALSE(RenamePanel::GetHaveLimit(name)) << name;
}

TEST_F(SavedPrograms, SavingAsksForAFreeNameAndThenTheType)
{
    // This is a Block program, yet its name is refused for a Manual one below: the two kinds share
    // their names.
    Add("Taken", ProgramKind::Block);
    ProgramFlows::Save(ProgramKind::Manual, OnePose);
    for (const char* name : {"", "a.b", "Taken", "Hop"})
        EnterName(name);
    // Four names give three toasts: the empty, the filtered and the taken one are refused, and
    // "Hop" goes on to the question of the type.
    EXPECT_THAT(toasts,
                ElementsAre(qtTrId("TIP_Rename_Uncorrect"), qtTrId("TEXT_RP_Filter"), qtTrId("TEXT_PG_SameFile")));
    Tap("m_rackToggle");
    Tap("OkBtn");
    EXPECT_EQ(TopPanel(), UIPanel::MainPanel);

    // With the type given beforehand, the name is the last question, and OkBtn leads straight back
    // to the main panel.
    ProgramFlows::Save(ProgramKind::Manual, OnePose, ActionType::Land);
    EXPECT_EQ(TextOf("InputName"), "");
    EnterName("Skip");
    EXPECT_EQ(TopPanel(), UIPanel::MainPanel);

    // Restarting makes the list come from storage. "Taken" isn't in it, being a Block program,
    // which leaves "Hop" and "Skip" in the order they were saved.
    Restart();
    const auto& saved = FileDicConfig::Instance().GetManualFileDicWithActionType();
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].second.fileName, "Hop");
    EXPECT_EQ(saved[0].second.Type(), ActionType::Rack);
    EXPECT_EQ(saved[1].second.Type(), ActionType::Land);
}

TEST_F(SavedPrograms, AFailedSaveSaysSoAndCanBeTriedAgain)
{
    // A file where the programs' folder should be.
    const QString folder = QFileInfo(FileDicConfig::Instance().GetManualFilePath("x")).path();
    // With a plain file in the folder's place, the program can't be written. The key "x" serves
    // only to learn the folder's path.
    QDir(folder).removeRecursively();
    ASSERT_TRUE(QFile(folder).open(QIODevice::WriteOnly));
    ProgramFlows::Save(ProgramKind::Manual, OnePose);
    EnterName("Hop");
    Tap("OkBtn");
    EXPECT_THAT(toasts, ElementsAre(qtTrId("TEXT_SaveFailed")));

    ASSERT_TRUE(QFile::remove(folder) && QDir().mkpath(folder));
    // The dialog has stayed open with its answers, so one more tap saves "Hop" without typing it
    // again.
    Tap("OkBtn");
    EXPECT_TRUE(FileDicConfig::Instance().GetManualFileNameKey("Hop"));
}

TEST_F(SavedPrograms, AreRenamedDeletedAndHandedToTheEditor)
{
    const QString first = Add("Abcdefghij");
    const QString second = Add("Second");
    OpenList();
    EXPECT_EQ(TextOf(first + "/ActionNameGrey"), "Abcdefghij");
    // The first row starts out selected and shows its name in full. Selecting the second cuts the
    // first's ten letters to eight and three dots.
    Tap(second);
    EXPECT_EQ(TextOf(first + "/ActionName"), "Abcdefgh...");

    Tap("RenameBtn");
    // Even the program's own present name counts as taken, so the panel stays open for another.
    EnterName("Second");
    EXPECT_EQ(TopPanel(), UIPanel::RenamePanel);
    EnterName("Third");
    EXPECT_EQ(TextOf(second + "/ActionNameGrey"), "Third");
    EXPECT_EQ(FileDicConfig::Instance().GetManualActionName(second), "Third");

    Tap("DeleteBtn");
    Tap("confirmBtn");
    // Deleting the selected program moves the selection to the one that is left, so EditBtn hands
    // over the first key.
    Tap("EditBtn");
    EXPECT_EQ(edited, first);
    EXPECT_EQ(TopPanel(), UIPanel::MainPanel);

    OpenList();
    Tap("DeleteBtn");
    Tap("confirmBtn");
    EXPECT_TRUE(IsShown("NullContentText"));
    Tap("PlayBtn");
    EXPECT_EQ(toasts.last(), qtTrId("TEXT_Program_NoContent"));
}

TEST_F(SavedPrograms, AnUploadSucceedsOnlyIfTheServiceSaysSo)
{
    const QString path = FileDicConfig::Instance().GetManualFilePath(Add("Hop"));
    OpenList();
    // Takes the toast off the list as it returns it, so that each upload is judged by its own
    // message.
    const auto upload = [&] {
        Tap("UpFileBtn");
        Tap("confirmBtn");
        EXPECT_TRUE(AdvanceUntil([] { return !IsWaiting(); }));
        return toasts.takeLast();
    };
    EXPECT_EQ(upload(), qtTrId("TEXT_PAP_UploadSuccess"));
    const WebRequest request = service.Requests(UploadPath).at(0);
    QStringList names;
    for (const FormPart& part : request.parts)
        names << part.name;
    ASSERT_THAT(names, ElementsAre("sn", "model", "modular", "file", "file_name"));
    EXPECT_EQ(request.Text("modular"), "manual");
    // The program's name travels in file_name, while the file part is called application.sh. Its
    // content is the converted script, not the saved file as it stands.
    EXPECT_EQ(request.Text("file_name"), "Hop.sh");
    EXPECT_EQ(request.Part("file")->fileName, "application.sh");
    EXPECT_EQ(request.Part("file")->content, ToByteArray(*BagPlayLocalActionFile::LocalManualFile2SH(path)));

    // Status and body must both report success: code 4000 under status 200, a body that isn't
    // JSON, and code 2000 under status 500 all count as failures.
    for (const auto& [status, body] :
         {std::pair(200, R"({"code":4000})"), {200, "<html>"}, {500, R"({"code":2000})"}}) {
        service.SetReply(UploadPath, status, body);
        EXPECT_EQ(upload(), qtTrId("TEXT_PAP_UploadFailed")) << body;
    }
    // Without its file the program is reported as damaged, although the service is still set to
    // fail.
    QFile::remove(path);
    EXPECT_EQ(upload(), qtTrId("TEXT_ProgramDamaged"));
}

TEST_F(ScreenGallery, SavedPrograms)
{
    Launch();
    ConnectRobot();
    for (const char* name : {"Moon dance", "Hello", "Good morning to you", "Robot hop", "Spin", "Big bow"})
        Add(name);
    InEveryLanguage([&] {
        UIManager::Instance().ShowPanel(UIPanel::CustomProgramPanel);
        Inspect("programs-menu");
        // Add stored the programs as Manual ones, so the Block list is empty.
        ProgramFlows::Load(ProgramKind::Block, {});
        Inspect("programs-empty");
        Tap("NavBarPanel/BackBtn");
        ProgramFlows::Load(ProgramKind::Manual, {});
        Inspect("programs-list");
        ProgramFlows::Save(ProgramKind::Block, OnePose);
        Inspect("programs-name");
        Type("InputName", "Hop");
        Tap("OkBtn");
        Inspect("programs-type");
    });
}

} // namespace
} // namespace vorn
