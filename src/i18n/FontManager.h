#pragma once

#include "engine/AppWide.h"

#include <QString>

#include <optional>

namespace vorn {

/// The font family of the interface's plain texts.
class FontManager : public AppWide<FontManager> {
public:
    /// Chooses by the current language.
    FontManager();

    QString Font() const { return _font; }
    void SetCNFont();
    void SetENFont();

    /// The installed family that stands behind a font resource's name.
    static std::optional<QString> GetFont(const QString& fontName);

private:
    void Use(const QString& fontName);

    QString _font;
};

} // namespace vorn
