/*
 * Runs the label printing and the vacancy list against small made-up stocks and compares the
 * resulting print jobs line by line. A test fills a run structure and passes it to a print
 * function, together with a RecordingSink that collects the jobs and an Answers object that
 * replies to the batch question. It then checks the returned LabelRunEnd, the recorded jobs and
 * the questions asked. The kinds of run differ in how they treat a batch of 0 and in how they end,
 * so expectations do not carry over from one to another. The last test reads vacancies straight
 * from a table, without a sink.
 */
#include "printing/vacancy_labels.h"
#include "printing/vacancy_list.h"
#include "recording_sink.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(PadLabelNumber, CentresByDigitCount)
{
    // From one to five digits, units equals the digit count and the result is six characters wide:
    // 42 gets three spaces before it and one after. Six digits give 7 units and a row of X, and an
    // empty text stays empty instead of turning into six spaces.
    struct Case {
        const char* text;
        int units;
        const char* padded;
    };
    const Case cases[] = {
        { "7", 1, "   7  " },
        { "42", 2, "   42 " },
        { "175", 3, "  175 " },
        { "4175", 4, " 4175 " },
        { "32401", 5, " 32401" },
        { "123456", 7, "XXXXXX" },
        { "", 0, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(labelNumberUnits(QString::fromLatin1(c.text)), c.units);
        EXPECT_EQ(PadLabelNumber(QString::fromLatin1(c.text)), QString::fromLatin1(c.padded));
    }
}

// The numbers of the vacancy labels a run printed, one per job, after
// checking that both labels of each job carry it.
QStringList labelNumbers(const RecordingSink& sink)
{
    QStringList numbers;
    for (const QStringList& job : sink.texts()) {
        // EXPECT is used because ASSERT needs a function that returns void. value() gives an empty
        // string for an absent line, so a short job fails the checks without an out-of-range read.
        EXPECT_EQ(job.size(), 4);
        EXPECT_EQ(job.value(1), job.value(3));
        numbers.append(job.value(1).trimmed());
    }
    return numbers;
}

// Plays the user at the batch question: it notes the text of each question and hands out the
// scripted replies from the front.
struct Answers {
    QStringList asked;
    QList<bool> replies; // then Yes
    BatchQuestion question()
    {
        // The lambda keeps a pointer to this object, so the Answers must outlive the run it is
        // passed to.
        return [this](const QString& pairs) {
            asked.append(pairs);
            return replies.isEmpty() ? true : replies.takeFirst();
        };
    }
};

// A stock of 12 numbers with 5, 7 and 9 free. The range reaches past the highest number, so a run
// with printAll set has to stop at 12 by itself.
VacancyRun vacantFiveSevenNine()
{
    VacancyRun run;
    run.highest = 12;
    run.first = 1;
    run.last = 80;
    run.occupied = [](qint64 n) { return n != 5 && n != 7 && n != 9; };
    return run;
}

TEST(VacancyLabels, RangesAndSkips)
{
    struct Case {
        const char* behaviour;
        qint64 first, last, skip;
        bool printAll;
        QStringList numbers;
    };
    // In the third case the range starts at 6, yet the skip of 1 is spent on 5, so 7 still prints.
    // In the last case 10 to 12 are occupied and print because of printAll.
    const std::vector<Case> cases = {
        { "every vacancy", 1, 80, 0, false, { "5", "7", "9" } },
        { "a skip uses up the first vacancy", 1, 80, 1, false, { "7", "9" } },
        { "a vacancy below the range uses up the skip too", 6, 80, 1, false, { "7", "9" } },
        { "the range ends the run", 6, 8, 0, false, { "7" } },
        { "every number when all pairs are asked for", 10, 80, 0, true, { "10", "11", "12" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        VacancyRun run = vacantFiveSevenNine();
        run.first = c.first;
        run.last = c.last;
        run.skip = c.skip;
        run.printAll = c.printAll;
        RecordingSink sink;
        Answers answers;
        EXPECT_EQ(printVacancyLabels(run, sink, answers.question()), LabelRunEnd::Finished);
        EXPECT_EQ(labelNumbers(sink), c.numbers);
    }
}

TEST(VacancyLabels, LayoutOfAPairAndTheHighestNumber)
{
    VacancyRun run;
    run.highest = 50;
    run.printAll = true;
    // Every number is occupied, so the 50 jobs are due to printAll alone. first and last keep
    // their defaults, which must take in 1 to 50.
    run.occupied = [](qint64) { return true; };
    RecordingSink sink;
    Answers answers;
    run.howMany = 100;
    EXPECT_EQ(printVacancyLabels(run, sink, answers.question()), LabelRunEnd::Finished);
    // The highest number gets both labels of its pair, as every other.
    ASSERT_EQ(sink.jobs.size(), 50);
    // A job is spacer, number, spacer, number. The spacers differ: 5 points before the first
    // label, 11 between the two.
    const QList<platform::PrintLine>& last = sink.jobs.last();
    ASSERT_EQ(last.size(), 4);
    EXPECT_EQ(last[0], platform::makeLine(" ", 5));
    EXPECT_EQ(last[1], platform::makeLine("   50 ", 19));
    EXPECT_EQ(last[2], platform::makeLine(" ", 11));
    EXPECT_EQ(last[3], platform::makeLine("   50 ", 19));
}

TEST(VacancyLabels, RangeErrorPrintsNothing)
{
    // A reversed range is an error here, whereas printUpdNumberLabels ends such a run as Finished
    // with no job.
    VacancyRun run = vacantFiveSevenNine();
    run.first = 200;
    run.last = 150;
    RecordingSink sink;
    Answers answers;
    EXPECT_EQ(printVacancyLabels(run, sink, answers.question()), LabelRunEnd::RangeError);
    EXPECT_TRUE(sink.jobs.isEmpty());
}

TEST(VacancyLabels, BatchQuestions)
{
    VacancyRun run;
    run.highest = 45;
    run.printAll = true;
    run.occupied = [](qint64) { return false; };
    run.howMany = 20;
    run.howManyText = QStringLiteral("20");

    RecordingSink sink;
    Answers answers;
    // 45 numbers in batches of 20 bring the question after 20 and after 40. The No at 40 leaves
    // the last five unprinted, and the run still counts as Finished. Both questions carry
    // howManyText, not a running total.
    answers.replies = { true, false };
    EXPECT_EQ(printVacancyLabels(run, sink, answers.question()), LabelRunEnd::Finished);
    EXPECT_EQ(sink.jobs.size(), 40);
    EXPECT_EQ(answers.asked, QStringList({ "20", "20" }));

    // A batch of 0 asks at every number not skipped, printed or not.
    VacancyRun every = vacantFiveSevenNine();
    every.howMany = 0;
    every.howManyText = QStringLiteral("0");
    every.skip = 1;
    RecordingSink all;
    Answers always;
    EXPECT_EQ(printVacancyLabels(every, all, always.question()), LabelRunEnd::Finished);
    EXPECT_EQ(labelNumbers(all), QStringList({ "7", "9" }));
    EXPECT_EQ(always.asked.size(), 11); // 1 to 12 but 5, which the skip took
}

TEST(VacancyLabels, RefusedJobEndsTheRun)
{
    VacancyRun run = vacantFiveSevenNine();
    RecordingSink sink;
    // refuseFrom counts jobs from 0: the job for 5 is accepted, the one for 7 is refused and does
    // not appear among the recorded jobs.
    sink.refuseFrom = 1;
    Answers answers;
    EXPECT_EQ(printVacancyLabels(run, sink, answers.question()), LabelRunEnd::PrinterRefused);
    EXPECT_EQ(labelNumbers(sink), QStringList({ "5" }));

    UpdNumberRun upd;
    upd.first = 4175;
    upd.last = 4177;
    RecordingSink refusing;
    refusing.refuseFrom = 0;
    EXPECT_EQ(printUpdNumberLabels(upd, refusing, answers.question()), LabelRunEnd::PrinterRefused);
    // Both runs used this Answers, so neither of them asked anything.
    EXPECT_TRUE(answers.asked.isEmpty());
}

TEST(UpdNumberLabels, FirstJobAtTheOffsetTheOthersWithTheSpacer)
{
    UpdNumberRun run;
    run.first = 4175;
    run.last = 4177;
    RecordingSink sink;
    Answers answers;
    EXPECT_EQ(printUpdNumberLabels(run, sink, answers.question()), LabelRunEnd::Finished);
    using platform::PrintLine;
    // The offset is a parameter because one line of the later jobs has none. There the 4-point
    // spacer carries the 250, and the number after it gets three more leading spaces instead.
    const auto line = [](const char* text, double points, std::optional<int> offset) {
        return platform::makeLine(text, points, platform::kCourier, true, offset);
    };
    ASSERT_EQ(sink.jobs.size(), 3);
    EXPECT_EQ(sink.jobs[0],
        QList<PrintLine>({ line(" 4175 ", 16, 250), line("    (UPD)", 8, 250), line(" 4175 ", 16, 250),
            line("    (UPD)", 8, 250) }));
    EXPECT_EQ(sink.jobs[2],
        QList<PrintLine>({ line(" ", 4, 250), line("    4177 ", 16, std::nullopt), line("    (UPD)", 8, 250),
            line(" 4177 ", 16, 250), line("    (UPD)", 8, 250) }));
    EXPECT_TRUE(answers.asked.isEmpty());

    // The last number below the first prints nothing.
    run.last = 4174;
    RecordingSink none;
    EXPECT_EQ(printUpdNumberLabels(run, none, answers.question()), LabelRunEnd::Finished);
    EXPECT_TRUE(none.jobs.isEmpty());
}

TEST(UpdNumberLabels, BatchOfTwentyAndOfZero)
{
    UpdNumberRun run;
    run.first = 40001; // beyond a 16-bit counter
    run.last = 40045;
    run.howMany = 20;
    RecordingSink sink;
    Answers answers;
    answers.replies = { true, false };
    EXPECT_EQ(printUpdNumberLabels(run, sink, answers.question()), LabelRunEnd::Finished);
    EXPECT_EQ(sink.jobs.size(), 40);
    // Index 1 is the first number line, since index 0 holds the spacer in every job but the first.
    EXPECT_EQ(sink.jobs.last()[1].text, QStringLiteral("    40040 "));
    EXPECT_EQ(answers.asked, QStringList({ "20", "20" }));

    // Unlike in the vacancy run, a batch of 0 here means no question at all, so the 45 numbers
    // print in one go.
    run.howMany = 0;
    RecordingSink never;
    Answers none;
    EXPECT_EQ(printUpdNumberLabels(run, never, none.question()), LabelRunEnd::Finished);
    EXPECT_EQ(never.jobs.size(), 45);
    EXPECT_TRUE(none.asked.isEmpty());
}

class UpdateInventoryLabels : public ::testing::Test {
protected:
    // Writes the list under one spelling of its name and returns another. Where the file system
    // tells case apart, the run finds the file only if its lookup ignores case.
    QString writeList(const QByteArray& content)
    {
        // Leaving the function closes this local file and flushes it, so the content is on disk
        // before the run opens it.
        QFile file(m_dir.filePath(QStringLiteral("Vacancy_list.txt")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return m_dir.filePath(QStringLiteral("VACANCY_LIST.TXT"));
    }
    QTemporaryDir m_dir;
};

TEST_F(UpdateInventoryLabels, TwoRecordsAJobThenNoMore)
{
    UpdateListRun run;
    // The second field is the large number and the first goes in brackets below it. Numbers are
    // right-aligned to six characters: 175 gets three spaces before it, where PadLabelNumber puts
    // two before and one after.
    run.listPath = writeList(" 20758, 175\r\n 20759, 176\r\n 20760, 12345\r\n");
    RecordingSink sink;
    Answers answers;
    EXPECT_EQ(printUpdateInventoryLabels(run, sink, answers.question()), LabelRunEnd::NoMoreToPrint);
    using platform::PrintLine;
    const auto line = [](const char* text, double points) {
        return platform::makeLine(text, points, platform::kCourier, true, 150);
    };
    ASSERT_EQ(sink.jobs.size(), 2);
    EXPECT_EQ(sink.jobs[0],
        QList<PrintLine>({ line("   175", 16), line("   (20758)", 10), line(" ", 1), line("   176", 16),
            line("   (20759)", 10), line(" ", 1) }));
    // The third record has no partner, so its job has three lines instead of six.
    EXPECT_EQ(sink.jobs[1], QList<PrintLine>({ line(" 12345", 16), line("   (20760)", 10), line(" ", 1) }));
    EXPECT_TRUE(answers.asked.isEmpty());
}

TEST_F(UpdateInventoryLabels, SkipPassesOverAPairAndBatchesCountIt)
{
    UpdateListRun run;
    run.listPath = writeList("1,11\r\n2,12\r\n3,13\r\n4,14\r\n5,15\r\n6,16\r\n");
    run.skip = 1;
    // The pair 15 and 16 opens a second batch, and the list ends before that is full, hence a
    // single question.
    run.howMany = 2;
    RecordingSink sink;
    Answers answers;
    EXPECT_EQ(printUpdateInventoryLabels(run, sink, answers.question()), LabelRunEnd::NoMoreToPrint);
    QStringList firstLines;
    for (const QStringList& job : sink.texts())
        firstLines.append(job.value(0).trimmed());
    EXPECT_EQ(firstLines, QStringList({ "13", "15" }));
    // The skipped pair fills the first batch, which printed one pair.
    EXPECT_EQ(answers.asked, QStringList({ "1" }));

    // A batch of 0 asks after every job.
    run.skip = 0;
    run.howMany = 0;
    RecordingSink every;
    Answers always;
    // The No after the second of three pairs ends the run as Finished, with one pair still
    // unprinted.
    always.replies = { true, false };
    EXPECT_EQ(printUpdateInventoryLabels(run, every, always.question()), LabelRunEnd::Finished);
    EXPECT_EQ(every.jobs.size(), 2);
    EXPECT_EQ(always.asked, QStringList({ "1", "1" }));
}

TEST_F(UpdateInventoryLabels, MissingListOrSkipPastTheEnd)
{
    UpdateListRun run;
    // This run has to come before writeList, whose file name differs from this one only in case
    // and could be found.
    run.listPath = m_dir.filePath(QStringLiteral("Vacancy_List.txt"));
    RecordingSink sink;
    Answers answers;
    EXPECT_EQ(printUpdateInventoryLabels(run, sink, answers.question()), LabelRunEnd::NoMoreToPrint);

    run.listPath = writeList("1,11\r\n");
    run.skip = 1;
    // The single record is used up by the skip, which ends as Finished, unlike the missing list.
    // The sink served both runs, so the check below covers both.
    EXPECT_EQ(printUpdateInventoryLabels(run, sink, answers.question()), LabelRunEnd::Finished);
    EXPECT_TRUE(sink.jobs.isEmpty());
}

TEST(VacancyList, VacantNumbersOfTheTableOnly)
{
    InventoryTable table;
    for (int n = 1; n <= 10; ++n)
        table[n].Occupied = n != 7;
    // Slots not set here count as vacant, which is why 11 and 12 are listed below.
    table[32400].Occupied = true;
    EXPECT_EQ(vacancyListLines(table, 1, 6), QStringList());
    EXPECT_EQ(vacancyListLines(table, 1, 10), QStringList({ "7" }));
    EXPECT_EQ(vacancyListLines(table, 1, 12), QStringList({ "7", "11", "12" }));
    // Asked for numbers up to 40000, the list stops at 32401, the end of the table.
    EXPECT_EQ(vacancyListLines(table, 32399, 40000), QStringList({ "32399", "32401" }));
    EXPECT_EQ(vacancyListLines(table, 5, 4), QStringList());
    // 0 is not an inventory number, so it is not listed as vacant.
    EXPECT_EQ(vacancyListLines(table, 0, 0), QStringList());
}

} // namespace
