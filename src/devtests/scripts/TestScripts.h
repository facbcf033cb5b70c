#pragma once

#include "devtests/TestScene.h"
#include "devtests/scripts/Addressables.h"

namespace vorn {

/// Logs the link under a click.
class TestLink : public vorn::TestScene {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the test menu")
    Q_PROPERTY(QString markup READ Markup CONSTANT)

public:
    using TestScene::TestScene;

    /// -1 for a click beside the links.
    Q_INVOKABLE void Clicked(int linkIndex);

private:
    static QString Markup();
};

class TestSkipSequence : public vorn::TestScene {
    Q_OBJECT

public:
    using TestScene::TestScene;

protected:
    void Start() override;
};

/// Q loads a text asset, A logs its name, W replaces it.
class UseAssetAddressTest : public vorn::TestScene {
    Q_OBJECT

public:
    using TestScene::TestScene;

    void KeyPressed(int key) override;

private:
    Routine Load();

    std::optional<TextAsset> m_asset;
};

/// Asks the administration service for a list.
class WebRequestTest : public vorn::TestScene {
    Q_OBJECT

public:
    using TestScene::TestScene;

protected:
    void Start() override { StartRoutine(Post()); }

private:
    Routine Post();
};

} // namespace vorn
