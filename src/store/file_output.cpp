/*
 * Matches the whole text, so "NOFILE/" still counts as a folder.
 */
#include "store/file_output.h"

bool fileOutputOff(const QString& folder)
{
    return folder.compare(kNoFileFolder, Qt::CaseInsensitive) == 0;
}
