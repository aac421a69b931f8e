/*
 * Has zint encode the text as Code 39, then rescales the bars of its vector drawing to modules; a
 * failure at any step gives nullopt.
 */
#include "platform/bar_code.h"

#include <zint.h>

#include <memory>

namespace platform {

std::optional<Code39Bars> code39Bars(const QString& content)
{
    if (content.isEmpty())
        return std::nullopt;
    // The deleter frees the symbol on every return path.
    const std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), &ZBarcode_Delete);
    if (!symbol)
        return std::nullopt;
    symbol->symbology = BARCODE_CODE39;
    symbol->show_hrt = 0;
    const QByteArray data = content.toLatin1();
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()))
        >= ZINT_ERROR)
        return std::nullopt;
    // Results below ZINT_ERROR are warnings and pass. The width check also rules out a zero
    // divisor below.
    if (ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR || !symbol->vector || symbol->width <= 0)
        return std::nullopt;

    // The vector's units per module depend on zint's scale; the symbol's width
    // in modules does not.
    const zint_vector* vector = symbol->vector;
    // A vector 200 wide for 100 modules gives 2, so a bar at x 6, width 2 becomes x 3, width 1.
    const double unitsPerModule = static_cast<double>(vector->width) / symbol->width;
    Code39Bars result;
    result.widthModules = symbol->width;
    for (const zint_vector_rect* rect = vector->rectangles; rect; rect = rect->next)
        result.bars.append(QRectF(rect->x / unitsPerModule, 0, rect->width / unitsPerModule, 1));
    return result;
}

} // namespace platform
