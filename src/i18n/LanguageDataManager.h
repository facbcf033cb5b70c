#pragma once

#include "engine/AppWide.h"
#include "engine/Event.h"
#include "records/LanguageTypeEnum.h"

#include <QHash>
#include <QTranslator>

namespace vorn {

using LanguageTable = QHash<QString, QString>;

/// The current language and its texts. It also answers QML's `qsTrId(key)`.
class LanguageDataManager : public QTranslator, public AppWide<LanguageDataManager> {
public:
    /// `fixedTexts` take the place of the tables' own in every language.
    explicit LanguageDataManager(LanguageTable fixedTexts = {});

    /// A value that names no table is kept, and leaves the current texts in place.
    void SetLanguageType(LanguageTypeEnum language);
    LanguageTypeEnum GetCurrentLanguageType() const { return _languageTypeEnum; }

    /// A missing key is marked, so that it stands out on the screen.
    static QString GetUIValue(const QString& textKey);
    /// For what may be a key or a ready text: anything that is no key comes back unchanged.
    static QString GetCurrentLanguageDicVal(const QString& textKey);

    QString translate(const char* context, const char* key, const char*, int) const override;
    bool isEmpty() const override { return false; }

    /// Raised by every `SetLanguageType`, for the choice to be stored.
    Event<LanguageTypeEnum> LanguageChosen;

private:
    LanguageTable m_fixedTexts;
    LanguageTable _currentLanguageDic;
    LanguageTypeEnum _languageTypeEnum = LanguageTypeEnum::English;
};

} // namespace vorn
