/*
 * Sends label lines to the current printer, opening a print job at the first line; endJob without
 * lines returns true and counts nothing.
 */
#include "printing/printer_sink.h"

#include "platform/print_job.h"
#include "platform/printers.h"

PrinterSink::PrinterSink() = default;
// Defined here because unique_ptr needs the complete PrintJob to delete it, and the header only
// declares that class.
PrinterSink::~PrinterSink() = default;

void PrinterSink::printLine(const platform::PrintLine& line)
{
    if (!m_job)
        m_job = std::make_unique<platform::PrintJob>();
    m_job->print(line);
}

bool PrinterSink::endJob()
{
    if (!m_job)
        return true;
    const bool taken = m_job->end();
    if (taken)
        ++m_jobsTaken;
    // Asked before the reset, which destroys the job; callers read the kept copy.
    m_barCodeOffPage = m_job->barCodeOffPage();
    m_job.reset();
    return taken;
}

QString PrinterSink::printerName() const
{
    return platform::currentPrinterName();
}
