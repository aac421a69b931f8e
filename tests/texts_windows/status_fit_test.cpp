/*
 * Gathers the texts that can reach the main window's status line or its banner and checks, in both
 * languages, that each one shows whole there. One source is the table of own texts. The other is a
 * scan of the program's sources with regular expressions, which finds the statements that set
 * either label and follows the numbers they name into the string table. The test puts each text on
 * the two live labels and measures it again on a plain probe label, in the font and room those
 * labels report.
 */
#include "entry/Frm_Vistrel.h"
#include "support/window_test.h"
#include "texts/own_texts.h"
#include "texts/string_table.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>

namespace {

QString sourceText(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened marks the test failed but does not stop it; the read then gives
    // an empty text, in which the scan finds nothing.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

QStringList sourceFiles()
{
    QStringList files;
    QDirIterator found(
        QStringLiteral(VISTREL_SOURCE_DIR), { QStringLiteral("*.cpp") }, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
        files.append(found.next());
    return files;
}

// The texts the program writes in its own words in both languages.
QStringList ownBilingualTexts()
{
    QStringList texts;
    for (int key = 0; key < static_cast<int>(OwnText::Count); ++key) {
        for (const int language : { 1, 2 })
            texts.append(ownText(language, static_cast<OwnText>(key)));
    }
    return texts;
}

// The string table's texts, in both languages, whose numbers the statements
// that fill the status line or the banner name, and those statements' own
// literal texts.
QStringList statusTableTexts()
{
    QHash<QString, int> numbers;
    // Maps each constant's name to its number: a line `inline constexpr int Name = 34;` gives
    // "Name" -> 34. A constant written in another form is not picked up, and its name is then
    // passed over below.
    static const QRegularExpression numberName(QStringLiteral(R"(inline constexpr int (\w+) = (\d+);)"));
    const QString names = sourceText(QStringLiteral(VISTREL_SOURCE_DIR "/texts/text_numbers.h"));
    for (auto found = numberName.globalMatch(names); found.hasNext();) {
        const auto match = found.next();
        numbers.insert(match.captured(1), match.captured(2).toInt());
    }
    // The match runs from the call to the next semicolon, line breaks included, so a statement
    // spread over several lines is taken whole, with both branches of a conditional in its
    // argument.
    static const QRegularExpression sink(QStringLiteral(
        R"((?:Txt_Status->setText|showStatusRefusal|Lbl_ReadingInvalid->setText|setCaption\(Lbl_ReadingInvalid,)[^;]*;)"));
    static const QRegularExpression named(QStringLiteral(R"(TextNr::(\w+))"));
    static const QRegularExpression numbered(QStringLiteral(R"(Translate\(\w+, (\d+)\))"));
    static const QRegularExpression literal(QStringLiteral(R"re(QStringLiteral\("((?:[^"\\]|\\.)*)"\))re"));
    // A set, so a number that several statements name is fetched once for each language.
    QSet<int> used;
    QStringList texts;
    for (const QString& path : sourceFiles()) {
        const QString code = sourceText(path);
        for (auto found = sink.globalMatch(code); found.hasNext();) {
            const QString statement = found.next().captured(0);
            for (auto n = named.globalMatch(statement); n.hasNext();) {
                const QString name = n.next().captured(1);
                if (numbers.contains(name))
                    used.insert(numbers.value(name));
            }
            for (auto n = numbered.globalMatch(statement); n.hasNext();)
                used.insert(n.next().captured(1).toInt());
            for (auto n = literal.globalMatch(statement); n.hasNext();) {
                const QString text = n.next().captured(1);
                if (text.size() > 3)
                    texts.append(text);
            }
        }
    }
    for (const int number : used) {
        // The free function only reads the table; the main window's method of the same name also
        // sets fonts while it fetches.
        for (const int language : { 1, 2 })
            texts.append(::Translate(language, number));
    }
    return texts;
}

// A number, a file name or a reason in the place of each %1.
QString filledIn(QString text)
{
    // Replaces a percent sign and one digit, so "%1 of %2" becomes the same 19-character file name
    // twice. Line breaks then turn into spaces, which leaves all wrapping to the label.
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    text.replace(placeholder, QStringLiteral("Total_Inventory.txt"));
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    return text;
}

// Whether `text`, in `font`, wrapped at its words as a label wraps it, stands
// whole in `room`: its height within the room's and no word wider.
std::string wrappedFault(const QString& text, const QFont& font, const QRect& room)
{
    QLabel probe;
    probe.setFont(font);
    probe.setWordWrap(true);
    probe.setMargin(0);
    probe.setText(text);
    const int height = probe.heightForWidth(room.width());
    const int widest = probe.minimumSizeHint().width();
    // Comes before the size check, so a text that fits only because it was shrunk too far is
    // reported by its point size. The 0.01 allows for rounding: 6.995 passes, 6.98 does not.
    if (font.pointSizeF() < 7.0 - 0.01)
        return "drawn at " + std::to_string(font.pointSizeF()) + " pt";
    if (height > room.height() || widest > room.width())
        return "needs " + std::to_string(widest) + "x" + std::to_string(height) + " in " + std::to_string(room.width())
            + "x" + std::to_string(room.height());
    return {};
}

class StatusFitTest : public WindowTest { };

TEST_F(StatusFitTest, EveryStatusAndBannerTextShowsWholeInBothLanguages)
{
    QStringList texts = statusTableTexts() + ownBilingualTexts();
    texts.removeDuplicates();
    // Guards the scan itself: if a pattern stopped matching, the list would shrink and the loop
    // below would pass on the few texts left.
    ASSERT_GT(texts.size(), 100);
    ASSERT_TRUE(texts.contains(QStringLiteral("Reading error!  A reading came while the pair on screen and the reading "
                                              "after it wait to be saved: it was not taken.  Save or clear the pair, "
                                              "then redo test.")));
    Frm_Vistrel& main = Forms::Vistrel();
    main.show();
    for (const int language : { 1, 2 }) {
        // The language box sets the status line's font for the language.
        main.Chk_SelectSpanish->setValue(1);
        // Spanish is ticked first in both rounds so that ticking English is a real change; a box
        // set to the value it already has runs no handler.
        if (language == 1)
            main.Chk_SelectEnglish->setValue(1);
        ASSERT_EQ(main.LanguageNumber, language);
        QApplication::processEvents();
        for (const QString& raw : texts) {
            const QString text = filledIn(raw);
            if (text.trimmed().isEmpty())
                continue;
            SCOPED_TRACE(text.toStdString());
            // The text goes on the label before its font and room are read, so the probe measures
            // what the label chose for this text.
            main.Txt_Status->setText(text);
            EXPECT_EQ(wrappedFault(text, main.Txt_Status->shownFont(), main.Txt_Status->textRoom()), "")
                << "on the status line";
            main.Lbl_ReadingInvalid->setText(text);
            EXPECT_EQ(wrappedFault(text, main.Lbl_ReadingInvalid->shownFont(), main.Lbl_ReadingInvalid->textRoom()), "")
                << "on the banner";
        }
    }
    // A text that fits its line is drawn on it as it always was.
    main.Txt_Status->setText(QStringLiteral("NO ERRORS."));
    EXPECT_TRUE(main.Txt_Status->onOneLine());
    EXPECT_EQ(main.Txt_Status->shownFont(), main.Txt_Status->font());
}

} // namespace
