/*
 * Checks that StoredText keeps equal texts once and still gives back exactly what it was given,
 * and that the table and the record reader built on it behave as if each slot had texts of its
 * own. Texts within Latin-1 and wider texts are stored side by side, then compared, searched and
 * read back, also after the store has grown. The store is shared by the whole process, so counts
 * are compared with a count taken just before. The last tests cover free and cleared slots, and
 * sharing between lines.
 */
#include "store/inventory_table.h"
#include "store/record_lines.h"
#include "store/stored_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Whatever a slot is given, it gives back the same characters.
TEST(StoredText, GivesBackEveryTextAsItWasStored)
{
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        { "plain record text", QStringLiteral("On AL200 by: AB") },
        { "Spanish letters", QStringLiteral("Señora, lentes de niño: ¿ÁÉÍÓÚ ü?") },
        { "beyond the code page", QStringLiteral("Ελληνικά Кириллица 日本語") },
        { "outside the basic plane", QString::fromUcs4(U"\U0001F453 glasses \U0001D11E") },
        { "an embedded zero", QStringView(u"a\0b", 3).toString() },
        { "blanks kept", QStringLiteral("  two  ") },
        { "longer than a shared block", QString(5000, u'é') + u'x' },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Goes through the implicit conversion from QString, the same way a slot's text is
        // assigned elsewhere in these tests.
        const StoredText stored = c.text;
        EXPECT_EQ(stored.text(), c.text);
        EXPECT_EQ(stored.text().size(), c.text.size());
        EXPECT_EQ(QString(stored), c.text);
        EXPECT_FALSE(stored.isEmpty());
    }
    // A null and an empty string both count as empty; QString treats the two as equal, so no more
    // than that can be asked of text().
    EXPECT_TRUE(StoredText(QString()).isEmpty());
    EXPECT_TRUE(StoredText(QStringLiteral("")).isEmpty());
    EXPECT_EQ(StoredText().text(), QString());
}

TEST(StoredText, EqualTextsAreKeptOnce)
{
    // The address of the test object makes the text one that no other test has stored, otherwise
    // the count might not rise.
    const QString text = QStringLiteral("kept once: %1").arg(quintptr(this));
    // Earlier tests have already filled the store, so just the difference from here says anything.
    const qsizetype before = StoredText::storedCount();
    const StoredText first = text;
    const StoredText second = QString(text); // equal, not a shared copy
    EXPECT_EQ(StoredText::storedCount(), before + 1);
    EXPECT_TRUE(first == second);
    EXPECT_EQ(first.view().data(), second.view().data()) << "one copy of the characters";
    EXPECT_FALSE(first == StoredText(text + u'!'));
    // The text with the added mark was a temporary in the line above, yet it still counts: an
    // entry does not leave with the object that brought it.
    EXPECT_EQ(StoredText::storedCount(), before + 2);
    // Kept as UTF-16, the text handed out is the store's own.
    const QString wide = text + QStringLiteral(" Ω");
    // The Greek letter lies beyond Latin-1, which forces the UTF-16 form.
    const StoredText firstWide = wide;
    const StoredText secondWide = QString(wide);
    EXPECT_TRUE(firstWide == secondWide);
    EXPECT_EQ(firstWide.text().constData(), secondWide.text().constData()) << "one copy of the characters";
    // One more for the wide text, taken once for both objects. Calling text() adds nothing.
    EXPECT_EQ(StoredText::storedCount(), before + 3);
    // The file's bytes give the text the windows give.
    EXPECT_TRUE(StoredText::fromWindows1252("Se\xf1ora \x80 \x93x\x94") == StoredText(QStringLiteral("Señora € “x”")));
}

