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
    };
    using enum UIPanel;
    for (const auto& [screen, inPlace] : {
             Row{ControlPanel, {}},
             Row{ChooseMissionPanel, {}},
             Row{BlockPanel, {"workspace-dot.svg"}},
             Row{SettingPanel, {}},
         }) {
        const std::string name = EnumName(screen).toStdString();
        GoHome();
        // The home screen decodes the screens' backdrop ahead, as it shows.
        ASSERT_TRUE(Eventually([] { return !IsDecodingPictures(); }));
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

TEST_F(Pictures, WhatOpensInFullViewHasItsPicturesAtOnce)
{
    TipManager::Instance().ShowRobotStateTip({.title = "Tips"});
    Settle();
    EXPECT_THAT(PicturesIn("RobotStateTipPanel"), Each(Truly(IsReady))) << "a dialog, which does not fade in";

    GoHome();
    UIManager::Instance().ShowPanel(UIPanel::ControlPanel);
    ASSERT_TRUE(AdvanceUntil([] { return !IsWaiting(); }));
    Tap("LeftHandChooseBtn");
    const QList<QQuickItem*> choices = PicturesIn("handContentPanel");
    EXPECT_EQ(choices.size(), 7);
    EXPECT_THAT(choices, Each(Truly(IsReady))) << "a list that opens on a screen in view";
}

} // namespace
} // namespace vorn
