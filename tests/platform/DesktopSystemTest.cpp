/*
 * Tests the desktop's answers to requests for permissions, links and pictures. Permissions and the
 * picker answer through callbacks from the event loop, so the tests first check that nothing has
 * come yet, then run the loop. Links are caught by URL handlers that stand in for the desktop's
 * own programs.
 */
#include "platform/desktop/DesktopSystem.h"
#include "support/RealTime.h"

#include <QDesktopServices>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace testing;

namespace vorn {

// Qt calls Open() by its name, which takes a QObject with an invokable method. The moc file
// included at the end supplies the code for that.
class Browser : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE void Open(const QUrl& url) { opened << url.toString(); }

    QStringList opened;
};

namespace {

class DesktopSystemTest : public Test {
protected:
    QTemporaryDir directory;
    DesktopSystem system{directory.filePath("data/")};
};

TEST_F(DesktopSystemTest, PermissionsAreGrantedLaterUntilTheRequestIsDropped)
{
    QStringList granted;
    // Dropping the request from within its own callback must hold back the answers still to come:
    // "c" is never heard of.
    Subscription request = system.RequestPermissions({"a", "b", "c"}, [&](const QString& name, PermissionResult) {
        granted << name;
        if (name == "b")
            request.Reset();
    });
    EXPECT_THAT(granted, IsEmpty());
    QCoreApplication::processEvents();
    EXPECT_THAT(granted, ElementsAre("a", "b"));
}

TEST_F(DesktopSystemTest, LinksToLocalFilesAreNotOpened)
{
    Browser browser;
    // Handlers for "file" and for no scheme as well, so that a link let through by mistake would
    // land in `browser.opened` rather than start a program.
    const QStringList schemes{"https", "file", ""};
    for (const QString& scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &browser, "Open");
    std::vector<bool> opened;
    for (const char* url : {"file:///bin/sh", "/bin/sh", "", "https://kestrom.example/"})
        opened.push_back(system.OpenUrl(url));
    // The handlers are global and point to the local browser, so they must go before it does.
    for (const QString& scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
    EXPECT_THAT(browser.opened, ElementsAre("https://kestrom.example/"));
    EXPECT_THAT(opened, ElementsAre(false, false, false, true));
}

TEST_F(DesktopSystemTest, PickerAnswersWithThePathOrWithNothing)
{
    const QString picture = directory.filePath("robot 1.jpg");
    ASSERT_TRUE(QFile::copy(":/samples/banner-1.jpg", picture));
    QQuickWindow window;
    window.resize(1280, 720);
    window.show();
    window.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const auto pick = [&](const std::function<void()>& user) {
        std::optional<QString> answer;
        system.PickImage("Choose a picture", "image/*", [&](const QString& path) { answer = path; });
        // Gives the picker time to open before the keys come, and shows that it doesn't answer
        // unasked.
        RunEventLoop(std::chrono::milliseconds(300));
        EXPECT_FALSE(answer);
        user();
        EXPECT_TRUE(Eventually([&] { return answer.has_value(); }));
        return answer;
    };

    // Cancelling is an answer too: an empty path, not silence.
    EXPECT_EQ(pick([&] { QTest::keyClick(&window, Qt::Key_Escape); }), "");
    EXPECT_EQ(pick([&] {
                  QTest::keyClick(&window, Qt::Key_L, Qt::ControlModifier);
                  // The path is typed letter by letter as Latin-1, so the temporary directory's
                  // path must hold no other characters.
                  for (const QChar letter : picture)
                      QTest::keyClick(&window, letter.toLatin1());
                  QTest::keyClick(&window, Qt::Key_Return);
              }),
              picture);
}

} // namespace
} // namespace vorn

#include "DesktopSystemTest.moc"
