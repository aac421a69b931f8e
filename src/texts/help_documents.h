#pragma once

#include "platform/desktop_open.h"
#include "texts/text_numbers.h"

#include <QString>

// The help documents: nine topics, each a PDF in English ("-1.pdf") and Spanish
// ("-2.pdf") in the installer's folder "Vistrel" of the program-files folder.
// The string table holds each document's name with a leading blank.

// The document's file, given the name as the string table holds it: the
// leading blank only separated the name from its folder, so it goes.
QString helpDocumentPath(const QString& programFilesLocation, const QString& documentName);

// Where the document is: there, else beside the program (a package unpacked
// elsewhere); the first place when it is in neither.
QString findHelpDocument(
    const QString& programFilesLocation, const QString& programFolder, const QString& documentName);

// The box for a document that cannot be shown: its name as the string table
// holds it, a blank, the reason.
QString helpFailureText(const QString& documentName, const QString& reason);

// The reason for a missing document, in language 1 English or 2 Spanish.
QString helpNotFoundReason(int language);

// Why no program showed a help document or a report (1 English, 2 Spanish): none
// for files of its kind is installed, or the one there could not open it.
enum class ViewedAs { Pdf, Text };
QString viewerMissingReason(int language, const platform::OpenResult& result, ViewedAs kind);

// The box for a help document that is there but that no program showed: its
// name as the string table holds it, a blank, why, and the folder it is in.
QString helpNotShownText(
    int language, const QString& documentName, const QString& path, const platform::OpenResult& result);

// The diagnostic log's words for a file no program showed: the opener's own
// account, which means little to the operator.
QString viewerFailureLog(const QString& path, const platform::OpenResult& result);
