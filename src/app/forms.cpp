/*
 * Owns the program's windows and hands out references to them. An accessor goes through loaded()
 * to its slot and load() fills that slot if it is empty, so later calls return the same window
 * until the slot is reset. The is...Loaded queries read a slot without filling it.
 */
#include "app/forms.h"

#include "entry/Frm_Vistrel.h"
#include "instruments/Frm_BarReader.h"
#include "options/Frm_GetOptions.h"
#include "printing/Frm_PrintVacancyLabels.h"
#include "reports/Frm_InventoryAnalysis.h"
#include "store/Frm_LoadRange.h"
#include "store/Frm_LoadUpdate.h"
#include "store/Frm_MaximumEntries.h"
#include "store/Frm_Notice.h"
#include "store/Frm_NoticeCopy.h"
#include "texts/Frm_About.h"
#include "texts/Frm_SpanishMenu.h"

#include <memory>

namespace {

// Members are destroyed in reverse order, so vistrel, declared first, goes last here too, as in
// unloadAll().
struct Loaded {
    std::unique_ptr<Frm_Vistrel> vistrel;
    std::unique_ptr<Frm_GetOptions> getOptions;
    std::unique_ptr<Frm_BarReader> barReader;
    std::unique_ptr<Frm_About> about;
    std::unique_ptr<Frm_MaximumEntries> maximumEntries;
    std::unique_ptr<Frm_PrintVacancyLabels> printVacancyLabels;
    std::unique_ptr<Frm_Notice> notice;
    std::unique_ptr<Frm_NoticeCopy> noticeCopy;
    std::unique_ptr<Frm_LoadRange> loadRange;
    std::unique_ptr<Frm_LoadUpdate> loadUpdate;
    std::unique_ptr<Frm_InventoryAnalysis> inventoryAnalysis;
    std::unique_ptr<Frm_SpanishMenu> spanishMenu;
};

Loaded& loaded()
{
    static Loaded windows;
    return windows;
}

// The slot is filled only once the constructor has returned: a window whose constructor asks for
// itself through its accessor would find the slot still empty and start another.
template <typename Window> Window& load(std::unique_ptr<Window>& slot)
{
    if (!slot)
        slot = std::make_unique<Window>();
    return *slot;
}

} // namespace

namespace Forms {

Frm_Vistrel& Vistrel()
{
    return load(loaded().vistrel);
}
Frm_GetOptions& GetOptions()
{
    return load(loaded().getOptions);
}
Frm_BarReader& BarReader()
{
    return load(loaded().barReader);
}
Frm_About& About()
{
    return load(loaded().about);
}
Frm_MaximumEntries& MaximumEntries()
{
    return load(loaded().maximumEntries);
}
Frm_PrintVacancyLabels& PrintVacancyLabels()
{
    return load(loaded().printVacancyLabels);
}

Frm_Notice& Notice()
{
    return load(loaded().notice);
}
Frm_NoticeCopy& NoticeCopy()
{
    return load(loaded().noticeCopy);
}
Frm_LoadRange& LoadRange()
{
    return load(loaded().loadRange);
}
Frm_LoadUpdate& LoadUpdate()
{
    return load(loaded().loadUpdate);
}

bool isBarReaderLoaded()
{
    return loaded().barReader != nullptr;
}
bool isAboutLoaded()
{
    return loaded().about != nullptr;
}

Frm_InventoryAnalysis& InventoryAnalysis()
{
    // Its load counts the stock, which yields: the window must be findable
    // by then, or an event in a yield would load a second one.
    std::unique_ptr<Frm_InventoryAnalysis>& slot = loaded().inventoryAnalysis;
    // A call that arrives while Form_Load() runs finds the slot filled and gets the window with
    // its load still unfinished.
    if (!slot)
        load(slot).Form_Load();
    return *slot;
}
bool isInventoryAnalysisLoaded()
{
    return loaded().inventoryAnalysis != nullptr;
}
Frm_SpanishMenu& SpanishMenu()
{
    return load(loaded().spanishMenu);
}
bool isSpanishMenuLoaded()
{
    return loaded().spanishMenu != nullptr;
}
// References taken from SpanishMenu() dangle after this; with no menu loaded it does nothing.
void unloadSpanishMenu()
{
    loaded().spanishMenu.reset();
}

// Empty slots are skipped without effect, and the next accessor call creates its window anew. The
// order matters: a destructor that asks for a window already reset here would load it again, and
// that copy would outlive this call.
void unloadAll()
{
    loaded().spanishMenu.reset();
    // The main window last: the others' destructors may still read it.
    loaded().noticeCopy.reset();
    loaded().notice.reset();
    loaded().loadUpdate.reset();
    loaded().loadRange.reset();
    loaded().about.reset();
    loaded().maximumEntries.reset();
    loaded().printVacancyLabels.reset();
    loaded().inventoryAnalysis.reset();
    loaded().barReader.reset();
    loaded().getOptions.reset();
    loaded().vistrel.reset();
}

} // namespace Forms
