// The update list behind the update-inventory labels over any bytes: the run
// ends, takes two fields a label and prints only numbers the list holds.
#include "printing/vacancy_labels.h"

#include "store/number_forms.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

class CountingSink : public LabelSink {
public:
    void printLine(const platform::PrintLine& line) override
    {
        // A label's first line is its inventory number, right-justified.
        if (m_lines++ % 3 == 0)
            check(leadingNumber(line.text) != 0);
    }
    bool endJob() override
    {
        check(m_lines % 3 == 0);
        return true;
    }
    QString printerName() const override { return QStringLiteral("Label Printer"); }
    qint64 labels() const { return m_lines / 3; }

private:
    qint64 m_lines = 0;
};

} // namespace

// The first byte gives the batch size, the second the pairs passed over.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    static QTemporaryDir dir;
    UpdateListRun run;
    run.listPath = dir.filePath(QStringLiteral("Update_list.txt"));
    run.howMany = data[0] % 16;
    run.skip = data[1] % 8;
    {
        QFile file(run.listPath);
        check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(reinterpret_cast<const char*>(data) + 2, static_cast<qint64>(size - 2));
    }
    CountingSink sink;
    qint64 questions = 0;
    const LabelRunEnd end = printUpdateInventoryLabels(run, sink, [&](const QString&) {
        ++questions;
        return true;
    });
    check(end == LabelRunEnd::NoMoreToPrint || end == LabelRunEnd::Finished);
    // Every field takes at least its delimiter.
    check(2 * sink.labels() <= qint64(size - 2) + 1);
    check(questions <= qint64(size));
    return 0;
}
