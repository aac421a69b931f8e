#pragma once

#include <QString>

// The program's own texts in English and Spanish, for the checks, refusals and
// reports the numbered string table has no text for.
enum class OwnText {
    SortMarkerNotWritten,
    AxisBeyondRange,
    ValueNotNumber,
    ReadingErrorRedo,
    TwoMessagesInOneReading,
    DiagnosticLineLost,
    ScanNotUsed,
    ReadingWhilePairWaits,
    LineNeverSilent,
    CharactersLostOnLine,
    PortNoSuchDevice,
    PortNoAccess,
    PortNotSerial,
    PortGone,
    LensmeterLinkLost,
    LensmeterPortNotOpened,
    PortRetrying,
    ArrivingReadingDiscarded,
    LensmeterLinkBack,
    PathIsFolder,
    LinkLeadsNowhere, // %1 the file, %2 the system's reason
    NotOrdinaryFile,
    LargerThanAnyInventory, // %1 the file, %2 its size
    PathMissing,
    PathNotReadWhole,
    FileOpenElsewhere, // %1 the file another program holds
    InventoryNotRewritten,
    ClickRetry,
    FreeSpaceThenRetryRewrite,
    CloseFileThenRetryRewrite,
    ChangedSinceRead,
    SortMarkerNotDeleted,
    NotReadWhole,
    EarlierLastUpdateKept,
    NoRecordLoaded,
    FolderHoldsControlCharacter,
    SavedAsUtf16,
    InventoryIsNoDeletedList,
    FileIsInventoryNoDeletedList,
    NothingDeleted,
    DeletedListTooLarge,
    CommentTooLong,
    CharactersOutsideCodePage,
    HandOverToOwnInventory,
    NothingCopied,
    HandOverNotReplaced,
    JournalNotEmptied,
    BatchFileNotStarted,
    BatchFileMissing,
    NetworkFolderNotFullPath,
    NetworkCopyFailed,
    NetworkFolderHoldsOwnInventory,
    NumberHoldsStoredPair,
    NumberHoldsPairStoredOn,
    NumberTooLow,
    NumberAboveMaximum,
    ReplaceStoredPairQuestion,
    ReplaceStoredPairTitle,
    ClearStoredPairQuestion,
    ClearStoredPairTitle,
    UnsavedPairBeforeExit,
    UnsavedPairBeforeLoad,
    UnsavedPairBeforeRecall,
    UnsavedPairBeforeMove,
    PairNotSavedError,
    PairNotSavedTitle,
    PairNotSaved,
    PairNotSavedIn,
    FreeSpaceThenRetry,
    CloseFileThenRetry,
    RetryRecord,
    NothingLoaded,
    UnloadedPairsInFile,
    NothingLoadedNoPath,
    InventoryIsNoUpdateFile,
    VacancyListIncomplete,
    LastLineCompleted,
    BrokenLastLineCut, // %1 the copy
    BrokenLastLineNotMended, // %1 the reason
    StoreBusy,
    MalformedLinesNotLoaded,
    NumberOnLine, // %1 inventory number, %2 line
    OnLine, // %1 line
    OverlongLinesNotLoaded,
    NoVacancyLeft,
    MalformedLinesNotApplied,
    StoredPairsReplaced,
    UnknownPrinter,
    HelpDocumentNotFound,
    NoPdfViewer,
    NoTextViewer,
    PdfViewerFailed,
    TextViewerFailed,
    HelpNotShown, // %1 why, %2 the document's folder
    // Labels and printing.
    LabelNotTaken, // %1 inventory number, %2 printer
    NoPrinter, // %1 inventory number
    PrinterNotInstalled, // %1 inventory number, %2 printer
    LeftLensNotTaken, // %1 inventory number, %2 printer
    NumberChanged, // %1 the number the print was asked for
    PdNotCarried, // %1 the PD text
    LabelRunStopped, // %1 printer
    LabelRunNoPrinter,
    LabelRunPrinterNotInstalled, // %1 printer
    BarCodeOffPage, // %1 inventory number, %2 paper
    LeftLensBarCodeOffPage, // %1 inventory number, %2 paper
    VacancyListNotWritten, // %1 the reason
    LabelPrintBusy,
    // A number box of the label dialog that cannot start a run: %1 the box's
    // name below, %2 its text, %3 the lowest number allowed, %4 the highest.
    LabelNumberOutOfRange,
    LabelNumberTooLow, // the same without a highest number
    FirstLabelNumber,
    LastLabelNumber,
    FirstUpdNumber,
    LastUpdNumber,
    NumbersToSkip,
    PairsToSkip,
    PairsAtATime,
    UpdateListLineDamaged, // %1 the line's number, %2 its text
    LensValueNotNumber, // %1 inventory number, %2 the lens and the check's reason
    // Lists, files and reports.
    ReportNotWrittenReason,
    ReportNotWritten,
    ReportWrittenTo,
    ReportNotShown,
    SeveralInventoryFiles,
    DeletedListStoppedAtEmpty,
    DeletedListNoNumber,
    DeletedListBadGender,
    DeletedListAppliedBefore,
    LargerThanAnyFileRead, // %1 the file, %2 its size
    SaveWouldPassLargestInventory, // %1 the file, %2 the largest inventory
    RewriteLargerThanAnyInventory, // %1 the new file's size
    OptionsFileNotRead, // %1 why
    NothingPrinted,
    // Input and navigation.
    KeypadForThisRunOptionsUnchanged,
    KeypadSavedInOptions,
    KeypadForThisRun,
    StoredPairShowingNextFree,
    // Captions the string table lacks.
    RightSphereTip,
    Count // not a text: the number of texts
};

// The text in language `Number`: Spanish for 2, English for any other; the
// empty text for Count.
QString ownText(int Number, OwnText text);
