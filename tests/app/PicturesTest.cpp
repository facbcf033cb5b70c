#include "app/ui/Stage.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "engine/EnumName.h"
#include "harness/Journey.h"
#include "support/CategoryLog.h"
#include "support/RealTime.h"

#include <QMutex>
#include <QRegularExpression>
#include <QThread>

#include <atomic>

namespace vorn {
namespace {

using testing::Each;
using testing::Truly;

/// Counts the pictures that Qt Quick decodes, by the thread that does it, from what it reports in its debug log.
class DecodeCount {
public:
    /// The files decoded on the main thread.
    QStringList InPlace() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_inPlace;
    }
    int Elsewhere() const { return m_elsewhere; }

private:
    void Hear(const QString& text)
    {
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
            ++m_elsewhere;
            return;
        }
        static const QRegularExpression file(R"re(([^/]+)"\))re");
        const QMutexLocker lock(&m_mutex);
        m_inPlace << file.match(text).captured(1);
    }

    mutable QMutex m_mutex;
    QStringList m_inPlace;
    std::atomic<int> m_elsewhere = 0;
    // Last, so that it stops hearing before the rest goes.
    CategoryLog m_log{"qt.quick.image", [this](const QString& text) { Hear(text); }};
};

void CollectPictures(QQuickItem& item, QList<QQuickItem*>& pictures)
{
    if (item.inherits("QQuickImageBase") && !item.property("source").toUrl().isEmpty())
        pictures << &item;
    for (QQuickItem* child : item.childItems())
        CollectPictures(*child, pictures);
}

/// Those of the frontmost visible item of that name.
QList<QQuickItem*> PicturesIn(const QString& name)
{
    QList<QQuickItem*> pictures;
    if (QQuickItem* shown = Stage::FindItem(&Stage::Instance().Canvas(), name))
        CollectPictures(*shown, pictures);
    return pictures;
}

bool IsReady(const QQuickItem* picture)
{
    constexpr int Ready = 1;
    return picture->property("status").toInt() == Ready;
}

class Pictures : public Journey {
protected:
    Pictures()
    {
        Launch();
        ConnectRobot();
    }
};

TEST_F(Pictures, AScreenOpensWithoutDecodingAndShowsEachPictureAsItArrives)
{
    struct Row {
        UIPanel screen;
        /// What nothing fades in, and is too small to be worth decoding ahead.
        QStringList inPlace;
        /// Whose missions the missions screen shows.
        UIPanel game = UIPanel::BlockGamePanel;
    };
    using enum UIPanel;
    for (const auto& [screen, inPlace, game] : {
             Row{ControlPanel, {}},
             Row{ChooseMissionPanel, {}},
             // Opened again for the other game, whose cards are made as the screen shows, before it fades in.
             Row{ChooseMissionPanel, {}, ManualGamePanel},
             Row{BlockPanel, {"workspace-dot.svg"}},
             Row{SettingPanel, {}},
         }) {
        const std::string name = (EnumName(screen) + " for " + EnumName(game)).toStdString();
        GoHome();
        // The home screen decodes the screens' backdrop ahead, as it shows. A hidden overlay may have layout left over
        // from before, which is not the screen's.
        Settle();
        ASSERT_TRUE(Eventually([] { return !IsDecodingPictures(); }));
        UIManager::Instance().SetToPanel(game);
        {
            const DecodeCount decodes;
            UIManager::Instance().ShowPanel(screen);
            Settle();
            EXPECT_EQ(decodes.InPlace(), inPlace) << name;
            EXPECT_TRUE(IsDecodingPictures()) << name << " has nothing on its way";
            ASSERT_TRUE(Eventually([] { return !IsDecodingPictures(); }));
            EXPECT_GT(decodes.Elsewhere(), 0) << "Qt no longer says what it decodes";
        }
        const QList<QQuickItem*> pictures = PicturesIn(EnumName(screen));
        EXPECT_GT(pictures.size(), 1) << name;
        for (const QQuickItem* picture : pictures) {
            const std::string source = picture->property("source").toString().toStdString();
            EXPECT_TRUE(IsReady(picture)) << source;
            EXPECT_GT(picture->property("paintedHeight").toReal(), 0) << source;
        }
    }
}

TEST_F(Pictures, WhatAppearsOnAScreenInFullViewHasItsPicturesAtOnce)
{
    struct Row {
        const char* what;
        /// Where it appears, before the count.
        UIPanel screen;
        std::function<void(Pictures&)> show;
        /// Whose pictures.
        QString item;
        int pictures;
    };
    QQuickWindow& window = Stage::Instance().Window();
    for (const auto& [what, screen, show, item, pictures] : {
             Row{"a dialog", UIPanel::MainPanel,
                 [](Pictures&) { TipManager::Instance().ShowRobotStateTip({.title = "Tips"}); }, "RobotStateTipPanel",
                 1},
             Row{"a dialog with a faint choice", UIPanel::MainPanel,
                 [](Pictures&) { UIManager::Instance().ShowOverPanel(UIPanel::SelectActionStatePanel); },
                 "SelectActionStatePanel", 2},
             Row{"a list that opens on a screen", UIPanel::ControlPanel,
                 [](Pictures& test) { test.Tap("LeftHandChooseBtn"); }, "handContentPanel", 7},
             // The home screen's hidden copy must not ask first, on another thread, for what both show.
             Row{"a backdrop in a window resized across a step", UIPanel::ChooseGamePanel,
                 [&window](Pictures&) {
                     const QSize size = window.size() + QSize(256, 256);
                     window.resize(size);
                     ASSERT_TRUE(Eventually([&] { return window.contentItem()->size() == QSizeF(size); }));
                 },
                 "ChooseGamePanel", 5},
         }) {
        GoHome();
        if (screen != UIPanel::MainPanel)
            UIManager::Instance().ShowPanel(screen);
        ASSERT_TRUE(AdvanceUntil([] { return !IsWaiting(); }));
        Advance(1);
        ASSERT_TRUE(Eventually([] { return !IsDecodingPictures(); }));
        const DecodeCount decodes;
        show(*this);
        Settle();
        const QList<QQuickItem*> shown = PicturesIn(item);
        EXPECT_EQ(shown.size(), pictures) << what;
        EXPECT_THAT(shown, Each(Truly(IsReady))) << what;
        EXPECT_EQ(decodes.Elsewhere(), 0) << what;
    }
}

} // namespace
} // namespace vorn
