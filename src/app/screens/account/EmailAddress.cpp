/*
 * Checks an e-mail address part by part; the local part and the domain labels share IsJoinedWords.
 */
#include "app/screens/account/EmailAddress.h"

#include <QList>

#include <algorithm>

namespace vorn {
namespace {

bool IsLetter(QChar character)
{
    // QChar::isLetter alone would also accept letters such as "é".
    return character.unicode() < 128 && character.isLetter();
}

/// Runs of letters and digits, with one separator between each two.
bool IsJoinedWords(QStringView text, QStringView separators)
{
    bool isInWord = false;
    for (const QChar character : text) {
        const bool isWordCharacter = IsLetter(character) || (character >= '0' && character <= '9');
        // A separator must follow a letter or digit: "a-b" passes, "-a" and "a--b" fail.
        if (!isWordCharacter && !(isInWord && separators.contains(character)))
            return false;
        isInWord = isWordCharacter;
    }
    // False for empty text and after a trailing separator.
    return isInWord;
}

bool IsDomainLabel(QStringView label)
{
    return IsJoinedWords(label, u"-") && label.count('-') <= 1;
}

} // namespace

bool IsEmailAddress(QStringView text)
{
    const qsizetype at = text.indexOf('@');
    // Also rejects a text without '@', where the index is -1.
    if (at < 2 || !IsJoinedWords(text.first(at), u"-|."))
        return false;
    QList<QStringView> labels = text.sliced(at + 1).split('.');
    const QStringView topLevel = labels.takeLast();
    // A domain of just "com" leaves no labels and fails.
    return !labels.isEmpty() && std::ranges::all_of(labels, IsDomainLabel) && topLevel.size() >= 3 &&
           std::ranges::all_of(topLevel, IsLetter);
}

} // namespace vorn
