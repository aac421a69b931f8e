#pragma once

// The string table's fixed numbers by name, fetched by Translate(language,
// TextNr::...); a run of lines shown together is named by its first line. The
// windows' caption tables keep their numbers: there the control names the text.
namespace TextNr {

// The main window and its banners.
inline constexpr int WindowTitle = 1;
inline constexpr int BarCodeBanner = 2;
inline constexpr int FirstLensmeterBanner = 3;
inline constexpr int ManualEntryBanner = 23;
inline constexpr int UnsupportedLensmeter = 24;
inline constexpr int NoErrors = 34;
inline constexpr int DateTime = 35;
inline constexpr int LensmeterSuffix = 74;
inline constexpr int ShrinkWindow = 87;
inline constexpr int ExpandWindow = 88;
inline constexpr int BarReaderSave = 91;
inline constexpr int BarReaderHide = 92;
inline constexpr int BarReaderClearRecord = 93;
inline constexpr int ApplicationTitle = 465;

// The help documents' names.
inline constexpr int BarcodeEntryHelp = 76;
inline constexpr int LensmeterHelp = 77;
inline constexpr int PrinterHelp = 78;
inline constexpr int ManualEntryHelp = 83;
inline constexpr int BuildInventoryHelp = 121;
inline constexpr int FileOptionsHelp = 122;
inline constexpr int ReportsOptionHelp = 123;
inline constexpr int PrintVacancyHelp = 124;
inline constexpr int OptionsHelp = 194;

// Titles that say "Warning!"; each box keeps its own.
inline constexpr int WarningTitle = 126;
inline constexpr int DeleteOptionsTitle = 333;
inline constexpr int ReplaceWarningTitle = 365;

// The bar-code reading.
inline constexpr int BothEnteredSaveNow = 114;
inline constexpr int RightAlreadyEntered = 115;
inline constexpr int BothEnteredLeft = 143;
inline constexpr int AlreadyEntered = 146;
inline constexpr int Barcoded = 147;
inline constexpr int BarFlagsErrorFirstLine = 334; // five lines, 334 to 338
inline constexpr int BarFlagsErrorTitle = 339;

// The lens boxes' checks.
inline constexpr int LeftPrefix = 131;
inline constexpr int CylinderNotNumeric = 132;
inline constexpr int RightPrefix = 133;
inline constexpr int CylinderDoubleMinus = 134;
inline constexpr int CylinderDoubleDecimal = 135;
inline constexpr int CylinderTooHigh = 136;
inline constexpr int CylinderPlus = 137;
inline constexpr int SphereTooHigh = 138;
inline constexpr int SphereNotNumeric = 139;
inline constexpr int SphereDoubleMinus = 140;
inline constexpr int SphereDoubleDecimal = 141;
inline constexpr int AddNotNumeric = 142;
inline constexpr int RightSide = 144;
inline constexpr int AxisNotNumeric = 148;
inline constexpr int AxisNegativeLeft = 149;
inline constexpr int AxisTooHigh = 150;
inline constexpr int AxisDecimal = 151;
inline constexpr int AxisNegativeRight = 152;
inline constexpr int LowAddFirstLine = 154;
inline constexpr int LowAddLeftLastLine = 155;
inline constexpr int AddTooHigh = 165;
inline constexpr int AddDoubleMinus = 166;
inline constexpr int AddDoubleDecimal = 167;
inline constexpr int AddNegative = 168;
inline constexpr int AddTooLow = 169;

// The lensmeter line: four messages (left and right sphere, left and right
// cylinder) in a row, and their four log lines after the advice.
inline constexpr int ImplausibleLeftSphere = 156;
inline constexpr int RemeasureAdvice = 160;
inline constexpr int ImplausibleLeftSphereLog = 161;
inline constexpr int VX40WarningFirstLine = 366; // three lines, 366 to 368
inline constexpr int VX40WarningTitle = 369;

// The save.
inline constexpr int ClearGlassQuestion = 129;
inline constexpr int ClearGlassTitle = 130;
inline constexpr int LeftSphereBlank = 243;
inline constexpr int RightSphereBlank = 244;
inline constexpr int LeftAxisMissing = 245;
inline constexpr int LeftCylinderMissing = 246;
inline constexpr int RightAxisMissing = 247;
inline constexpr int RightCylinderMissing = 248;
inline constexpr int RightStarShown = 249;
inline constexpr int LeftStarShown = 250;
inline constexpr int NoSaveDirectory = 324;
inline constexpr int NoDirectoryNamed = 325;
inline constexpr int ChangePath = 326;
inline constexpr int ClickRetry = 327;
inline constexpr int DirectoryRequest = 328;

// Readers.
inline constexpr int ReadersRemoved = 251;
inline constexpr int NoReadersToRemove = 252;
inline constexpr int ReadersDetectedFirstLine = 311; // five lines, 311 to 315
inline constexpr int ReadersDetectedTitle = 316;

// Loading, deleting, the sorted rewrite and the hand-over.
inline constexpr int RecordsChangedSaveAndSort = 125;
inline constexpr int RecordsWritten = 321;
inline constexpr int RewriteErrors = 322;
inline constexpr int WritingPleaseWait = 323;
inline constexpr int HandOverRecordsChangedFirstLine = 357; // eight lines, 357 to 364
inline constexpr int Loaded = 382;
inline constexpr int Skipped = 383;
inline constexpr int Records = 384;
inline constexpr int Loading = 385;
inline constexpr int Deleted = 386;
inline constexpr int Deleting = 387;
inline constexpr int NoFileToTransfer = 435;
inline constexpr int Updated = 459;
inline constexpr int Of = 460;
inline constexpr int TotalRecords = 461;
inline constexpr int InventoryCopied = 462;
inline constexpr int JournalWritten = 463;
inline constexpr int InputFileOpenError = 466;
inline constexpr int InventoryFileMissing = 467;

// The two load dialogs, each captioned from its title on (see
// LoadDialog::captionFrom).
inline constexpr int LoadRangeTitle = 297;
inline constexpr int NumbersLessThan = 302;
inline constexpr int WillBeSkipped = 303;
inline constexpr int LoadExit = 304;
inline constexpr int LoadContinue = 305;
inline constexpr int LoadUpdateTitle = 306;

// The two replacement notices, captioned in order from their first text
// (see NoticeDialog::captionFrom); three of their long texts widen a label.
inline constexpr int HandOverNotice = 436; // to 446
inline constexpr int HandOverInventoryNoticeText = 441;
inline constexpr int HandOverJournalNoticeText = 444;
inline constexpr int RewriteNotice = 447; // to 454
inline constexpr int RewriteNoticeText = 452;

// The options file and start-up.
inline constexpr int AlreadyRunning = 329;
inline constexpr int DeleteOptionsFirstLine = 330; // three lines, 330 to 332
inline constexpr int PortFieldError = 370;
inline constexpr int OptionsFileErrorTitle = 371;
inline constexpr int SwitchingToManual = 372;

// Printing.
inline constexpr int PrintAnywayOrRemeasure = 127;
inline constexpr int MeasuredImproperly = 128;
inline constexpr int LabelRangeReversed = 317;
inline constexpr int ChangeFieldsTryAgain = 318;
inline constexpr int EntryErrorTitle = 319;
inline constexpr int PairsPrintedContinue = 340;
inline constexpr int ContinueTitle = 341;
inline constexpr int NoMoreToPrint = 342;
inline constexpr int ZeroLabel = 345;
inline constexpr int ZeroLabelTitle = 346;
inline constexpr int PrintAnywayQuestion = 347;
inline constexpr int DuplicateLabelTitle = 348;
inline constexpr int ProgressiveQuestion = 349;
inline constexpr int LookAtLensmeterIcon = 350;
inline constexpr int TakeNoticeTitle = 351;
inline constexpr int PrintVacancyTitle = 388;
inline constexpr int MaximumEntriesTitle = 455;
inline constexpr int MaximumEntriesMessage = 456;
inline constexpr int MaximumEntriesContinue = 457;
inline constexpr int MaximumEntriesCancel = 458;

// Reports.
inline constexpr int RejectedHeading = 253;
inline constexpr int AsOf = 254;
inline constexpr int RejectionCount = 255;
inline constexpr int OpenLocationsHeading = 256;
inline constexpr int AnalysisHeading = 257;
inline constexpr int AnalysisLeftEye = 258;
inline constexpr int AnalysisSphereColumns = 259;
inline constexpr int AnalysisAxisColumns = 260;
inline constexpr int ComputingPleaseWait = 261;
inline constexpr int AnalysisTitle = 262;
inline constexpr int Oblique = 278;
inline constexpr int AnalysisColumnHeadings = 279;
inline constexpr int AnalysisRightEye = 280;
inline constexpr int AnalysisClearGlassFound = 281;
inline constexpr int AxisInformation = 282;
inline constexpr int NonBifocalClearGlass = 283;
inline constexpr int AllOtherAxes = 284;
inline constexpr int Degrees = 285;
inline constexpr int OpeningCount = 286;
inline constexpr int GenderHeading = 287;
inline constexpr int MaleCount = 288;
inline constexpr int FemaleCount = 289;
inline constexpr int EitherCount = 290;
inline constexpr int ChildCount = 291;
inline constexpr int TotalCount = 292;
inline constexpr int ClearGlassesHeading = 293;
inline constexpr int ClearGlassCount = 294;
inline constexpr int ReadersHeading = 295;
inline constexpr int ReaderCount = 296;
inline constexpr int EyeglassesFor = 320;
inline constexpr int AnalysisFirst = 343;
inline constexpr int AnalysisRequiredTitle = 344;
inline constexpr int ErroneousHeading = 380;
inline constexpr int ErrorCount = 381;

} // namespace TextNr
