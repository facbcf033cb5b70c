/*
 * Checks the text keys in the sources against the language tables, in both directions.
 * KeysNamedInTheSources scans the source files for string literals that look like keys, and
 * KnownKeys gathers the keys that exist. One test then asks whether each named key exists, the
 * other whether each extra key is named. Keys that are put together at run time are compared by
 * their beginning.
 */
#include "records/FileHelper.h"
#include "records/JsonHelper.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace vorn {
namespace {

// What the sources name as a text key: a whole key, or the start of one that is completed at run time.
struct KeyUse {
    QString key;
    QString file;
    bool isPrefix = false;
};

std::vector<KeyUse> KeysNamedInTheSources()
{
    // Action names such as "Mission_Complete" look like keys, so only these families are looked for.
    static const QRegularExpression literal(
        R"re("((?:TEXT_|Text_|TIP_|HttpCode)[^"\\\n]*|12/\d{3}|Joint\d\d)"(\s*\+)?)re");
    // Applied to the text that ends just before the opening quote, hence the anchor: it finds a
    // property such as prefix: "TEXT_A".
    static const QRegularExpression prefixProperty(R"([Pp]refix\s*:\s*$)");
    const QString sources = VORN_SOURCE_DIR;

    std::vector<KeyUse> uses;
    QDirIterator files(sources, {"*.qml", "*.js", "*.cpp", "*.h", "*.json"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // The tables name each of their keys, so scanning them would make every key count as used.
        if (path.contains("/i18n/tables/"))
            continue;
        const QString text = QString::fromUtf8(FileHelper::GetFileBytes(path).value());
        for (const QRegularExpressionMatch& match : literal.globalMatch(text)) {
            const QString key = match.captured(1);
            // Takes up to 40 characters before the literal, and fewer near the start of the file:
            // a match at 100 gives 60 to 99, one at 10 gives 0 to 9.
            const QString before = text.sliced(std::max<qsizetype>(0, match.capturedStart() - 40),
                                               std::min<qsizetype>(40, match.capturedStart()));
            // A literal is a beginning if a plus sign follows it, if it ends in an underscore, or
            // if it is given to a prefix property.
            const bool isPrefix = match.hasCaptured(2) || key.endsWith('_') || before.contains(prefixProperty);
            uses.push_back({key, QDir(sources).relativeFilePath(path), isPrefix});
        }
    }
    return uses;
}

template <class T>
KeyedList<T> Read(const QString& path)
{
    return JsonHelper::FormJosn<KeyedList<T>>(FileHelper::GetFileBytes(path).value()).value();
}

struct Keys {
    QStringList catalogue;
    QStringList extra;
    QStringList deployed;

    bool Has(const QString& key) const
    {
        return catalogue.contains(key) || extra.contains(key) || deployed.contains(key);
    }
    // Leaves out the deployed keys, so a beginning has to be completed by a key from the catalogue
    // or the extra texts.
    bool SomeStartsWith(const QString& prefix) const
    {
        const auto starts = [&](const QString& key) { return key.startsWith(prefix); };
        return std::ranges::any_of(catalogue, starts) || std::ranges::any_of(extra, starts);
    }
};

Keys KnownKeys()
{
    Keys keys;
    for (const auto& entry : Read<QString>(":/Languages/English.json"))
        keys.catalogue << entry.first;
    // Each entry holds one text per language; the outer key is all that matters here.
    for (const auto& entry : Read<KeyedList<QString>>(":/Languages/Extra.json"))
        keys.extra << entry.first;
    // The deployment's contact lines take the place of texts.
    const auto config =
        QJsonDocument::fromJson(FileHelper::GetFileBytes(VORN_SOURCE_DIR "/app/data/AppConfigAsset.json").value());
    keys.deployed = config["Contacts"].toObject().keys();
    return keys;
}

TEST(KeyUse, EveryKeyThatTheSourcesNameIsInTheTables)
{
    const Keys keys = KnownKeys();
    const auto uses = KeysNamedInTheSources();
    // With a wrong directory there would be no uses, and the loop below would pass without
    // checking anything.
    ASSERT_GT(uses.size(), 200u) << "the sources were not found";
    for (const KeyUse& use : uses) {
        if (use.isPrefix)
            EXPECT_TRUE(keys.SomeStartsWith(use.key)) << use.file << ": no key begins with " << use.key;
        else
            EXPECT_TRUE(keys.Has(use.key)) << use.file << ": " << use.key;
    }
}

TEST(KeyUse, EveryTextBeyondTheCatalogueIsShownSomewhere)
{
    const Keys keys = KnownKeys();
    const auto uses = KeysNamedInTheSources();
    // Catalogue keys may go unused; the extra ones may not.
    for (const QString& key : keys.extra) {
        // One beginning vouches for each key that it starts: "TEXT_A_" covers both "TEXT_A_1" and
        // "TEXT_A_2".
        const bool used = std::ranges::any_of(
            uses, [&](const KeyUse& use) { return use.isPrefix ? key.startsWith(use.key) : key == use.key; });
        EXPECT_TRUE(used) << key;
    }
}

} // namespace
} // namespace vorn
