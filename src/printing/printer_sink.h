#pragma once

#include "printing/label_sink.h"

#include <memory>

namespace platform {
class PrintJob;
}

// Label lines to the current printer, one print job per label job.
class PrinterSink final : public LabelSink {
public:
    PrinterSink();
    ~PrinterSink() override;

    void printLine(const platform::PrintLine& line) override;
    bool endJob() override;
    QString printerName() const override;
    bool barCodeOffPage() const override { return m_barCodeOffPage; }
    // Jobs the printer took: the right lens's label of a pair whose left
    // one it refused.
    int jobsTaken() const { return m_jobsTaken; }

private:
    std::unique_ptr<platform::PrintJob> m_job;
    bool m_barCodeOffPage = false;
    int m_jobsTaken = 0;
};
