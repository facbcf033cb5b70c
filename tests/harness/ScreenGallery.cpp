/*
 * Repeats a visit to some screens in each language and checks each screen in several shapes.
 * InEveryLanguage switches the language, runs the visit and goes home; within the visit, Inspect
 * resizes the content, settles it and reports each layout fault under a title such as
 * "login.German.20x9". A fault does not stop the visit, so one run gathers them all.
 */
#include "harness/ScreenGallery.h"

#include "app/ui/Stage.h"
#include "app/ui/UIManager.h"
#include "engine/EnumName.h"
#include "harness/LayoutCheck.h"
#include "i18n/FontManager.h"
#include "i18n/LanguageDataManager.h"
#include "support/RealTime.h"

namespace vorn {
namespace {

using enum LanguageTypeEnum;

struct Shape {
    const char* name;
    QSize size;
};

// The content keeps the last of these sizes when Inspect returns, so the steps that follow run at
// 1280 by 720.
constexpr std::array Shapes{Shape{"4x3", {1024, 768}}, Shape{"20x9", {1600, 720}}, Shape{"16x9", {1280, 720}}};

void UseLanguage(LanguageTypeEnum language)
{
    LanguageDataManager::Instance().SetLanguageType(language);
    // Relies on the order of the enum's values.
    if (language >= Simplified_Chinese && language <= German)
        FontManager::Instance().SetCNFont();
    else
        FontManager::Instance().SetENFont();
    // Comes last, once both the texts and the font have been switched.
    UIManager::Instance().UpdataLanguage();
}

} // namespace

void ScreenGallery::InEveryLanguage(const std::function<void()>& visit)
{
    // An unset variable gives an empty list, which means every language. The names have to match
    // EnumName exactly.
    const QStringList wanted = qEnvironmentVariable("VORN_LANGUAGES").split(',', Qt::SkipEmptyParts);
    for (const LanguageTypeEnum language :
         {English, Simplified_Chinese, Traditional_Chinese, Japanese, Korean, German, Spanish, French, Italian}) {
        if (!wanted.isEmpty() && !wanted.contains(EnumName(language)))
            continue;
        UseLanguage(language);
        visit();
        GoHome();
    }
}

void ScreenGallery::Inspect(const QString& name)
{
    Advance(0.3);
    const LanguageTypeEnum language = LanguageDataManager::Instance().GetCurrentLanguageType();
    const bool takesPictures =
        qEnvironmentVariableIsSet("VORN_SHOTS") && (language == English || language == German || language == Japanese);
    QQuickWindow& window = Stage::Instance().Window();
    for (const Shape& shape : Shapes) {
        const QString title = QString("%1.%2.%3").arg(name, EnumName(language), shape.name);
        if (takesPictures) {
            window.resize(shape.size);
            // The window system may apply a new size later, so the picture waits for it.
            ASSERT_TRUE(Eventually([&] { return window.contentItem()->size() == QSizeF(shape.size); }));
            Settle();
            Advance(0.05); // for what follows an item frame by frame
            Screenshot(title);
        }
        // Without a picture nothing needs drawing, so the window itself can stay as it is.
        window.contentItem()->setSize(shape.size);
        Settle();
        for (const QString& fault : FindLayoutFaults(Stage::Instance().Canvas()))
            ADD_FAILURE() << title << ": " << fault;
    }
}

} // namespace vorn
