/*
 * Stands in for a label printer in memory: lines gather in an open job, and ending the job either
 * stores it whole or drops it. Lines of a job not yet ended do not show up among the stored jobs.
 */
#pragma once

#include "printing/label_sink.h"

#include <QList>
#include <QStringList>

// Keeps the jobs a label run sends; refuses jobs from the `refuseFrom`th on.
class RecordingSink final : public LabelSink {
public:
    void printLine(const platform::PrintLine& line) override { m_current.append(line); }
    bool endJob() override
    {
        if (m_current.isEmpty())
            return true;
        // Refused jobs are not stored, so the size stops growing and later jobs stay refused: with
        // 2, two jobs are taken and the third onward is not.
        const bool taken = refuseFrom < 0 || jobs.size() < refuseFrom;
        if (taken)
            jobs.append(m_current);
        m_current.clear();
        return taken;
    }
    QString printerName() const override { return QStringLiteral("Recorder"); }

    // The texts of each job's lines.
    QList<QStringList> texts() const
    {
        QList<QStringList> all;
        for (const QList<platform::PrintLine>& job : jobs) {
            QStringList lines;
            for (const platform::PrintLine& line : job)
                lines.append(line.text);
            all.append(lines);
        }
        return all;
    }

    QList<QList<platform::PrintLine>> jobs;
    int refuseFrom = -1;

private:
    QList<platform::PrintLine> m_current;
};
