#include "app/ui/Ui.h"

#include "app/App.h"
#include "app/ui/Stage.h"
#include "app/ui/TipManager.h"
#include "app/ui/UIManager.h"
#include "i18n/FontManager.h"
#include "i18n/LanguageDataManager.h"
#include "i18n/RichText.h"

#include <cmath>

namespace vorn {

Ui::Ui()
{
    const auto followFont = [this] { SetFontFamily(FontManager::Instance().Font()); };
    connect(&UIManager::Instance(), &UIManager::languageChanged, this, followFont);
    followFont();

    // In steps, so that resizing the window doesn't redraw every vector picture on each frame.
    Stage& stage = Stage::Instance();
    const auto followScale = [this, &stage] {
        SetPixelRatio(std::ceil(stage.Canvas().scale() * stage.Window().devicePixelRatio() * 4) / 4);
    };
    connect(&stage.Canvas(), &QQuickItem::scaleChanged, this, followScale);
    followScale();
}

QString Ui::RichText(const QString& text, const QColor& linkColor, int pixelSize) const
{
    return ToQtRichText(text, linkColor, pixelSize);
}

QQuickItem* Ui::FindItem(const QString& name) const
{
    QQuickItem* item = Stage::FindItem(&Stage::Instance().Canvas(), name);
    // QML would otherwise collect a returned item that has no QObject parent.
    if (item)
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    return item;
}

Entrance* Ui::EntranceOf(const QQuickItem* item) const
{
    // Owned by its item, which QML never collects while the item uses it.
    return Entrance::Of(item);
}

void Ui::CopyText(const QString& text) const
{
    App::System().SetClipboardText(text);
    TipManager::Instance().ShowToast(LanguageDataManager::GetUIValue("TEXT_Copy_Success"), ToastText::Ready);
}

} // namespace vorn
