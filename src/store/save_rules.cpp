#include "store/save_rules.h"

#include "store/number_forms.h"
#include "store/text_helpers.h"
#include "texts/text_numbers.h"

#include <cmath>

namespace {

enum Field { Sphere, Cylinder, Axis, Add };

bool withinQuarter(const QString& text)
{
    return std::fabs(leadingNumber(text)) <= 0.25;
}

// A cylinder without its axis, or an axis without its cylinder.
int cylinderAxisRefusal(const std::array<QString, 4>& lens, int axisMissing, int cylinderMissing)
{
    if (!lens[Cylinder].isEmpty() && lens[Axis].isEmpty())
        return axisMissing;
    if (lens[Cylinder].isEmpty() && !lens[Axis].isEmpty())
        return cylinderMissing;
    return 0;
}

const QString CrLf = QStringLiteral("\r\n");

// A pair stored without a date still is one.
QString storedPairLine(int language, const QString& number, const QString& stamp)
{
    if (stamp.isEmpty())
        return inLanguage(language, "Number %1 holds a stored pair.", "El número %1 tiene un par guardado.")
            .arg(number);
    return inLanguage(language, "Number %1 holds a pair stored on %2.", "El número %1 tiene un par guardado el %2.")
        .arg(number, stamp);
}

} // namespace

SaveDecision decideSave(const SaveState& s)
{
    SaveDecision d;
    const bool mayEndSilently = s.request != SaveRequest::Operator;
    const auto refuse = [&d](int text, SaveDecision::NumberRefusal number = SaveDecision::NumberRefusal::None) {
        d.verdict = SaveDecision::Verdict::Refuse;
        d.refusalText = text;
        d.numberRefusal = number;
        return d;
    };
    if (mayEndSilently && !s.FormStartup && s.KeyboardNoSave) {
        d.verdict = SaveDecision::Verdict::EndSilently;
        d.clearKeyboardNoSave = true;
        return d;
    }
    const bool leftBlank = s.left[Sphere].isEmpty();
    if (leftBlank || (!s.SingleLensSeen && s.right[Sphere].isEmpty())) {
        if (mayEndSilently && s.FormStartup) {
            d.verdict = SaveDecision::Verdict::EndSilently;
            d.clearFormStartup = true;
            return d;
        }
        return refuse(leftBlank ? TextNr::LeftSphereBlank : TextNr::RightSphereBlank);
    }
    if (const int text = cylinderAxisRefusal(s.left, TextNr::LeftAxisMissing, TextNr::LeftCylinderMissing))
        return refuse(text);
    if (const int text = cylinderAxisRefusal(s.right, TextNr::RightAxisMissing, TextNr::RightCylinderMissing))
        return refuse(text);
    if (!s.RewriteInventoryInProgress) {
        for (std::size_t i = 0; i < s.rightStars.size(); ++i) {
            if (s.rightStars[i])
                return refuse(TextNr::RightStarShown);
            if (s.leftStars[i])
                return refuse(TextNr::LeftStarShown);
        }
        // The loader skips a number below the lowest allowed one or above the
        // maximum of locations, so a line written under it would vanish from
        // the next start's inventory.
        if (!(s.inventoryNr >= 1) || s.inventoryNr < s.lowestAllowed)
            return refuse(0, SaveDecision::NumberRefusal::TooLow);
        if (s.highestLoaded >= 1 && s.inventoryNr > s.highestLoaded)
            return refuse(0, SaveDecision::NumberRefusal::TooHigh);
    }

    d.askClearGlass = !s.RewriteInventoryInProgress && withinQuarter(s.left[Sphere]) && withinQuarter(s.right[Sphere])
        && withinQuarter(s.left[Cylinder]) && withinQuarter(s.right[Cylinder]) && leadingNumber(s.left[Add]) == 0
        && leadingNumber(s.right[Add]) == 0;
    // The rewrite puts each stored pair back by design; any other save over
    // one would drop it at the next rewrite, unseen.
    d.askReplace = !s.RewriteInventoryInProgress && s.request != SaveRequest::Rewrite && s.lineWanted
        && s.storedPairStamp.has_value();
    return d;
}

QString numberTooLowText(int language)
{
    return inLanguage(language, "Inventory Number too low!", "¡Número de inventario demasiado bajo!");
}

QString numberTooHighText(int language, const QString& highest)
{
    return inLanguage(language,
        "Cannot SAVE!  Inventory Number above the maximum of locations, %1, which the next start loads. Raise "
        "the maximum in the Options.",
        "¡No se puede guardar! Número de inventario mayor que el máximo de ubicaciones, %1, que carga el próximo "
        "inicio. Aumente el máximo en las Opciones.")
        .arg(highest);
}

QString replaceStoredPairQuestion(int language, const QString& number, const QString& stamp)
{
    return storedPairLine(language, number, stamp) + CrLf
        + inLanguage(language, "Replace the stored pair with the pair on the screen?",
            "¿Reemplazar el par guardado por el par de la pantalla?");
}

QString replaceStoredPairTitle(int language)
{
    return inLanguage(language, "Replace the stored pair?", "¿Reemplazar el par guardado?");
}

QString clearStoredPairQuestion(int language, const QString& number, const QString& stamp)
{
    return storedPairLine(language, number, stamp) + CrLf
        + inLanguage(language, "Clear it? The inventory file drops it at the next sorted rewrite.",
            "¿Borrarlo? El archivo de inventario lo quita en la próxima reescritura ordenada.");
}

QString clearStoredPairTitle(int language)
{
    return inLanguage(language, "Clear the stored pair?", "¿Borrar el par guardado?");
}

QString unsavedPairQuestion(int language, LeavingPair leaving)
{
    if (leaving == LeavingPair::Exit)
        return inLanguage(language, "The pair on the screen is not saved.\r\nSave it before exit?",
            "El par de la pantalla no está guardado.\r\n¿Guardarlo antes de salir?");
    if (leaving == LeavingPair::Load)
        return inLanguage(language, "The pair on the screen is not saved.\r\nSave it before the load?",
            "El par de la pantalla no está guardado.\r\n¿Guardarlo antes de la carga?");
    if (leaving == LeavingPair::Recall)
        return inLanguage(language,
            "The pair on the screen is not saved.\r\nSave it before the last entry is recalled?",
            "El par de la pantalla no está guardado.\r\n¿Guardarlo antes de recuperar la última entrada?");
    return inLanguage(language, "The pair on the screen is not saved.\r\nSave it before moving to another number?",
        "El par de la pantalla no está guardado.\r\n¿Guardarlo antes de pasar a otro número?");
}

QString pairNotSavedLabel(int language)
{
    return inLanguage(language, "ERROR! The pair was not saved.", "¡ERROR! El par no se guardó.");
}

QString pairNotSavedTitle(int language)
{
    return inLanguage(language, "Pair Not Saved.", "Par no guardado.");
}

QString pairNotSavedText(int language, const QString& path, const QString& reason)
{
    // A reason that names the file itself is not led by its name again.
    const QString where = namesFile(reason, path)
        ? inLanguage(language, "The pair was not saved:", "El par no se guardó:")
        : inLanguage(language, "The pair was not saved in %1:", "El par no se guardó en %1:").arg(path);
    return where + QStringLiteral("\r\n") + reason + QStringLiteral("\r\n")
        + inLanguage(language, "Free space on the disk or mend the file, then click Retry to write this record again.",
            "Libere espacio en el disco o repare el archivo y haga clic en Reintentar para volver a escribir este "
            "registro.");
}
