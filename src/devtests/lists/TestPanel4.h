/*
 * Declares the carousel scene and the row object it shows. A row carries its number, the padded
 * text and a name as properties for QML, and its button handlers are called from there. The scene
 * exposes the rows and the scroll object separately, and its constructor keeps their counts in
 * step.
 */
#pragma once

#include "app/ui/ObjectList.h"
#include "devtests/TestScene.h"
#include "manual/missions/SnapScroll.h"

namespace vorn {

/// A numbered row with a download and a video button.
class DownActionItem : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its carousel")
    VORN_PROPERTY(int, number, Number, 0)
    VORN_PROPERTY(QString, numberText, NumberText, {})
    VORN_PROPERTY(QString, name, Name, {})

public:
    void SetItemInfo(int number, const QString& name);

    Q_INVOKABLE void DownActionBtnEvent() const;
    Q_INVOKABLE void VideoPlayBtnEvent() const;
};

/// A snapping carousel of ten rows.
class TestPanel4 : public vorn::TestScene {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the test menu")
    Q_PROPERTY(vorn::ObjectList* rows MEMBER m_rows CONSTANT)
    Q_PROPERTY(vorn::SnapScroll* scroll MEMBER m_scroll CONSTANT)

public:
    TestPanel4(TestSettings settings, QObject* parent);

private:
    ObjectList* m_rows = new ObjectList(this);
    // Exists before the constructor body runs, which fills m_rows and then reports the count here.
    SnapScroll* m_scroll = new SnapScroll(this, 2);
};

} // namespace vorn
