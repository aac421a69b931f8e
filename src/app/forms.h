#pragma once

class Frm_Vistrel;
class Frm_GetOptions;
class Frm_BarReader;
class Frm_About;
class Frm_MaximumEntries;
class Frm_PrintVacancyLabels;
class Frm_Notice;
class Frm_NoticeCopy;
class Frm_LoadRange;
class Frm_LoadUpdate;
class Frm_InventoryAnalysis;
class Frm_SpanishMenu;

// The program's windows, one each, as the window code names them; loaded
// (created, hidden) when first asked for, for the rest of the run.
namespace Forms {

Frm_Vistrel& Vistrel();
Frm_GetOptions& GetOptions();
Frm_BarReader& BarReader();
Frm_About& About();
Frm_MaximumEntries& MaximumEntries();
Frm_PrintVacancyLabels& PrintVacancyLabels();

bool isBarReaderLoaded();
bool isAboutLoaded();

// Sorted rewrite and hand-over: their replacement notices.
Frm_Notice& Notice();
Frm_NoticeCopy& NoticeCopy();
// The store's range dialogs.
Frm_LoadRange& LoadRange();
Frm_LoadUpdate& LoadUpdate();
// Reports: the analysis window counts the stock when it is loaded.
Frm_InventoryAnalysis& InventoryAnalysis();
bool isInventoryAnalysisLoaded();
// The Spanish menu is loaded afresh at each showing and unloaded when it
// closes, so it holds nothing from one showing to the next.
Frm_SpanishMenu& SpanishMenu();
bool isSpanishMenuLoaded();
void unloadSpanishMenu();

// Destroys every window, so the next test starts from windows just created.
void unloadAll();

} // namespace Forms
