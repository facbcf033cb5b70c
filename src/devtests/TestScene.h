#pragma once

#include "app/ui/View.h"

namespace vorn {

/// The addresses that the test scenes use.
struct TestSettings {
    /// Holds 1.mp4, 2.mp4 and 3.mp4.
    QString videoHost = "https://videos.kestrom.example";
    QString localVideoHost = "http://127.0.0.1:9099";
    QString adminHost = "https://test-admin.kestrom.example";
    QString assetAddress = "Greeting.txt";
    QStringList videoUrls = {videoHost + "/1.mp4", videoHost + "/2.mp4", videoHost + "/3.mp4"};

    static TestSettings AllAt(const QString& host) { return {host, host, host}; }
};

/// One entry of the test menu.
class TestScene : public vorn::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the test menu")

public:
    TestScene(TestSettings settings, QObject* parent) : View(parent), m_settings(std::move(settings)) {}

    Q_INVOKABLE virtual void KeyPressed(int) {}

protected:
    const TestSettings m_settings;
};

} // namespace vorn
