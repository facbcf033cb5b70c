/*
 * Tests the rules for what users type: email addresses, feedback contacts, texts that must fit
 * their item, and the feedback form. The checks are called directly, while the form runs inside
 * Shell against a service that can be taken down and brought back.
 */
#include "Shell.h"
#include "app/screens/account/EmailAddress.h"
#include "app/screens/settings/SettingPanel.h"
#include "app/ui/TextExtension.h"
#include "app/ui/UIManager.h"

#include <QRegularExpression>

namespace vorn {
namespace {

TEST(EmailAddress, AgreesWithItsPatternAndStaysQuick)
{
    // The reference that IsEmailAddress must agree with. Its nested repetition can backtrack
    // heavily, so it is run on short texts only; the long text at the end goes to IsEmailAddress
    // alone.
    const QRegularExpression pattern(
        R"(^([a-z0-9A-Z]+[-|\.]?)+[a-z0-9A-Z]@([a-z0-9A-Z]+(-[a-z0-9A-Z]+)?\.)+[a-zA-Z]{3,}$)");
    QStringList pieces{""};
    // The list grows while it is read, shortest pieces first. The loop ends at the first piece of
    // five characters, when every combination of up to five is in: 1 + 7 + 49 + 343 + 2401 + 16807
    // = 19608 pieces.
    for (qsizetype i = 0; pieces[i].size() < 5; ++i) {
        for (const QChar character : QString("a7-|.@é"))
            pieces << pieces[i] + character;
    }
    for (const QString& piece : pieces) {
        // Puts each piece before the at sign, inside the domain and at its end.
        for (const QString& text : {piece + "@b.com", "ab@" + piece + ".com", "ab@b" + piece})
            ASSERT_EQ(IsEmailAddress(text), pattern.match(text).hasMatch()) << text;
    }
    // The mismatch comes only after 100000 matching letters, which would take very long if every
    // way to split the run were tried.
    EXPECT_FALSE(IsEmailAddress(QString(100000, 'a') + "!@b.com"));
}

TEST(FeedbackContact, NeedsOneAtSignAndADottedDomain)
{
    // Looser than an email address: nothing need stand before the at sign, and the last part of
    // the domain may be one letter.
    for (const char* contact : {"a@b.c", "@b.c", "a.b@c.d.e"})
        EXPECT_TRUE(FeedbackPage::IsValidContact(contact)) << contact;
    // A dot may not touch the at sign, another dot or the end, and a dot before the at sign does
    // not make up for one missing in the domain.
    for (const char* contact : {"a@b", "a@@b.c", "a.@b.c", "a@.b.c", "a@b..c", "a@b.c.", "a.b@c", "a.b"})
        EXPECT_FALSE(FeedbackPage::IsValidContact(contact)) << contact;
}

TEST(TextExtension, ShortensOnlyWhatDoesNotFit)
{
    QQuickItem text;
    text.setSize({400, 100});
    TextExtension::SetTextWithEllipsis(text, "short");
    EXPECT_EQ(text.property("text"), "short");
    TextExtension::SetTextWithEllipsis(text, QString("word ").repeated(500));
    EXPECT_TRUE(text.property("text").toString().endsWith(u'…'));
    // The ellipsis counts towards the limit of 4, which leaves room for three letters.
    TextExtension::SetTextWithEllipsis(text, "abcdef", 4);
    EXPECT_EQ(text.property("text"), "abc…");
}

TEST_F(Shell, FeedbackIsKeptUnlessItHasArrived)
{
    UIManager& panels = UIManager::Instance();
    panels.ShowPanel(UIPanel::SettingPanel);
    FeedbackPage& form = *panels.GetTopPanel()->findChild<FeedbackPage*>();
    const auto submit = [&](const QString& question) {
        form.setProperty("question", question);
        form.SendFeedbackBtnClick();
        Advance(0.3);
        // Removes the toast as it reads it, so the next submission does not read the same one.
        return toasts.takeLast().toStdString();
    };
    EXPECT_EQ(submit("  "), "*Required");
    EXPECT_THAT(submit(QString(201, 'x')), testing::HasSubstr("within 200"));
    service.SetDown(true);
    // The limit applies to the trimmed text: 200 characters and a space get as far as the service
    // and fail there, and the form keeps all 201.
    EXPECT_THAT(submit(QString(200, 'x') + ' '), testing::HasSubstr("failed"));
    EXPECT_EQ(form.property("question").toString().size(), 201);

    service.SetDown(false);
    form.SendFeedbackBtnClick();
    // Closes the panel while the reply is still on its way. The reply arrives after the panel is
    // shown again, and must bring its toast without wiping the newly typed text.
    panels.ClosePanel();
    EXPECT_EQ(form.property("question"), "");
    panels.ShowPanel(UIPanel::SettingPanel);
    form.setProperty("question", "One more thing");
    Advance(0.3);
    EXPECT_THAT(toasts.takeLast().toStdString(), testing::HasSubstr("successfully"));
    EXPECT_EQ(form.property("question"), "One more thing");
}

} // namespace
} // namespace vorn
