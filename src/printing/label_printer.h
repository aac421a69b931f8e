#pragma once

#include "platform/busy_guard.h"
#include "printing/label_layouts.h"
#include "printing/printer_sink.h"

#include <memory>

// The main window's labels: one print at a time, waits and questions
// included, each label to a sink of its own.
class LabelPrinter {
public:
    LabelInput label; // the label in print, made once from the screen and the options
    PairLabelValues values; // its lenses' columns and bar fields

    platform::BusyFlag& busy() { return m_busy; }
    // The sink of the label in progress, or of the last one.
    PrinterSink& sink() { return *m_sink; }
    // A label starts a job of its own, whatever was left unsent before it.
    PrinterSink& startLabel()
    {
        m_sink = std::make_unique<PrinterSink>();
        return *m_sink;
    }

private:
    platform::BusyFlag m_busy;
    std::unique_ptr<PrinterSink> m_sink = std::make_unique<PrinterSink>();
};
