/*
 * Keeps the chosen language's texts in one hash, which answers both the static lookups and Qt's
 * translation calls. SetLanguageType() rebuilds it in layers, of which the later wins: the
 * language's own table, the Extra table, then the fixed texts.
 */
#include "i18n/LanguageDataManager.h"

#include "engine/EnumName.h"
#include "engine/Log.h"
#include "records/FileHelper.h"
#include "records/JsonHelper.h"

#include <QCoreApplication>

namespace vorn {
namespace {

template <class T>
KeyedList<T> ReadTable(const QString& name)
{
    // Failing to read or to parse isn't reported here: either way the caller gets an empty table.
    const QByteArray text = FileHelper::GetFileBytes(":/Languages/" + name + ".json").value_or("");
    return JsonHelper::FormJosn<KeyedList<T>>(text).value_or(KeyedList<T>());
}

LanguageTable BuildTable(LanguageTypeEnum language)
{
    const QString name = EnumName(language);
    const auto texts = ReadTable<QString>(name);
    LanguageTable table(texts.begin(), texts.end());
    // This table is nested the other way round, by text key and then by language name. A key
    // without an entry for this language keeps the text it had.
    for (const auto& [key, byLanguage] : ReadTable<KeyedList<QString>>("Extra")) {
        if (const auto text = byLanguage.Find(name); text != byLanguage.end())
            table.insert(key, text->second);
    }
    return table;
}

} // namespace

LanguageDataManager::LanguageDataManager(LanguageTable fixedTexts) : m_fixedTexts(std::move(fixedTexts))
{
    QCoreApplication::installTranslator(this);
}

void LanguageDataManager::SetLanguageType(LanguageTypeEnum language)
{
    _languageTypeEnum = language;
    // Raised before the texts are rebuilt, so a subscriber that looks one up here still gets the
    // former language's.
    LanguageChosen.Raise(language);
    if (HasTable(language)) {
        _currentLanguageDic = BuildTable(language);
        _currentLanguageDic.insert(m_fixedTexts);
    }
    if (_currentLanguageDic.isEmpty())
        Log::Warning("语言解析出现错误，请检查消息");
}

QString LanguageDataManager::GetUIValue(const QString& textKey)
{
    const LanguageTable& table = Instance()._currentLanguageDic;
    const auto text = table.find(textKey);
    return text != table.end() ? *text : "口口口" + textKey;
}

QString LanguageDataManager::GetCurrentLanguageDicVal(const QString& textKey)
{
    return Instance()._currentLanguageDic.value(textKey, textKey);
}

// A null string tells Qt that this translator has no answer; if no other has one either, Qt shows
// the key itself.
QString LanguageDataManager::translate(const char* context, const char* key, const char*, int) const
{
    // Texts with a context are Qt's own.
    return context ? QString() : _currentLanguageDic.value(QString::fromUtf8(key));
}

} // namespace vorn
