/*
 * Tests what lies over the normal screens: the tutorial with its lit item and speech bubble, and
 * the texts that size themselves. A tutorial is a list of steps, each with an item to light, an
 * item to point at and a text, plus a callback for progress and a rule for which taps advance it.
 * Some steps name items that do not exist, so the fallback is exercised as well.
 */
#include "app/ui/TipManager.h"
#include "harness/ScreenGallery.h"

#include <QQmlComponent>
#include <QQuickWindow>

namespace vorn {
namespace {

using testing::ElementsAre;

// The last step names a missing item on purpose, so every tour also passes through a step with
// nothing to light.
TutorialRequest HomeTour(std::function<void(int)> onStep, TutorialRequest::Advance advance)
{
    return {{{"ToActionBtn", "ToActionBtn", "TEXT_SP_HP_A1"},
             {"SettingBtn", "SettingBtn", "TEXT_ConnectRobot", true},
             {"NoSuchItem", "NoSuchItem", "TEXT_Warning"}},
            std::move(onStep),
            advance};
}

TEST_F(Journey, ATutorialAdvancesOnlyOnTheLitItemAndEndsWithTheStepCount)
{
    Launch();
    std::vector<int> steps;
    TipManager::Instance().ShowControlTutorialTipPanel(
        HomeTour([&](int step) { steps.push_back(step); }, TutorialRequest::Advance::TapHighlight));
    // The settings button is not lit yet, so this tap changes nothing. The same tap counts once
    // the first step is done.
    Tap("SettingBtn");
    EXPECT_THAT(steps, ElementsAre(0));
    Tap("ToActionBtn");
    Tap("SettingBtn");
    // The third step has no item to hit, so a tap anywhere moves on. The callback then gets 3, the
    // number of steps, which signals the end.
    TapAt({5, 5});
    EXPECT_THAT(steps, ElementsAre(0, 1, 2, 3));
    EXPECT_FALSE(IsShown("TutorialTipPanel"));
    // The taps on lit buttons were used up by the tutorial and did not open the pages behind those
    // buttons.
    EXPECT_EQ(TopPanel(), UIPanel::MainPanel);
}

TEST_F(Journey, ATutorialBubblePointsOnlyAtWhatIsThere)
{
    Launch();
    QQuickItem& card = Get("ToActionBtn");
    QQmlComponent component(qmlEngine(&card));
    component.setData("import QtQuick\nItem { objectName: 'pointBelow' }", {});
    const std::unique_ptr<QQuickItem> point(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(point) << component.errorString().toStdString();
    // This sets the visual parent only, and the smart pointer still owns the item. Sharing the
    // card's parent lets the position be given in the card's own coordinates: centred below it, 60
    // pixels down.
    point->setParentItem(card.parentItem());
    point->setPosition(card.position() + QPointF(card.width() / 2, card.height() + 60));
    TipManager::Instance().ShowControlTutorialTipPanel(
        {{{"ToActionBtn", "pointBelow", "TEXT_SP_HP_A1"}, {"ToActionBtn", "NoSuchItem", "TEXT_Warning"}},
         {},
         TutorialRequest::Advance::TapAnywhere});
    Settle();
    const auto sceneRect = [](const QQuickItem& item) {
        return item.mapRectToScene(QRectF(0, 0, item.width(), item.height()));
    };
    // A point below the lit item puts the bubble under it, not beside the point.
    const QQuickItem& bubble = Get("m_target");
    EXPECT_GE(sceneRect(bubble).top(), sceneRect(Get("m_transparentAreaTrans")).bottom());
    EXPECT_TRUE(bubble.property("hasTarget").toBool());

    // The second step lights the same card but points at nothing, so the bubble must drop its
    // pointer and sit in the middle of the window.
    TapAt({5, 5});
    Settle();
    const QQuickItem& lost = Get("m_target");
    EXPECT_FALSE(lost.property("hasTarget").toBool());
    const QRectF window = sceneRect(*lost.window()->contentItem());
    EXPECT_NEAR(sceneRect(lost).center().x(), window.center().x(), 1);
    EXPECT_NEAR(sceneRect(lost).center().y(), window.center().y(), 1);
}

TEST_F(Journey, SelfSizingTextsStopAtTheirMaximum)
{
    Launch();
    for (const QByteArray type : {"StretchText", "WidthOverCloseFitter"}) {
        QQmlComponent component(qmlEngine(&Get("MainPanel")));
        component.setData("import Vorn.App\n" + type + " { maxWidth: 200; text: 'Hi' }", {});
        const std::unique_ptr<QObject> text(component.create());
        ASSERT_TRUE(text) << component.errorString();
        // The short text has to stay far below the maximum of 200, which shows that the width
        // follows the text and is not simply fixed.
        EXPECT_THAT(text->property("width").toReal(), testing::AllOf(testing::Gt(10), testing::Lt(60)));
        text->setProperty("text", QString(80, 'x'));
        Advance(0.1);
        EXPECT_EQ(text->property("width").toReal(), 200) << type.data();
    }
}

TEST_F(ScreenGallery, Tutorial)
{
    Launch();
    InEveryLanguage([&] {
        // With taps anywhere allowed, one loop serves all three steps. The third tap ends the
        // tour, leaving the screen free for the next language.
        TipManager::Instance().ShowControlTutorialTipPanel(HomeTour({}, TutorialRequest::Advance::TapAnywhere));
        for (int step = 1; step <= 3; ++step) {
            Inspect(QString("tutorial-%1").arg(step));
            TapAt({5, 5});
        }
    });
}

} // namespace
} // namespace vorn
