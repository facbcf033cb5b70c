/*
 * Loads the stage's QML into a real window, grabs what it draws and finds the marked part by its
 * color. The view works on the test's own rig, so a mark or a pose set on it shows in the next
 * grab.
 */
#include "manual/model/RobotRig.h"

#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

namespace vorn {
namespace {

// The box around everything that is drawn in red.
QRect RedArea(QQuickView& view)
{
    const QImage image = view.grabWindow();
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // The second condition keeps white and grey out: red 200 with green 60 passes, as 200
            // > 180, but 255 with 255 doesn't.
            if (qRed(pixel) > 150 && qRed(pixel) > 3 * qGreen(pixel))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

// Shaders are compiled only when something is drawn, so nothing but a picture shows that they work.
TEST(RobotStage, DrawsAMarkedPartInRedWhereThePosePutsIt)
{
    constexpr int Size = 300;
    constexpr int LeftShoulder = 12, LeftForearm = 15;
    // Declared before the view, which is given a pointer to it, so that it outlives the view.
    RobotRig rig;
    QQuickView view;
    view.engine()->addImportPath("qrc:/qml");
    view.setInitialProperties({{"rig", QVariant::fromValue(&rig)}, {"width", Size}, {"height", Size}});
    view.setSource(QUrl("qrc:/qml/Vorn/Manual/RobotStage.qml"));
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Nothing is red yet, so red found later comes from the mark.
    EXPECT_TRUE(RedArea(view).isEmpty());

    rig.Part(LeftForearm)->SetMark(RobotPart::Mark::Error);
    const QRect hanging = RedArea(view);
    EXPECT_GT(hanging.left(), Size / 2) << "the robot faces the viewer";
    EXPECT_GT(hanging.center().y(), Size / 2);

    QList<qreal> pose(skeleton::JointCount);
    pose[LeftShoulder] = -170;
    rig.SetPose(pose);
    const QRect raised = RedArea(view);
    EXPECT_FALSE(raised.isEmpty());
    EXPECT_LT(raised.bottom(), Size / 2);
}

} // namespace
} // namespace vorn