// Texts of one byte a character and texts beyond Latin-1 side by side, of
// odd sizes so a UTF-16 text follows an odd count of bytes: each reads back,
// compares and searches as the characters it was given.
TEST(StoredText, OneByteAndWideTextsSideBySide)
{
    const QString texts[] = {
        QStringLiteral("abc"),
        QStringLiteral("Ελληνικά"),
        QStringLiteral("Señor"),
        QString::fromUcs4(U"\U0001F453"),
        QStringLiteral("x"),
        QStringLiteral("Кириллица и ñ"),
        QStringView(u"\xff\0\xe9", 3).toString(),
        QStringLiteral("€ 12"),
    };
    std::vector<StoredText> stored;
    // The round's digit is added to each text, so the eight texts give 24 different ones and the
    // two kinds alternate again and again.
    for (int round = 0; round < 3; ++round) {
        for (const QString& text : texts)
            stored.push_back(StoredText(text + QString::number(round)));
    }
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // Rebuilds the text from its place: entry 10 is text 10 % 8 = 2 in round 10 / 8 = 1, that
        // is "Señor1".
        const QString text = texts[i % std::size(texts)] + QString::number(int(i / std::size(texts)));
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(stored[i].text(), text);
        EXPECT_TRUE(stored[i] == text);
        EXPECT_TRUE(stored[i] == QStringView(text));
        // One character more and one less must both differ, so a comparison that stops at the
        // shorter length fails.
        EXPECT_FALSE(stored[i] == QString(text + u'.'));
        EXPECT_FALSE(stored[i] == text.chopped(1));
        EXPECT_TRUE(StoredText(text) == stored[i]);
        // Goes by UTF-16 units: the glasses sign is two of them, and each half must be found by
        // itself.
        for (const QChar c : text)
            EXPECT_TRUE(stored[i].contains(c)) << int(c.unicode());
        EXPECT_FALSE(stored[i].contains(u'q'));
        // The text made of ÿ, a zero and é holds both low bytes, E9 and FF; a search that cut the
        // character to one byte would find it there.
        EXPECT_FALSE(stored[i].contains(QChar(0x1E9))) << "beyond a byte, low byte of é";
        EXPECT_FALSE(stored[i].contains(QChar(0x1FF))) << "beyond a byte, low byte of ÿ";
    }
}

// A text of Latin-1 is one text whether it came from UTF-16 characters, from
// the file's bytes or from Latin-1, and compares equal with each.
TEST(StoredText, LatinTextEqualsItsUtf16Form)
{
    const QString fromUtf16 = QString::fromUtf16(u"Se\u00f1ora Mu\u00f1oz \u00bfs\u00ed? \u00ff");
    // Windows-1252 and Latin-1 agree from A0 to FF, and the bytes used here beyond ASCII all lie
    // in that range.
    const StoredText fromFile = StoredText::fromWindows1252("Se\xf1ora Mu\xf1oz \xbfs\xed? \xff");
    EXPECT_TRUE(fromFile == StoredText(fromUtf16));
    EXPECT_TRUE(fromFile == StoredText(QString::fromLatin1("Se\xf1ora Mu\xf1oz \xbfs\xed? \xff")));
    EXPECT_TRUE(fromFile == fromUtf16);
    EXPECT_TRUE(fromFile == QStringView(fromUtf16));
    EXPECT_EQ(fromFile.text(), fromUtf16);
    EXPECT_FALSE(fromFile == QString(fromUtf16).replace(u'\u00f1', u'n'));
    // U+0178 is the capital of ÿ and lies beyond Latin-1, so a text of one-byte characters is
    // compared here with a wide one.
    EXPECT_FALSE(fromFile == StoredText(QString(fromUtf16).replace(u'\u00ff', u'\u0178')));
}

// Texts taken before the store grew still read right after it.
TEST(StoredText, TextsStayWhileTheStoreGrows)
{
    std::vector<std::pair<QString, StoredText>> stored;
    std::vector<QString> handedOut;
    for (int i = 0; i < 20000; ++i) {
        const QString text = QStringLiteral("grow %1 ñ").arg(i);
        stored.emplace_back(text, StoredText(text));
        // The strings handed out are kept as well: they too must stay valid while 20000 different
        // texts go in.
        handedOut.push_back(stored.back().second.text());
    }
    for (std::size_t i = 0; i < stored.size(); ++i) {
        ASSERT_EQ(stored[i].second.text(), stored[i].first) << i;
        ASSERT_EQ(handedOut[i], stored[i].first) << i;
        // Storing the text again must find the entry made before the store grew, not just read it.
        ASSERT_TRUE(StoredText(stored[i].first) == stored[i].second) << i;
    }
}

