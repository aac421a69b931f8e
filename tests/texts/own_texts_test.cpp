#include "texts/own_texts.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

QSet<QString> placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%\\d"));
    QSet<QString> found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        found.insert(match.captured());
    return found;
}

// Each text has both forms, and the Spanish one takes the same values: a
// missing %1 would put a number or a path in the wrong place.
TEST(OwnTexts, EveryTextHasBothLanguagesWithTheSamePlaceholders)
{
    for (int key = 0; key < static_cast<int>(OwnText::Count); ++key) {
        SCOPED_TRACE(key);
        const QString english = ownText(1, static_cast<OwnText>(key));
        const QString spanish = ownText(2, static_cast<OwnText>(key));
        EXPECT_FALSE(english.trimmed().isEmpty());
        EXPECT_FALSE(spanish.trimmed().isEmpty());
        EXPECT_NE(english, spanish) << english.toStdString();
        EXPECT_EQ(placeholders(english), placeholders(spanish)) << english.toStdString();
    }
}

TEST(OwnTexts, AnyLanguageButSpanishGetsEnglish)
{
    for (const int language : { 0, 1, 3 })
        EXPECT_EQ(ownText(language, OwnText::NumberTooLow), QStringLiteral("Inventory Number too low!"));
    EXPECT_EQ(ownText(2, OwnText::NumberTooLow), QString::fromUtf8("¡Número de inventario demasiado bajo!"));
    EXPECT_TRUE(ownText(2, OwnText::Count).isEmpty());
}

} // namespace
