#pragma once

#include "platform/desktop_open.h"
#include "texts/text_numbers.h"

#include <QString>

// The help documents: nine topics, each a PDF in English ("-1.pdf") and
// Spanish ("-2.pdf") in the folder "Vistrel" of the program-files folder.
// The string table holds each document's name with a leading blank.

// The document's file, given the name as the string table holds it: the
// leading blank only separated the name from its folder, so it goes.
QString helpDocumentPath(const QString& programFilesLocation, const QString& documentName);

// The box for a document that cannot be shown: its name as the string table
// holds it, a blank, the reason.
QString helpFailureText(const QString& documentName, const QString& reason);

// The reason for a missing document, in language 1 English or 2 Spanish.
QString helpNotFoundReason(int language);

// The reason when the document is there but no program opened it: the full
// path, so the operator can open it by hand, and the opener's own detail.
QString helpNotShownReason(int language, const QString& path, const QString& detail);

// Why no viewer showed a help document or a report, in language 1 (English)
// or 2 (Spanish); the opener's own words stay as it wrote them.
QString viewerFailureReason(int language, const platform::OpenResult& result);