// A slot never written and a slot beside a written one read as free, empty
// slots; a cleared table holds no record and no error.
TEST(InventoryTable, UnwrittenAndClearedSlotsAreFree)
{
    InventoryTable table;
    // Reading through a const reference picks the const operator, which hands out slots that
    // cannot be written through.
    const InventoryTable& reading = table;
    const auto expectFree = [](const InventorySlot& slot, qint64 number) {
        EXPECT_FALSE(slot.Occupied || slot.ErrorFlag || slot.HeldThisRun || slot.SavedToFileOnly) << number;
        EXPECT_FALSE(slot.Sunglasses || slot.Reading || slot.Scratched || slot.Progressive || slot.BiTrifocal)
            << number;
        EXPECT_EQ(slot.LeftSphere + slot.LeftCylinder + slot.LeftAxis + slot.LeftAdd, 0) << number;
        EXPECT_EQ(slot.RightSphere + slot.RightCylinder + slot.RightAxis + slot.RightAdd, 0) << number;
        EXPECT_TRUE(slot.Size.isEmpty() && slot.Comment.isEmpty() && slot.Date.isEmpty() && slot.Time.isEmpty())
            << number;
        EXPECT_EQ(slot.Gender + slot.Rejections, 0) << number;
    };
    for (qint64 number : { 1LL, 255LL, 256LL, 20000LL, 32401LL })
        expectFree(reading[number], number);

    // Writes 1, 98, 195 and so on up to 32399, which leaves 2 and 32400 free right beside written
    // slots; those two are checked next.
    for (qint64 number = 1; number <= InventoryTable::MaxEntries; number += 97) {
        InventorySlot& slot = table[number];
        slot.Occupied = slot.ErrorFlag = slot.HeldThisRun = slot.SavedToFileOnly = true;
        slot.RightAxis = 180;
        slot.Date = QStringLiteral("1/17/2022");
    }
    expectFree(reading[2], 2);
    expectFree(reading[32400], 32400);
    // Taken before the clear, to prove at the end that the records in it outlive those of the
    // table.
    const InventoryTable copy = table;
    EXPECT_TRUE(copy[98].Occupied && copy[98].Date == QStringLiteral("1/17/2022"));

    table.clear();
    // After the clear every number is visited, written before or not, and the first slot that
    // still holds a flag ends the test.
    for (qint64 number = 1; number <= InventoryTable::MaxEntries; ++number) {
        const InventorySlot& slot = reading[number];
        ASSERT_FALSE(slot.Occupied || slot.ErrorFlag || slot.HeldThisRun || slot.SavedToFileOnly) << number;
    }
    EXPECT_TRUE(copy[98].Occupied) << "a copy is a table of its own";
}

// Sharing the line before's texts gives each line its own texts all the same.
TEST(RecordLines, SharedTextsFollowEveryChangeOfText)
{
    // Each line changes something else against the one before: the second just the time, the third
    // all but the time, with the size blank. The fourth returns to the texts of the first, and the
    // fifth has no comment, date or time.
    const QByteArray lines[] = {
        "1,,,,,,,,,0,0,0,0,0,M,1,Box 12,1/17/2022,3:05:09 PM",
        "2,,,,,,,,,0,0,0,0,0,M,1,Box 12,1/17/2022,3:05:10 PM",
        "3,,,,,,,,,0,0,0,0,0,,1,Caja \xf1,1/18/2022,3:05:10 PM",
        "4,,,,,,,,,0,0,0,0,0,M,1,Box 12,1/17/2022,3:05:09 PM",
        "5,,,,,,,,,0,0,0,0,0,M,1,,,",
    };
    // Lives across the whole loop, since it carries the texts of one line over to the next. Inside
    // the loop it would have nothing to share.
    FieldTexts shared;
    for (const QByteArray& text : lines) {
        SCOPED_TRACE(text.constData());
        const RecordLine line = classifyLine(text);
        // Read without sharing, this is the yardstick for the slot read with it.
        const auto alone = slotFromFields(line.fields);
        const auto withShared = slotFromFields(line.fields, &shared);
        ASSERT_TRUE(alone && withShared);
        EXPECT_EQ(withShared->Size.text(), alone->Size.text());
        EXPECT_EQ(withShared->Comment.text(), alone->Comment.text());
        EXPECT_EQ(withShared->Date.text(), alone->Date.text());
        EXPECT_EQ(withShared->Time.text(), alone->Time.text());
        // Field 16, counted from 0, is the comment. Comparing with the raw bytes makes sure that
        // the yardstick itself is right, including the ñ of the third line.
        EXPECT_EQ(alone->Comment.text(), QString::fromLatin1(line.fields.fields[16]));
    }
}

} // namespace
