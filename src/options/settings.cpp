/*
 * Answers questions about the current options by reading the options dialog's controls at the
 * moment of each call. current() ties a Settings object to the dialog, and the accessors reach its
 * controls through m_options. Check boxes pass through ticked() and typed limits through number(),
 * while option buttons and texts are returned directly. No value is kept here, so a changed
 * control shows in the next call.
 */
#include "options/settings.h"

#include "app/forms.h"
#include "options/Frm_GetOptions.h"
#include "store/number_forms.h"

namespace {

// Exactly 1 counts as ticked; any other value reads as false.
bool ticked(const CheckBox* box)
{
    return box->value() == 1;
}

// The text is parsed again on each call. " 3" and "03" both give 3, and an empty box gives 0, the
// same as a typed 0.
double number(const TextBox* box)
{
    return leadingNumber(box->text());
}

} // namespace

Settings Settings::current()
{
    return Settings(Forms::GetOptions());
}

QString Settings::filePath() const
{
    return m_options.Txt_FilePath->text();
}

bool Settings::noPath() const
{
    return ticked(m_options.Chk_NOPATH);
}

bool Settings::readFileIntoMemory() const
{
    return ticked(m_options.Chk_ReadFileIntoMemory);
}

bool Settings::english() const
{
    return ticked(m_options.Chk_English);
}

// Read from its own box, not as the opposite of english(), so a caller must not infer one from the
// other.
bool Settings::french() const
{
    return ticked(m_options.Chk_French);
}

bool Settings::afterMeasurementPrint() const
{
    return m_options.Opt_AfterON->value();
}

// Opt_AfterOFF is asked directly rather than negating afterMeasurementPrint().
bool Settings::afterMeasurementPrintOff() const
{
    return m_options.Opt_AfterOFF->value();
}

bool Settings::printDetailed() const
{
    return m_options.Opt_PrintDetailed->value();
}

bool Settings::printBrief() const
{
    return m_options.Opt_PrintBrief->value();
}

bool Settings::printBriefOnly() const
{
    return m_options.Opt_PrintBriefOnly->value();
}

bool Settings::printLens() const
{
    return m_options.Opt_PrintLens->value();
}

// Returned whichever print style is chosen; printBriefOnly() tells whether that style is on.
QString Settings::printBriefOnlyStock() const
{
    return m_options.Cmb_PrintBriefOnly->text();
}

bool Settings::addSE() const
{
    return ticked(m_options.Chk_AddSE);
}

bool Settings::addEqual() const
{
    return ticked(m_options.Chk_AddEqual);
}

bool Settings::addPlus() const
{
    return ticked(m_options.Chk_AddPlus);
}

bool Settings::addMinus() const
{
    return ticked(m_options.Chk_AddMinus);
}

bool Settings::diagnostic() const
{
    return ticked(m_options.Chk_Diagnostic);
}

bool Settings::flagReaders() const
{
    return ticked(m_options.Chk_FlagReaders);
}

bool Settings::autoReadingDetect() const
{
    return ticked(m_options.Chk_AutoReadingDetect);
}

double Settings::minReader() const
{
    return number(m_options.Txt_MinReader);
}

double Settings::maxReader() const
{
    return number(m_options.Txt_MaxReader);
}

// The text as typed: "03" stays "03" here, where minReader() gives 3.
QString Settings::minReaderText() const
{
    return m_options.Txt_MinReader->text();
}

QString Settings::maxReaderText() const
{
    return m_options.Txt_MaxReader->text();
}

QString Settings::lensAxisText() const
{
    return m_options.Txt_LensAxis->text();
}

// No range is checked here, so an empty box gives a limit of 0.
double Settings::maxSphere() const
{
    return number(m_options.Txt_MaxSphere);
}

double Settings::maxCylinder() const
{
    return number(m_options.Txt_MaxCylinder);
}

double Settings::maxAdd() const
{
    return number(m_options.Txt_MaxAdd);
}

double Settings::minAdd() const
{
    return number(m_options.Txt_MinAdd);
}

QString Settings::maxSphereText() const
{
    return m_options.Txt_MaxSphere->text();
}

QString Settings::maxCylinderText() const
{
    return m_options.Txt_MaxCylinder->text();
}

QString Settings::minAddText() const
{
    return m_options.Txt_MinAdd->text();
}

double Settings::maxNrLocations() const
{
    return number(m_options.Txt_MaxNrLocations);
}

QString Settings::maxNrLocationsText() const
{
    return m_options.Txt_MaxNrLocations->text();
}

// Handed out as text, which keeps leading zeros that a number would lose.
QString Settings::nextNumberText() const
{
    return m_options.Txt_NextNumber->text();
}

QString Settings::lastUpdateNrText() const
{
    return m_options.Txt_LastUpdateNr->text();
}

double Settings::lowestAllowedNumber() const
{
    return number(m_options.Txt_LowestAllowedNumber);
}

QString Settings::lowestAllowedNumberText() const
{
    return m_options.Txt_LowestAllowedNumber->text();
}
